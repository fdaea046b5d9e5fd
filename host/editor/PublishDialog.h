#pragma once

#include <QDialog>
#include <QString>

struct PublishReport;

// What a publish did, shown when it is done: the folder, the pages and files written there,
// every warning (the linked files skipped, and why), and buttons to open the folder with the
// desktop's file manager and the first page with its browser.
class PublishDialog : public QDialog {
  Q_OBJECT

 public:
  PublishDialog(const QString& folder, const PublishReport& report, QWidget* parent);

 private:
  QString folder_;
  QString firstPage_;
};
