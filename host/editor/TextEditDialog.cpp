/*
 * Fills a plain text editor and lets OK and Cancel set only the dialog's result. Text() reads the
 * editor whenever it is called, after Cancel too, so the caller must check the result before using
 * it.
 */
#include "host/editor/TextEditDialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TextEditDialog::TextEditDialog(const QString& title, const QString& explanation, const QString& text, QWidget* parent)
    : QDialog(parent), editor_(new QPlainTextEdit(text, this)) {
  setWindowTitle(title);
  auto* label = new QLabel(explanation, this);
  label->setWordWrap(true);
  editor_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // Long lines scroll sideways, so each line on screen is one line of the text.
  editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
  editor_->setObjectName(QStringLiteral("text"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(editor_, 1);
  layout->addWidget(buttons);
  resize(560, 420);
}

QString TextEditDialog::Text() const { return editor_->toPlainText(); }
