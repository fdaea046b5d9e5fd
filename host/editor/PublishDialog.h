#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "platform/Text.h"

struct PublishReport;

// Whether the user, told what will not reach the pages (`warnings`), still wants them published.
bool AcceptPublishWarnings(const QStringList& warnings, QWidget* parent);

// How many of the files in a publish folder that the project did not put there a question names.
inline constexpr size_t kOtherFilesShown = 10;

// Asks before publishing into `folder` when it holds files this project did not publish there
// (`others`, relative names, at most kOtherFilesShown named and "and more" past them): true to
// go on, as with none.
bool AcceptOtherFiles(const QString& folder, const std::vector<std::string>& others, QWidget* parent);

// The folder the project at `projectPath` was last published to from this editor, kept in the
// user's settings beside the path; empty when none (or no longer there).
QString LastPublishFolder(const QString& projectPath);
void KeepPublishFolder(const QString& projectPath, const QString& folder);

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
