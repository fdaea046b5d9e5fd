/*
 * Derives the guide's path from the module's own path and opens it, doing nothing when the
 * module's path is empty.
 */
#include "ui/sheet/HelpDocument.h"

#include "platform/qt/DesktopOpen.h"
#include "platform/qt/ModuleFile.h"
#include "platform/qt/QtText.h"
#include "ui/sheet/ManualPath.h"

namespace help_document {

void ShowHelpDocument(QWidget* parent) {
  const Text module = ModuleFilePath();
  if (module.empty()) return;
  desktop_open::OpenWithDesktop(ToQString(ManualPathFor(module)), parent);
}

}  // namespace help_document
