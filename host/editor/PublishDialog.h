#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

struct PublishReport;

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
