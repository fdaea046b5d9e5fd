#pragma once

#include <QDialog>

#include "platform/Text.h"

class QPlainTextEdit;
class QTextBrowser;

// Edits a text block's Markdown beside a preview that reads it as it is typed, as the design
// view draws it; OK and Cancel.
class MarkdownDialog : public QDialog {
  Q_OBJECT

 public:
  MarkdownDialog(const QString& caption, const Text& markdown, QWidget* parent);

  Text Markdown() const;

 private:
  QPlainTextEdit* editor_;
  QTextBrowser* preview_;
};
