#include "host/editor/SitePanel.h"

#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <unordered_map>
#include <utility>

#include "host/editor/EditHistory.h"
#include "host/editor/EditSession.h"
#include "host/editor/PageDialog.h"
#include "host/editor/PageLinks.h"
#include "platform/qt/QtText.h"

namespace {

constexpr int kEntryRole = Qt::UserRole;
constexpr int kKindRole = Qt::UserRole + 1;
constexpr int kBookmarkRole = Qt::UserRole + 2;

// Where a new bookmark is placed on its page, for the user to drag it where it belongs.
constexpr POINT kNewBookmarkPlace{16, 16};

QPushButton* Button(QWidget* parent, const char* name, const QString& text, const std::function<void()>& command) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  QObject::connect(button, &QPushButton::clicked, parent, command);
  return button;
}

}  // namespace

SitePanel::SitePanel(EditSession& session, EditHistory& history, QWidget* parent)
    : QWidget(parent),
      session_(session),
      history_(history),
      tree_(new QTreeWidget(this)),
      pageIcon_(style()->standardIcon(QStyle::SP_FileIcon)),
      folderIcon_(style()->standardIcon(QStyle::SP_DirIcon)),
      bookmarkIcon_(style()->standardIcon(QStyle::SP_ArrowRight)) {
  tree_->setObjectName(QStringLiteral("site pages"));
  tree_->setHeaderHidden(true);
  connect(tree_, &QTreeWidget::currentItemChanged, this, [this] {
    const auto entry = SelectedEntry();
    if (entry && entry->kind != Entry::Kind::kFolder && entry->page != shownPage_) {
      shownPage_ = entry->page;
      emit pageChosen(entry->page);
    }
  });
  connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this] { RenameSelected(); });

  auto* adding = new QHBoxLayout;
  adding->addWidget(Button(this, "add page", QStringLiteral("Add &Page..."), [this] { AddPage(); }));
  adding->addWidget(Button(this, "add folder", QStringLiteral("Add F&older..."), [this] { AddFolder(); }));
  adding->addWidget(Button(this, "add bookmark", QStringLiteral("Add &Bookmark..."), [this] { AddBookmark(); }));
  auto* changing = new QHBoxLayout;
  changing->addWidget(Button(this, "rename", QStringLiteral("&Rename..."), [this] { RenameSelected(); }));
  changing->addWidget(Button(this, "delete", QStringLiteral("De&lete"), [this] { DeleteSelected(); }));
  changing->addWidget(Button(this, "up", QStringLiteral("&Up"), [this] { MoveSelected(-1); }));
  changing->addWidget(Button(this, "down", QStringLiteral("Do&wn"), [this] { MoveSelected(1); }));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tree_, 1);
  layout->addLayout(adding);
  layout->addLayout(changing);
}

QTreeWidgetItem* SitePanel::PageRow(size_t page) {
  auto* item = new QTreeWidgetItem;
  item->setIcon(0, pageIcon_);
  item->setData(0, kKindRole, static_cast<int>(Entry::Kind::kPage));
  item->setData(0, kEntryRole, static_cast<qulonglong>(page));
  pageRows_[page] = item;
  ShowPageRow(page);
  return item;
}

void SitePanel::ShowPageRow(size_t page) {
  const ProjectPage& shown = session_.Page(page);
  QTreeWidgetItem* item = pageRows_[page];
  item->setText(0, QStringLiteral("%1 (%2)").arg(ToQString(shown.title), ToQString(shown.fileName)));
  qDeleteAll(item->takeChildren());
  for (size_t index = 0; index < shown.bookmarks.size(); ++index) {
    auto* bookmark = new QTreeWidgetItem(item);
    bookmark->setText(0, QStringLiteral("#") + ToQString(shown.bookmarks[index].name));
    bookmark->setIcon(0, bookmarkIcon_);
    bookmark->setData(0, kKindRole, static_cast<int>(Entry::Kind::kBookmark));
    bookmark->setData(0, kEntryRole, static_cast<qulonglong>(page));
    bookmark->setData(0, kBookmarkRole, static_cast<qulonglong>(index));
  }
  item->setExpanded(true);
}

bool SitePanel::Listed(const Text& folder) const {
  return !folder.empty() &&
         std::find(session_.Folders().begin(), session_.Folders().end(), folder) != session_.Folders().end();
}

void SitePanel::ShowSite(size_t page) {
  const QSignalBlocker quiet(tree_);
  shownPage_ = page;
  // The rows change only when the site did, not for a change of a page's menus.
  if (shownSite_ != session_.SiteVersion()) {
    shownSite_ = session_.SiteVersion();
    if (!UpdateRows()) FillRows();
    shown_ = SiteOf(session_.Current());
  }
  if (page < pageRows_.size()) tree_->setCurrentItem(pageRows_[page]);
}

