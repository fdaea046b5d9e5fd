/*
 * Lets the user edit a copy of the site's settings, which the dialog hands back on request. The
 * icon is kept in settings_ and changes at once when one is chosen or removed, with ReadIconFile
 * checking and loading the picture. Language and script library stay in their widgets until
 * Settings merges them into the result. The settings passed in are not written to, so Cancel needs
 * nothing undone.
 */
#include "host/editor/SiteSettingsDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "host/editor/FileChooser.h"
#include "platform/qt/QtText.h"

namespace {

// An icon is a small picture; a larger file is a mistake, not an icon.
constexpr qint64 kLargestIcon = 1 << 20;

}  // namespace

// The settings are written only after all checks have passed and the file is open, so an error
// text means they are unchanged.
QString ReadIconFile(const QString& path, SiteSettings& settings) {
  const QFileInfo info(path);
  // isFile follows links, so a symbolic link to a picture needs its own test to be refused.
  if (info.isSymLink() || !info.isFile()) return QStringLiteral("%1 is not a file").arg(path);
  if (info.size() > kLargestIcon) return QStringLiteral("%1 is larger than 1 MB, too large for an icon").arg(path);
  // Lower case lets Logo.PNG pass the test and also gives the stored name its ending.
  const QString suffix = info.suffix().toLower();
  if (suffix != u"svg" && suffix != u"png" && suffix != u"ico")
    return QStringLiteral("%1 is not an .svg, .png or .ico picture").arg(path);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString());
  const QByteArray bytes = file.read(kLargestIcon + 1);
  settings.icon.assign(bytes.begin(), bytes.end());
  // The file's own name is not kept: Logo.PNG is stored as favicon.png.
  settings.iconFile = FromQString(QStringLiteral("favicon.") + suffix);
  return {};
}

SiteSettingsDialog::SiteSettingsDialog(const SiteSettings& settings, QWidget* parent)
    : QDialog(parent),
      settings_(settings),
      language_(new QLineEdit(ToQString(settings.language), this)),
      icon_(new QLabel(this)),
      library_(new QComboBox(this)) {
  setWindowTitle(QStringLiteral("Site Settings"));
  language_->setObjectName(QStringLiteral("language"));
  icon_->setObjectName(QStringLiteral("icon"));
  library_->setObjectName(QStringLiteral("script library"));
  library_->addItem(QStringLiteral("jQuery 3.8.0, the maintained release"));
  library_->addItem(QStringLiteral("jQuery 1.12.4, as the menus name it (has known vulnerabilities)"));
  // Settings reads the choice back by these same positions, so the two items must keep their
  // order.
  library_->setCurrentIndex(settings.scriptLibrary == ScriptLibrary::AsNamed ? 1 : 0);
  auto* choose = new QPushButton(QStringLiteral("&Choose..."), this);
  choose->setObjectName(QStringLiteral("choose icon"));
  connect(choose, &QPushButton::clicked, this, &SiteSettingsDialog::ChooseIcon);
  auto* none = new QPushButton(QStringLiteral("&None"), this);
  none->setObjectName(QStringLiteral("no icon"));
  connect(none, &QPushButton::clicked, this, [this] {
    settings_.iconFile.clear();
    settings_.icon.clear();
    ShowIcon();
  });
  ShowIcon();

  auto* iconRow = new QHBoxLayout;
  iconRow->addWidget(icon_, 1);
  iconRow->addWidget(choose);
  iconRow->addWidget(none);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* form = new QFormLayout(this);
  form->addRow(QStringLiteral("&Language:"), language_);
  form->addRow(QStringLiteral("Site icon:"), iconRow);
  form->addRow(QStringLiteral("&Script library:"), library_);
  form->addRow(buttons);
}

void SiteSettingsDialog::ChooseIcon() {
  const QString path = ChooseFile(
      this,
      {FileChooser::Kind::OpenFile, QStringLiteral("Site Icon"), {}, QStringLiteral("Icons (*.svg *.png *.ico)")});
  if (path.isEmpty()) return;
  // The file is read into a copy, so that a refused one leaves the former icon and its name in
  // place.
  SiteSettings chosen = settings_;
  if (const QString problem = ReadIconFile(path, chosen); !problem.isEmpty()) {
    QMessageBox::warning(this, QStringLiteral("Site Icon"), problem);
    return;
  }
  settings_ = std::move(chosen);
  ShowIcon();
}

void SiteSettingsDialog::ShowIcon() {
  icon_->setText(settings_.iconFile.empty()
                     ? QStringLiteral("(none)")
                     : QStringLiteral("%1, %2 bytes").arg(ToQString(settings_.iconFile)).arg(settings_.icon.size()));
}

// May be called at any time, since it changes no member; spaces around the language are dropped in
// the result, not in the field.
SiteSettings SiteSettingsDialog::Settings() const {
  SiteSettings settings = settings_;
  settings.language = FromQString(language_->text().trimmed());
  settings.scriptLibrary = library_->currentIndex() == 1 ? ScriptLibrary::AsNamed : ScriptLibrary::Maintained;
  return settings;
}
