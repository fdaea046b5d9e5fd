#pragma once

#include "platform/Text.h"

// The user's guide is a PDF beside the module with the module's base name: Spokewise.pdf
// beside Spokewise.pvx.
namespace help_document {

// The guide's path for a module file: the file name's extension, in any letter case, becomes
// ".pdf" (".pdf" is added to a name without one). Folders along the path are left as written.
Text ManualPathFor(TextView modulePath);

}  // namespace help_document
