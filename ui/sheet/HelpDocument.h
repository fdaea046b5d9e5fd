#pragma once

class QWidget;

// The Help buttons' action: the user's guide beside the module (ManualPath.h), opened with the
// desktop.
namespace help_document {

// Opens the guide with the desktop. Where there is no guide, or no program to open it, a
// message over `parent` says so and names the file; nothing else changes.
void ShowHelpDocument(QWidget* parent);

}  // namespace help_document
