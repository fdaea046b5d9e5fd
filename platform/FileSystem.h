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

// On POSIX hosts both "\" and "/" separate path components; paths are joined with the
// native one.
bool IsPathSeparator(char16_t c);
inline constexpr char16_t kPathSeparator = u'/';
// The position of the last separator of either kind, or TextView::npos.
size_t FindLastPathSeparator(TextView path);
// `path` with every separator the native one.
Text WithNativeSeparators(TextView path);
// Everything after the last separator (the whole path when there is none).
Text FileNameFromPath(TextView path);
// Creates every folder along `path` (separators from the second character on), ignoring each
// outcome, then `path` itself; returns whether that last creation succeeded.
bool CreateFolderPath(TextView path);
