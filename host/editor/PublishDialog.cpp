/*
 * Puts the questions asked around a publish and shows its result. The questions build a message
 * box and run it through one shared helper, which keeps project texts plain; the answer goes back
 * to the caller, and nothing is published here. The folder chosen for a project is kept in the
 * settings under the project file's absolute path, so reading and keeping it must form that key
 * the same way. The result dialog turns the finished report into two lists, written and warnings,
 * while it is constructed, and afterwards holds only the paths its buttons open.
 */
#include "host/editor/PublishDialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "host/publish/SitePublisher.h"
#include "platform/qt/DesktopOpen.h"
#include "platform/qt/QtText.h"

namespace {

QString Native(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// A file of the output folder as it is named there.
QString InFolder(const std::filesystem::path& file, const std::filesystem::path& folder) {
  // Compares the paths as text, without the disk, so a file already removed is still named:
  // /site/img/a.png in /site gives img/a.png. The result is empty when one path is absolute and
  // the other relative; the file's own path is shown then.
  const std::filesystem::path relative = file.lexically_relative(folder);
  return Native(relative.empty() ? file : relative);
}

// A list of lines as they stand, each wrapped to the list's width rather than cut off.
QListWidget* ListOf(const QStringList& lines, const QIcon& icon, const char* name, QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setWordWrap(true);
  list->setTextElideMode(Qt::ElideNone);
  list->setResizeMode(QListView::Adjust);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // An item made with the list as its parent adds itself to the end of it and is owned by it.
  for (const QString& line : lines) new QListWidgetItem(icon, line, list);
  return list;
}

// A question whose texts come from the project (page titles, file names): shown as they are,
// never read as markup that could hide a line.
QMessageBox::StandardButton Ask(QMessageBox& box, const QString& details) {
  // The order matters: the label of the informative text exists only once that text is set, so the
  // loop over the labels has to come after it.
  box.setTextFormat(Qt::PlainText);
  box.setInformativeText(details);
  for (QLabel* label : box.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
  // The value means something only for standard buttons. A caller that added a button of its own
  // compares clickedButton() instead.
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

bool AcceptPublishWarnings(const QStringList& warnings, QWidget* parent) {
  if (warnings.isEmpty()) return true;
  QMessageBox box(QMessageBox::Warning, QObject::tr("Publish"),
                  QObject::tr("Some of the site will not reach the published pages as it stands:"), QMessageBox::Cancel,
                  parent);
  box.setObjectName(QStringLiteral("publish warnings"));
  QPushButton* publish = box.addButton(QObject::tr("&Publish Anyway"), QMessageBox::AcceptRole);
  Ask(box, warnings.join(u'\n'));
  // Cancel, Escape and closing the box all leave another button, or none, as the clicked one, and
  // so count as no.
  return box.clickedButton() == publish;
}

bool AcceptOtherFiles(const QString& folder, const std::vector<std::string>& others, QWidget* parent) {
  if (others.empty()) return true;
  QStringList names;
  // Twelve files give ten names and "and more"; exactly ten give the ten names alone.
  for (size_t k = 0; k < std::min(others.size(), kOtherFilesShown); ++k) names << QString::fromStdString(others[k]);
  if (others.size() > kOtherFilesShown) names << QObject::tr("and more");
  QMessageBox box(QMessageBox::Question, QObject::tr("Publish"),
                  QObject::tr("The folder %1 holds files this project did not publish there. The site goes in "
                              "beside them, and replaces any of the same names. Publish into it?")
                      .arg(QDir::toNativeSeparators(folder)),
                  QMessageBox::Cancel, parent);
  box.setObjectName(QStringLiteral("other files"));
  QPushButton* publish = box.addButton(QObject::tr("&Publish Here"), QMessageBox::AcceptRole);
  // Enter pressed without reading must not replace files in the folder.
  box.setDefaultButton(QMessageBox::Cancel);
  Ask(box, names.join(u'\n'));
  return box.clickedButton() == publish;
}

namespace {

constexpr char kPublishFoldersKey[] = "Editor/PublishFolders";

}  // namespace

// A project without a file has no key to look under. An unknown project gives an empty string,
// which is no folder either, so both end in the empty answer.
QString LastPublishFolder(const QString& projectPath) {
  if (projectPath.isEmpty()) return {};
  const QString folder =
      QSettings().value(kPublishFoldersKey).toMap().value(QFileInfo(projectPath).absoluteFilePath()).toString();
  return QFileInfo(folder).isDir() ? folder : QString();
}

void KeepPublishFolder(const QString& projectPath, const QString& folder) {
  if (projectPath.isEmpty()) return;
  QSettings settings;
  // The folders of all projects share one settings value, so the whole map is read, changed and
  // written back; writing just this entry would drop the others. A project's earlier folder is
  // replaced.
  QVariantMap folders = settings.value(kPublishFoldersKey).toMap();
  folders.insert(QFileInfo(projectPath).absoluteFilePath(), folder);
  settings.setValue(kPublishFoldersKey, folders);
}

// Unlike the two questions above, an empty list is not passed over: the box would still open.
QMessageBox::StandardButton AskToCopyOutsideFiles(const TextList& files, QWidget* parent) {
  QStringList names;
  for (const Text& file : files) names << ToQString(file);
  // Pictures are asked about as links are: both are copied into the site.
  const QString question =
      files.size() == 1
          ? QObject::tr(
                "A link or picture of this project names a file outside the project's folder. Copy it into "
                "the published site, where anyone who gets the site can read it?")
          : QObject::tr(
                "Links and pictures of this project name %1 files outside the project's folder. Copy them "
                "into the published site, where anyone who gets the site can read them?")
                .arg(files.size());
  QMessageBox box(QMessageBox::Warning, QObject::tr("Publish"), question,
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
  box.setObjectName(QStringLiteral("outside files"));
  // Standard buttons with new labels keep their values, so the answer can be returned as it comes
  // from the box.
  box.button(QMessageBox::Yes)->setText(QObject::tr("&Copy Them"));
  box.button(QMessageBox::No)->setText(QObject::tr("&Skip Them"));
  box.setDefaultButton(QMessageBox::No);
  return Ask(box, names.join(u'\n'));
}

PublishDialog::PublishDialog(const QString& folder, const PublishReport& report, const QStringList& before,
                             QWidget* parent)
    : QDialog(parent), folder_(folder) {
  setWindowTitle(tr("Published"));
  setObjectName(QStringLiteral("published"));
  const std::filesystem::path root = folder.toStdString();
  QStringList written, warnings = before;
  for (const auto& page : report.pages) written << tr("%1 (page)").arg(InFolder(page, root));
  for (const auto& resource : report.resources) written << tr("%1 (loaded by the pages)").arg(InFolder(resource, root));
  // Both names go in through one arg call, so a file name that itself contains "%2" is not filled
  // in by mistake.
  for (const auto& copied : report.copied)
    written << (copied.kept ? tr("%1 (the copy of %2 kept in the project)") : tr("%1 (copied from %2)"))
                   .arg(InFolder(copied.destination, root), ToQString(copied.source));
  // Removed files stand in the written list too, as changes made to the folder.
  for (const auto& removed : report.removed)
    written << tr("%1 (removed: no longer published)").arg(InFolder(removed, root));
  for (const auto& skipped : report.skipped)
    warnings << tr("%1 was not copied: %2").arg(ToQString(skipped.source), QString::fromStdString(skipped.reason));
  // The full path is kept, not the name shown in the list, since the desktop has to find the file.
  if (!report.pages.empty()) firstPage_ = Native(report.pages.front());

  auto* layout = new QVBoxLayout(this);
  auto* where = new QLabel(tr("The site was published to %1").arg(QDir::toNativeSeparators(folder)), this);
  where->setTextFormat(Qt::PlainText);
  where->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(where);
  layout->addWidget(new QLabel(tr("Written:"), this));
  layout->addWidget(ListOf(written, style()->standardIcon(QStyle::SP_FileIcon), "written", this), 2);
  layout->addWidget(new QLabel(warnings.isEmpty() ? tr("No warnings.") : tr("Warnings:"), this));
  // The list of written files gets twice the warnings' share of spare height, and all of it when
  // there are no warnings.
  if (!warnings.isEmpty())
    layout->addWidget(ListOf(warnings, style()->standardIcon(QStyle::SP_MessageBoxWarning), "warnings", this), 1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  QPushButton* openFolder = buttons->addButton(tr("Open &Folder"), QDialogButtonBox::ActionRole);
  openFolder->setObjectName(QStringLiteral("open folder"));
  // The lambda reads the member, not the constructor's argument, which may be gone by the time of
  // the click. The action role leaves the dialog open, so folder and page can both be opened.
  connect(openFolder, &QPushButton::clicked, this, [this] { desktop_open::OpenWithDesktop(folder_, this); });
  // A report without pages leaves the path empty, and the button is then not offered.
  if (!firstPage_.isEmpty()) {
    QPushButton* openPage = buttons->addButton(tr("Open &Page in Browser"), QDialogButtonBox::ActionRole);
    openPage->setObjectName(QStringLiteral("open page"));
    connect(openPage, &QPushButton::clicked, this, [this] { desktop_open::OpenWithDesktop(firstPage_, this); });
  }
  // Close has the reject role, so it arrives here as rejected.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  resize(560, 420);
}
