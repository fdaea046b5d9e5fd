#pragma once

// The Help buttons' action: the user's guide beside the module (ManualPath.h), opened with the
// desktop.
namespace help_document {

// Opens the guide with the desktop. A missing guide or a failed opening leaves everything as
// it was and reports nothing.
void ShowHelpDocument();

}  // namespace help_document
