#pragma once

#include <QDialog>

class QPlainTextEdit;

// A modal editor for one text of the project, such as the site structure: the text in a
// fixed-width field, OK and Cancel.
class TextEditDialog : public QDialog {
  Q_OBJECT

 public:
  TextEditDialog(const QString& title, const QString& explanation, const QString& text, QWidget* parent);

  QString Text() const;

 private:
  QPlainTextEdit* editor_;
};
