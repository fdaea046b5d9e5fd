#pragma once

#include <QDialog>

#include "platform/Text.h"

class QComboBox;
class QLineEdit;

// Asks for a page's title, file name and folder. The file name follows the title while the user
// has not typed one of their own ("About us" gives about-us.html).
class PageDialog : public QDialog {
  Q_OBJECT

 public:
  PageDialog(const QString& caption, const TextList& folders, QWidget* parent);

  void SetPage(const Text& title, const Text& fileName, const Text& folder);
  Text Title() const;
  Text FileName() const;
  // Empty: the site's top.
  Text Folder() const;

 private:
  QLineEdit* title_;
  QLineEdit* fileName_;
  QComboBox* folder_;
  bool fileNameTyped_ = false;
};
