/*
 * Edits a working copy of a picture and hands the result back by value. The copy takes a newly
 * chosen file and the bytes read for it as they come, while the text, link and check boxes stay in
 * their widgets until Image() gathers them. OK runs accept(), which reads the file when a copy is
 * wanted and none is held, and closes the dialog only if that works. A caller reads Image() after
 * that.
 */
#include "host/editor/ImageDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "host/editor/FileChooser.h"
#include "host/publish/ImageFile.h"
#include "host/publish/LinkedFileStage.h"
#include "platform/FileSystem.h"
#include "platform/qt/QtText.h"

QString ImageFileFilter() { return QStringLiteral("Pictures (*.png *.jpg *.jpeg *.gif *.webp *.svg);;All files (*)"); }

ImageDialog::ImageDialog(const QString& caption, const ProjectImage& image, std::filesystem::path projectFolder,
                         QWidget* parent)
    : QDialog(parent),
      image_(image),
      projectFolder_(std::move(projectFolder)),
      file_(new QLabel(ToQString(image.file), this)),
      keep_(new QCheckBox(
          QStringLiteral("&Keep a copy in the project, so the site keeps the picture if the file moves"), this)),
      problem_(new QLabel(this)),
      alternativeText_(new QLineEdit(ToQString(image.alternativeText), this)),
      decorative_(new QCheckBox(
          QStringLiteral("&Decorative: it says nothing the page does not, screen readers pass over it"), this)),
      link_(new QLineEdit(ToQString(image.link), this)) {
  setWindowTitle(caption);
  file_->setObjectName(QStringLiteral("file"));
  keep_->setObjectName(QStringLiteral("keep copy"));
  // Bytes held are the mark of a kept copy: a picture without them opens with the box clear.
  keep_->setChecked(!image.bytes.empty());
  problem_->setObjectName(QStringLiteral("problem"));
  problem_->setWordWrap(true);
  problem_->hide();
  alternativeText_->setObjectName(QStringLiteral("alternative text"));
  // A long text shows from its start.
  alternativeText_->setCursorPosition(0);
  alternativeText_->setPlaceholderText(
      QStringLiteral("What the picture shows, as you would say it to someone who cannot see it"));
  decorative_->setObjectName(QStringLiteral("decorative"));
  link_->setObjectName(QStringLiteral("link"));
  link_->setPlaceholderText(QStringLiteral("./about.html, https://..., or empty for none"));
  // Connected before the mark is set below, so a picture that opens as decorative has its text
  // field disabled by the same signal. The text itself stays in the field.
  connect(decorative_, &QCheckBox::toggled, alternativeText_, &QWidget::setDisabled);
  decorative_->setChecked(image.decorative);
  auto* change = new QPushButton(QStringLiteral("&Change..."), this);
  change->setObjectName(QStringLiteral("change file"));
  connect(change, &QPushButton::clicked, this, &ImageDialog::ChangeFile);
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(file_, 1);
  fileRow->addWidget(change);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* form = new QFormLayout(this);
  form->addRow(QStringLiteral("File:"), fileRow);
  form->addRow(QString(), keep_);
  form->addRow(QStringLiteral("&Alternative text:"), alternativeText_);
  form->addRow(QString(), decorative_);
  form->addRow(QStringLiteral("&Link:"), link_);
  form->addRow(problem_);
  form->addRow(buttons);
}

void ImageDialog::ChangeFile() {
  const QString path = ChooseFile(this, {FileChooser::Kind::OpenFile, QStringLiteral("Choose a Picture"),
                                         QFileInfo(file_->text()).absolutePath(), ImageFileFilter()});
  // An empty path is a cancelled choice: the file and any copy held stay as they were.
  if (path.isEmpty()) return;
  image_.file = FromQString(path);
  // A copy kept of the file before is not one of this file.
  image_.bytes.clear();
  file_->setText(path);
}

void ImageDialog::accept() {
  // Clearing the box does not drop the bytes held, so ticking it again needs no second read of the
  // same file. After ChangeFile they are empty, and a ticked box reads the new file here.
  if (keep_->isChecked() && image_.bytes.empty()) {
    std::string reason;
    image_.bytes = ReadImage(fs_ops::NativePath(LinkedFilePath(image_.file, projectFolder_)), reason);
    // A reason given is the sign of failure: returning before QDialog::accept() keeps the dialog
    // open, so the user can choose another file or clear the box.
    if (!reason.empty()) {
      problem_->setText(QStringLiteral("A copy cannot be kept: %1.").arg(QString::fromStdString(reason)));
      problem_->show();
      return;
    }
  }
  QDialog::accept();
}

// Starts from the working copy, so what the dialog has no field for comes through unchanged. The
// alternative text is returned even when the picture is decorative, and the bytes are left out of
// the result alone, not out of the working copy.
ProjectImage ImageDialog::Image() const {
  ProjectImage image = image_;
  image.decorative = decorative_->isChecked();
  image.alternativeText = FromQString(alternativeText_->text());
  image.link = FromQString(link_->text());
  if (!keep_->isChecked()) image.bytes.clear();
  return image;
}
