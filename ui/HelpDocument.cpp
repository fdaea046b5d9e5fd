#include "ui/HelpDocument.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "platform/FileSystem.h"
#include "platform/qt/ModuleFile.h"
#include "platform/qt/QtText.h"

namespace help_document {

Text ManualPathFor(TextView modulePath) {
  const size_t nameStart = modulePath.size() - FileNameFromPath(modulePath).size();
  const size_t dot = modulePath.rfind(u'.');
  const size_t stemEnd = dot != TextView::npos && dot > nameStart ? dot : modulePath.size();
  return Text(modulePath.substr(0, stemEnd)) + u".pdf";
}

void ShowHelpDocument() {
  const Text module = ModuleFilePath();
  if (module.empty()) return;
  // Without a guide there is nothing to open, and no desktop error to show.
  const QString guide = ToQString(ManualPathFor(module));
  if (QFileInfo(guide).isFile()) QDesktopServices::openUrl(QUrl::fromLocalFile(guide));
}

}  // namespace help_document