bool SitePanel::UpdateRows() {
  const Project& site = session_.Current();
  if (site.folders != shown_.folders || site.pages.size() < shown_.pages.size()) return false;
  for (size_t page = 0; page < shown_.pages.size(); ++page)
    if (site.pages[page].folder != shown_.pages[page].folder) return false;
  for (size_t page = 0; page < shown_.pages.size(); ++page) {
    const ProjectPage &now = site.pages[page], &before = shown_.pages[page];
    if (now.title != before.title || now.fileName != before.fileName || now.bookmarks != before.bookmarks)
      ShowPageRow(page);
  }
  // Pages added last: each at the end of its folder, or of the pages at the site's top.
  pageRows_.resize(site.pages.size(), nullptr);
  for (size_t page = shown_.pages.size(); page < site.pages.size(); ++page) {
    const Text& folder = site.pages[page].folder;
    const int topPages = tree_->topLevelItemCount() - static_cast<int>(site.folders.size());
    if (!Listed(folder)) {
      tree_->insertTopLevelItem(topPages, PageRow(page));
    } else {
      const auto at = std::find(site.folders.begin(), site.folders.end(), folder) - site.folders.begin();
      tree_->topLevelItem(topPages + static_cast<int>(at))->addChild(PageRow(page));
    }
    pageRows_[page]->setExpanded(true);
  }
  return true;
}

void SitePanel::FillRows() {
  tree_->clear();
  pageRows_.assign(session_.PageCount(), nullptr);
  std::unordered_map<Text, std::vector<size_t>> inFolder;
  for (size_t index = 0; index < session_.PageCount(); ++index) {
    const Text& folder = session_.Page(index).folder;
    if (Listed(folder))
      inFolder[folder].push_back(index);
    else
      tree_->addTopLevelItem(PageRow(index));
  }
  for (const Text& folder : session_.Folders()) {
    auto* item = new QTreeWidgetItem(tree_);
    item->setText(0, ToQString(folder));
    item->setIcon(0, folderIcon_);
    item->setData(0, kKindRole, static_cast<int>(Entry::Kind::kFolder));
    item->setData(0, kEntryRole, ToQString(folder));
    for (size_t index : std::exchange(inFolder[folder], {})) item->addChild(PageRow(index));
  }
  tree_->expandAll();
}

std::optional<SitePanel::Entry> SitePanel::SelectedEntry() const {
  const QTreeWidgetItem* item = tree_->currentItem();
  if (!item) return std::nullopt;
  Entry entry{static_cast<Entry::Kind>(item->data(0, kKindRole).toInt())};
  if (entry.kind == Entry::Kind::kFolder)
    entry.folder = FromQString(item->data(0, kEntryRole).toString());
  else
    entry.page = item->data(0, kEntryRole).toULongLong();
  if (entry.kind == Entry::Kind::kBookmark) entry.bookmark = item->data(0, kBookmarkRole).toULongLong();
  return entry;
}

size_t SitePanel::SelectedPage() const {
  const auto entry = SelectedEntry();
  return entry && entry->kind != Entry::Kind::kFolder ? entry->page : shownPage_;
}

bool SitePanel::Change(const QString& what, const std::function<void()>& operation, std::function<size_t()> page) {
  try {
    history_.Apply(what, operation);
  } catch (const EditError& error) {
    QMessageBox::warning(this, what, QString::fromStdString(error.what()));
    return false;
  }
  const size_t shown = page ? page() : std::min(shownPage_, session_.PageCount() - 1);
  ShowSite(shown);
  // The page first, so that nothing shows a page that is gone when the site is shown again.
  emit pageChosen(shown);
  emit siteChanged();
  return true;
}

std::optional<Text> SitePanel::AskName(const QString& caption, const QString& label, const Text& name) {
  bool accepted = false;
  const QString typed = QInputDialog::getText(this, caption, label, QLineEdit::Normal, ToQString(name), &accepted);
  if (!accepted) return std::nullopt;
  return FromQString(typed.trimmed());
}

void SitePanel::AddPage() {
  PageDialog dialog(QStringLiteral("Add Page"), session_.Folders(), this);
  const auto entry = SelectedEntry();
  if (entry)
    dialog.SetPage({}, {}, entry->kind == Entry::Kind::kFolder ? entry->folder : session_.Page(entry->page).folder);
  if (dialog.exec() != QDialog::Accepted) return;
  size_t added = 0;
  Change(
      QStringLiteral("Add Page"),
      [&] {
        added = session_.AddPage(dialog.Title(), dialog.FileName(), dialog.Folder());
        session_.DescribePage(added, dialog.Description());
      },
      [&] { return added; });
}

