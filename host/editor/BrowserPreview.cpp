/*
 * Publishes the project into a temporary folder and hands one of the published pages to the
 * desktop, with a PublishError turned into a warning and an empty result.
 */
#include "host/editor/BrowserPreview.h"

#include <QMessageBox>

#include "host/publish/SitePublisher.h"
#include "platform/qt/DesktopOpen.h"

QString BrowserPreview::Show(const Project& project, size_t page, QWidget* parent) {
  PublishReport report;
  try {
    // Thrown inside the try, so a folder that could not be created ends in the same warning as a
    // failed publish.
    if (!folder_.isValid()) throw PublishError("no folder for the preview: " + folder_.errorString().toStdString());
    report = SitePublisher(module_, ProgramFolder()).Publish(project, folder_.path().toStdString(), {{}, true});
  } catch (const PublishError& error) {
    QMessageBox::warning(parent, QObject::tr("Preview"),
                         QObject::tr("The preview cannot be made: %1").arg(QString::fromStdString(error.what())));
    return {};
  }
  // An index past the report's pages opens nothing and shows no message.
  if (page >= report.pages.size()) return {};
  const QString shown = QString::fromStdString(report.pages[page].string());
  return desktop_open::OpenWithDesktop(shown, parent) ? shown : QString();
}
