#pragma once

#include <QDialog>

#include "platform/Text.h"

class QComboBox;
class QLineEdit;

// Asks for a page's title, file name, folder and description. The file name follows the title while the user
// has not typed one of their own ("About us" gives about-us.html).
class PageDialog : public QDialog {
  Q_OBJECT

 public:
  PageDialog(const QString& caption, const TextList& folders, QWidget* parent);

  void SetPage(const Text& title, const Text& fileName, const Text& folder, const Text& description = {});
  Text Title() const;
  Text FileName() const;
  // Empty: the site's top.
  Text Folder() const;
  // What search engines show under the title; empty: none, which the publish warns of.
  Text Description() const;

 private:
  QLineEdit* title_;
  QLineEdit* fileName_;
  QComboBox* folder_;
  QLineEdit* description_;
  bool fileNameTyped_ = false;
};
