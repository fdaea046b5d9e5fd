#include "host/editor/BrowserPreview.h"

#include <QFile>
#include <QMessageBox>

#include "host/publish/SitePublisher.h"
#include "platform/qt/DesktopOpen.h"

BrowserPreview::BrowserPreview(const ExtensionModule& module) : module_(module) { PreviewFolder::RemoveStale(); }

QString BrowserPreview::Show(const Project& project, size_t page, QWidget* parent) {
  PublishReport report;
  try {
    QString problem;
    const QString folder = folder_.Path(problem);
    if (folder.isEmpty()) throw PublishError("no folder for the preview: " + problem.toStdString());
    report = SitePublisher(module_, ModuleFolder()).Publish(project, QFile::encodeName(folder).toStdString(), {{}, true});
  } catch (const PublishError& error) {
    QMessageBox::warning(parent, QObject::tr("Preview"),
                         QObject::tr("The preview cannot be made: %1").arg(QString::fromStdString(error.what())));
    return {};
  }
  if (page >= report.pages.size()) return {};
  const QString shown = QString::fromStdString(report.pages[page].string());
  return desktop_open::OpenWithDesktop(shown, parent) ? shown : QString();
}
