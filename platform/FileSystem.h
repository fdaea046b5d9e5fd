#pragma once

#include "platform/Text.h"

// The file-system chores of publishing, over the native API. Paths are wide texts in which
// both "\" and "/" separate components.
namespace fs_ops {

// Creates one folder; false when it exists already or cannot be made.
bool CreateDirectory(TextView path);
// Copies `from` over `to`, replacing a file of that name. A failed copy leaves no partial file
// behind. False on any failure.
bool CopyFileReplacing(TextView from, TextView to);

}  // namespace fs_ops
