/*
 * Gathers a page's title, file name, folder and description. Until a file name is typed or given,
 * each edit of the title writes a suggested one; a single flag, set by typing in that field or by
 * SetPage, decides this. SetPage fills the fields from values the caller has. The accessors read
 * the widgets as they stand, with typed text trimmed at both ends.
 */
#include "host/editor/PageDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRegularExpression>

#include "platform/qt/QtText.h"

namespace {

// A file name a title suggests: lower case, runs of anything but letters and digits one "-".
QString SuggestedFileName(const QString& title) {
  QString stem = title.toLower();
  // "About Us!" becomes "about us!", then "about-us-", and with the outer dashes removed
  // "about-us.html". A title without letters or digits leaves nothing, and the name is
  // "page.html".
  stem.replace(QRegularExpression(QStringLiteral("[^\\p{L}\\p{N}]+")), QStringLiteral("-"));
  stem.remove(QRegularExpression(QStringLiteral("^-+|-+$")));
  return (stem.isEmpty() ? QStringLiteral("page") : stem) + QStringLiteral(".html");
}

}  // namespace

PageDialog::PageDialog(const QString& caption, const TextList& folders, QWidget* parent)
    : QDialog(parent),
      title_(new QLineEdit(this)),
      fileName_(new QLineEdit(this)),
      folder_(new QComboBox(this)),
      description_(new QLineEdit(this)) {
  setWindowTitle(caption);
  title_->setObjectName(QStringLiteral("title"));
  fileName_->setObjectName(QStringLiteral("file name"));
  folder_->setObjectName(QStringLiteral("folder"));
  description_->setObjectName(QStringLiteral("description"));
  description_->setPlaceholderText(QStringLiteral("A sentence or two on what the page is about"));
  // Wide enough to show its hint whole and a sentence as it is typed.
  const QFontMetrics metrics = description_->fontMetrics();
  description_->setMinimumWidth(metrics.horizontalAdvance(description_->placeholderText()) +
                                4 * metrics.averageCharWidth());
  // This entry must stay first: SetPage and Folder() both take index 0 as no folder.
  folder_->addItem(QStringLiteral("(top of the site)"));
  for (const Text& folder : folders) folder_->addItem(ToQString(folder));
  // Qt sends textEdited for the user's typing but not for setText, so a suggestion written here
  // does not count as a typed name, and SetPage's title does not set off a suggestion.
  connect(title_, &QLineEdit::textEdited, this, [this](const QString& title) {
    if (!fileNameTyped_) fileName_->setText(SuggestedFileName(title));
  });
  // Clearing the field counts as typing too: the suggestions do not come back by themselves.
  connect(fileName_, &QLineEdit::textEdited, this, [this] { fileNameTyped_ = true; });

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* form = new QFormLayout(this);
  form->addRow(QStringLiteral("&Title:"), title_);
  form->addRow(QStringLiteral("&File name:"), fileName_);
  form->addRow(QStringLiteral("F&older:"), folder_);
  form->addRow(QStringLiteral("&Description:"), description_);
  form->addRow(buttons);
}

void PageDialog::SetPage(const Text& title, const Text& fileName, const Text& folder, const Text& description) {
  description_->setText(ToQString(description));
  title_->setText(ToQString(title));
  fileName_->setText(ToQString(fileName));
  // A page that has a file name keeps it when its title is edited; an empty one leaves the
  // suggestions on.
  fileNameTyped_ = !fileName.empty();
  const int index = folder_->findText(ToQString(folder), Qt::MatchExactly);
  // A folder not in the list is found at -1 and falls back to the top of the site.
  folder_->setCurrentIndex(folder.empty() || index < 0 ? 0 : index);
}

Text PageDialog::Title() const { return FromQString(title_->text().trimmed()); }
Text PageDialog::FileName() const { return FromQString(fileName_->text().trimmed()); }
Text PageDialog::Description() const { return FromQString(description_->text().trimmed()); }
// The first entry's label is not a folder's name, so it is returned as empty text, as is an index
// of -1, when nothing is chosen.
Text PageDialog::Folder() const { return folder_->currentIndex() <= 0 ? Text() : FromQString(folder_->currentText()); }
