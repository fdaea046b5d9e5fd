#include "ui/sheet/HelpDocument.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "platform/qt/ModuleFile.h"
#include "platform/qt/QtText.h"
#include "ui/sheet/ManualPath.h"

namespace help_document {

void ShowHelpDocument() {
  const Text module = ModuleFilePath();
  if (module.empty()) return;
  // Without a guide there is nothing to open, and no desktop error to show.
  const QString guide = ToQString(ManualPathFor(module));
  if (QFileInfo(guide).isFile()) QDesktopServices::openUrl(QUrl::fromLocalFile(guide));
}

}  // namespace help_document
