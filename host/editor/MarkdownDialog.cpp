/*
 * Keeps a Markdown source beside its rendered preview. Each change of the source renders the whole
 * text again, and nothing flows back from the preview. Markdown() returns the source as it stands,
 * so a caller reads it once the dialog is accepted.
 */
#include "host/editor/MarkdownDialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "platform/qt/QtText.h"

MarkdownDialog::MarkdownDialog(const QString& caption, const Text& markdown, QWidget* parent)
    : QDialog(parent), editor_(new QPlainTextEdit(this)), preview_(new QTextBrowser(this)) {
  setWindowTitle(caption);
  editor_->setObjectName(QStringLiteral("markdown"));
  preview_->setObjectName(QStringLiteral("preview"));
  // The preview is the page's text: its links are not followed here.
  preview_->setOpenLinks(false);
  // Connected before the text is set, so that setting it fills the preview as well.
  connect(editor_, &QPlainTextEdit::textChanged, this, [this] { preview_->setMarkdown(editor_->toPlainText()); });
  editor_->setPlainText(ToQString(markdown));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* panes = new QHBoxLayout;
  panes->addWidget(editor_);
  panes->addWidget(preview_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(
      new QLabel(QStringLiteral("Markdown: # a heading, *emphasis*, - a list, [a link](./page.html)"), this));
  layout->addLayout(panes);
  layout->addWidget(buttons);
  resize(760, 420);
}

// The plain source, untrimmed: blank lines and trailing spaces can mean something in Markdown.
Text MarkdownDialog::Markdown() const { return FromQString(editor_->toPlainText()); }