// A name the site refuses is asked for again, as typed, to be mended rather than typed anew.
void SitePanel::AddFolder() {
  Text typed;
  while (const auto name = AskName(QStringLiteral("Add Folder"), QStringLiteral("Folder name:"), typed)) {
    if (Change(QStringLiteral("Add Folder"), [&] { session_.AddFolder(*name); })) return;
    typed = *name;
  }
}

void SitePanel::AddBookmark() {
  const size_t page = SelectedPage();
  const QString label =
      QStringLiteral("Bookmark name (links reach it as %1#name):").arg(ToQString(session_.Page(page).fileName));
  Text typed;
  while (const auto name = AskName(QStringLiteral("Add Bookmark"), label, typed)) {
    if (Change(
            QStringLiteral("Add Bookmark"), [&] { session_.AddBookmark(page, *name, kNewBookmarkPlace); },
            [page] { return page; }))
      return;
    typed = *name;
  }
}

void SitePanel::RenameSelected() {
  const auto entry = SelectedEntry();
  if (!entry) return;
  switch (entry->kind) {
    case Entry::Kind::kFolder: {
      const auto name = AskName(QStringLiteral("Rename Folder"), QStringLiteral("Folder name:"), entry->folder);
      if (name) Change(QStringLiteral("Rename Folder"), [&] { session_.RenameFolder(entry->folder, *name); });
      return;
    }
    case Entry::Kind::kPage: {
      const ProjectPage& page = session_.Page(entry->page);
      PageDialog dialog(QStringLiteral("Page Properties"), session_.Folders(), this);
      dialog.SetPage(page.title, page.fileName, page.folder, page.description);
      if (dialog.exec() != QDialog::Accepted) return;
      Change(
          QStringLiteral("Page Properties"),
          [&] {
            session_.ChangePage(entry->page, dialog.Title(), dialog.FileName(), dialog.Folder());
            session_.DescribePage(entry->page, dialog.Description());
          },
          [&] { return entry->page; });
      return;
    }
    case Entry::Kind::kBookmark:
      // A bookmark's name is what links to it hold: delete it and add another.
      return;
  }
}

void SitePanel::DeleteSelected() {
  const auto entry = SelectedEntry();
  if (!entry) return;
  switch (entry->kind) {
    case Entry::Kind::kFolder:
      Change(QStringLiteral("Delete Folder"), [&] { session_.DeleteFolder(entry->folder); });
      return;
    case Entry::Kind::kPage: {
      QMessageBox ask(
          QMessageBox::Question, QStringLiteral("Delete Page"),
          QStringLiteral("Delete the page %1 with its radial menus?").arg(ToQString(session_.Page(entry->page).title)),
          QMessageBox::Yes | QMessageBox::No, this);
      ask.setObjectName(QStringLiteral("delete page"));
      QStringList linking;
      for (const std::string& line : MenusLinkingTo(session_, entry->page)) linking << QString::fromStdString(line);
      if (!linking.isEmpty())
        ask.setInformativeText(QStringLiteral("These menus link to it, and their links would lead nowhere:\n") +
                               linking.join(u'\n'));
      ask.setTextFormat(Qt::PlainText);
      for (QLabel* label : ask.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
      if (ask.exec() == QMessageBox::Yes)
        Change(
            QStringLiteral("Delete Page"), [&] { session_.DeletePage(entry->page); }, [] { return size_t{0}; });
      return;
    }
    case Entry::Kind::kBookmark:
      Change(
          QStringLiteral("Delete Bookmark"), [&] { session_.DeleteBookmark(entry->page, entry->bookmark); },
          [&] { return entry->page; });
      return;
  }
}

void SitePanel::MoveSelected(int step) {
  const auto entry = SelectedEntry();
  if (!entry || entry->kind != Entry::Kind::kPage) return;
  // The neighbour in the same folder, in project order.
  const Text& folder = session_.Page(entry->page).folder;
  std::optional<size_t> to;
  for (size_t index = entry->page; step < 0 ? index > 0 : index + 1 < session_.PageCount();) {
    index = step < 0 ? index - 1 : index + 1;
    if (session_.Page(index).folder == folder) {
      to = index;
      break;
    }
  }
  if (to)
    Change(
        QStringLiteral("Move Page"), [&] { session_.MovePage(entry->page, *to); }, [&] { return *to; });
}
