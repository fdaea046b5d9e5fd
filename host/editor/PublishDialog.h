#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include "platform/Text.h"

struct PublishReport;

// Whether the user, told what will not reach the pages (`warnings`), still wants them published.
bool AcceptPublishWarnings(const QStringList& warnings, QWidget* parent);

// Lists the linked files from outside the project's folder and asks whether to copy them:
// Yes copies, No skips them, Cancel publishes nothing.
QMessageBox::StandardButton AskToCopyOutsideFiles(const TextList& files, QWidget* parent);

// What a publish did, shown when it is done: the folder, the pages and files written there,
// every warning (what did not reach the pages, the linked files skipped and why), and buttons
// to open the folder with the desktop's file manager and the first page with its browser.
class PublishDialog : public QDialog {
  Q_OBJECT

 public:
  // `warnings`: what the publish said beforehand would not reach the pages.
  PublishDialog(const QString& folder, const PublishReport& report, const QStringList& warnings, QWidget* parent);

 private:
  QString folder_;
  QString firstPage_;
};
