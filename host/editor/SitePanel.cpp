/*
 * Shows the site as a tree and turns the buttons into operations on the edit session. A command
 * works out the selected entry from its row, asks the user for what it needs and passes a lambda
 * to Change, which runs it through the history and then calls ShowSite. ShowSite compares the
 * session's site with shown_, the copy the rows stand for, and either patches the rows or fills
 * the tree anew. pageRows_, folderRows_ and shown_ are read by the same indexes, so they have to
 * agree before a row is turned back into an entry.
 */
#include "host/editor/SitePanel.h"

#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <unordered_map>
#include <utility>

#include "host/editor/EditHistory.h"
#include "host/editor/EditSession.h"
#include "host/editor/ListDifference.h"
#include "host/editor/PageDialog.h"
#include "host/editor/PageLinks.h"
#include "platform/qt/QtText.h"

namespace {

// A row stores its kind and no index. Indexes are looked up from where the row stands, so moving
// or deleting other rows leaves nothing stale in it.
constexpr int kKindRole = Qt::UserRole;

// Where a new bookmark is placed on its page, for the user to drag it where it belongs.
constexpr POINT kNewBookmarkPlace{16, 16};

// The parent is also the context of the connection, so a command that captures the panel is
// disconnected when the panel is destroyed.
QPushButton* Button(QWidget* parent, const char* name, const QString& text, const std::function<void()>& command) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  QObject::connect(button, &QPushButton::clicked, parent, command);
  return button;
}

// Whether the panel shows both pages alike: their title, file, folder and bookmarks' names.
bool ShowsAlike(const ProjectPage& one, const ProjectPage& other) {
  return one.title == other.title && one.fileName == other.fileName && one.folder == other.folder &&
         std::equal(one.bookmarks.begin(), one.bookmarks.end(), other.bookmarks.begin(), other.bookmarks.end(),
                    [](const ProjectBookmark& a, const ProjectBookmark& b) { return a.name == b.name; });
}

// The casts are there because Qt's index functions take a non-const row. A row without a parent is
// looked for at the top level.
int IndexIn(const QTreeWidget* tree, const QTreeWidgetItem* row) {
  return row->parent() ? row->parent()->indexOfChild(const_cast<QTreeWidgetItem*>(row))
                       : tree->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(row));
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
  // A bookmark counts as its page here, and the test against shownPage_ keeps a step between rows
  // of the page shown from announcing it again. A folder row leaves the page shown as it is.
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

QTreeWidgetItem* SitePanel::PageRow(const ProjectPage& page) {
  auto* row = new QTreeWidgetItem;
  row->setIcon(0, pageIcon_);
  row->setData(0, kKindRole, static_cast<int>(Entry::Kind::kPage));
  ShowPageRow(row, page);
  return row;
}

QTreeWidgetItem* SitePanel::FolderRow(const Text& folder) {
  auto* row = new QTreeWidgetItem;
  row->setText(0, ToQString(folder));
  row->setIcon(0, folderIcon_);
  row->setData(0, kKindRole, static_cast<int>(Entry::Kind::kFolder));
  return row;
}

void SitePanel::ShowPageRow(QTreeWidgetItem* row, const ProjectPage& page) {
  // Both texts go in with one arg call, so a title that contains "%2" is not taken for a place to
  // fill.
  row->setText(0, QStringLiteral("%1 (%2)").arg(ToQString(page.title), ToQString(page.fileName)));
  // Bookmark rows are matched by position, not by name: when b goes from a, b, c, the third row is
  // deleted and the second is relabelled c.
  const int count = static_cast<int>(page.bookmarks.size());
  // Noted before the rows are made, since afterwards the two counts are equal.
  const bool added = count > row->childCount();
  while (row->childCount() > count) delete row->child(row->childCount() - 1);
  while (row->childCount() < count) {
    auto* bookmark = new QTreeWidgetItem(row);
    bookmark->setIcon(0, bookmarkIcon_);
    bookmark->setData(0, kKindRole, static_cast<int>(Entry::Kind::kBookmark));
  }
  for (int index = 0; index < count; ++index)
    row->child(index)->setText(0, QStringLiteral("#") + ToQString(page.bookmarks[static_cast<size_t>(index)].name));
  // A bookmark added shows; a page row the designer folded stays folded otherwise.
  if (added) row->setExpanded(true);
}

// FillRows decides by this and PlaceRows by its map of folder rows. Both put a page with an empty
// or unknown folder at the site's top, and they have to go on agreeing.
bool SitePanel::Listed(const Text& folder) const {
  return !folder.empty() &&
         std::find(session_.Folders().begin(), session_.Folders().end(), folder) != session_.Folders().end();
}

void SitePanel::ShowSite(size_t page) {
  // Making, moving and deleting rows can change the current item. With signals on, the handler
  // would look up indexes in vectors that are only half updated, and might emit pageChosen for the
  // wrong page.
  const QSignalBlocker quiet(tree_);
  // A persistent index follows its row while others come and go, and turns invalid when the row is
  // deleted or taken out to be moved. In that case the page's own row is chosen at the end.
  const QPersistentModelIndex chosen = tree_->currentIndex();
  // Compared before shownPage_ is overwritten on the next line.
  const bool samePage = page == shownPage_;
  shownPage_ = page;
  // The rows change only when the site did, not for a change of a page's menus.
  if (shownSite_ != session_.SiteVersion()) {
    shownSite_ = session_.SiteVersion();
    // UpdateRows compares the session with shown_, so shown_ must still describe the old rows here
    // and is replaced only after they have changed.
    if (!UpdateRows()) FillRows();
    shown_ = SiteOf(session_.Current());
  }
  if (page >= pageRows_.size()) return;
  // A row still there stays chosen: a folder while the same page is shown, or the page's own
  // row or one of its bookmarks.
  if (chosen.isValid() && tree_->currentIndex() == chosen) {
    // EntryOf can be asked only now that the rows, their vectors and shown_ agree again.
    const Entry entry = EntryOf(tree_->currentItem());
    if (entry.kind == Entry::Kind::kFolder ? samePage : entry.page == page) return;
  }
  // The tree's signals are still blocked, so this emits no pageChosen; Change emits it itself.
  tree_->setCurrentItem(pageRows_[page]);
}

// Both differences are judged before a row is touched, so a false result leaves the tree as it
// was. Folders are settled before pages, because PlaceRows finds each page's parent in folderRows_
// by the session's order.
bool SitePanel::UpdateRows() {
  const Project& site = session_.Current();
  const ListDifference folders = DifferenceOf(shown_.folders, site.folders, std::equal_to<>());
  const ListDifference pages = DifferenceOf(shown_.pages, site.pages, ShowsAlike);
  if (!folders.OneAtATime() || !pages.OneAtATime()) return false;
  // Deleted once the rows it held have gone where they now belong.
  const std::unique_ptr<QTreeWidgetItem> deletedFolder = UpdateFolderRows(folders);
  std::vector<bool> toPlace;
  pageRows_ = MatchPageRows(pages, toPlace);
  PlaceRows(toPlace);
  return true;
}

std::unique_ptr<QTreeWidgetItem> SitePanel::UpdateFolderRows(const ListDifference& change) {
  const TextList& folders = session_.Folders();
  // The top level holds the pages without a folder first and the folders after them, so a folder's
  // row is at topPages plus its index: with 3 such pages, folder 1 is at 4.
  const int topPages = tree_->topLevelItemCount() - static_cast<int>(folderRows_.size());
  const auto at = static_cast<std::ptrdiff_t>(change.begin);
  // As many folders as before means new names in the same rows. As the row is kept, pages that
  // carry the new folder name find the same parent in PlaceRows and stay where they are.
  if (change.After() == change.Before()) {
    for (size_t folder = change.begin; folder < change.afterEnd; ++folder)
      folderRows_[folder]->setText(0, ToQString(folders[folder]));
    return nullptr;
  }
  // From here on one folder was added or one was deleted; UpdateRows has ruled out other changes
  // with OneAtATime.
  if (change.After() == 1) {
    folderRows_.insert(folderRows_.begin() + at, FolderRow(folders[change.begin]));
    tree_->insertTopLevelItem(topPages + static_cast<int>(at), folderRows_[change.begin]);
    // Expansion is kept by the view, so it can be set only after the row is in the tree.
    folderRows_[change.begin]->setExpanded(true);
    return nullptr;
  }
  // Taken out, not deleted: deleting a row deletes its children, and pageRows_ still points to the
  // page rows under it.
  std::unique_ptr<QTreeWidgetItem> deleted(tree_->takeTopLevelItem(topPages + static_cast<int>(at)));
  folderRows_.erase(folderRows_.begin() + at);
  return deleted;
}

std::vector<QTreeWidgetItem*> SitePanel::MatchPageRows(const ListDifference& change, std::vector<bool>& toPlace) {
  const std::vector<ProjectPage>& pages = session_.Current().pages;
  std::vector<QTreeWidgetItem*> rows(pages.size());
  toPlace.assign(pages.size(), false);
  const auto begin = static_cast<std::ptrdiff_t>(change.begin);
  // Rows outside the change keep their pointers, those after it shifted from beforeEnd to
  // afterEnd. When page 2 of 5 is deleted, old rows 3 and 4 become rows 2 and 3.
  std::copy(pageRows_.begin(), pageRows_.begin() + begin, rows.begin());
  std::copy(pageRows_.begin() + static_cast<std::ptrdiff_t>(change.beforeEnd), pageRows_.end(),
            rows.begin() + static_cast<std::ptrdiff_t>(change.afterEnd));
  if (change.Before() + change.After() == 1) {
    if (change.After() == 1) {
      rows[change.begin] = PageRow(pages[change.begin]);
      toPlace[change.begin] = true;
    } else {
      // Deleting the row also takes it out of its parent. The old vector keeps the dead pointer
      // until UpdateRows replaces it with the rows returned.
      delete pageRows_[change.begin];
    }
    return rows;
  }
  // One page moved from one end of the pages changed to the other (Up, Down, their undo): its
  // row alone moves.
  const size_t length = change.After();
  // Shift 1 is the first page gone to the end: A B C becomes B C A, so row k comes from old row k
  // + 1, modulo 3, and the last row is to be placed. Shift length - 1 is the last page gone to the
  // front: C A B, where row 0 comes from old row 2 and is to be placed. The other rows stay in the
  // tree, with their selection and folding.
  for (const size_t shift : {size_t{1}, length - 1}) {
    if (length < 2 || !TurnedBy(shown_.pages, pages, change, shift, ShowsAlike)) continue;
    for (size_t k = 0; k < length; ++k) rows[change.begin + k] = pageRows_[change.begin + (k + shift) % length];
    toPlace[shift == 1 ? change.afterEnd - 1 : change.begin] = true;
    return rows;
  }
  // No page was added, deleted or moved along, so each row stays with its index and only those
  // that would show something else are rewritten. A changed folder is left to PlaceRows.
  for (size_t page = change.begin; page < change.afterEnd; ++page) {
    rows[page] = pageRows_[page];
    if (!ShowsAlike(shown_.pages[page], pages[page])) ShowPageRow(rows[page], pages[page]);
  }
  return rows;
}

// Works in two passes. First all rows to be placed leave the tree, so that those left stand in
// project order; then they go in by ascending page, so that the page a row has to follow is
// already in its place.
void SitePanel::PlaceRows(std::vector<bool>& toPlace) {
  const Project& site = session_.Current();
  // Folders with an empty name are left out, so that pages without a folder find no parent. Of two
  // folders with one name, emplace keeps the first, as FillRows does.
  std::unordered_map<Text, QTreeWidgetItem*> folderRow;
  for (size_t folder = 0; folder < site.folders.size(); ++folder)
    if (!site.folders[folder].empty()) folderRow.emplace(site.folders[folder], folderRows_[folder]);
  // Each page's folder row; none for the site's top.
  std::vector<QTreeWidgetItem*> parents(site.pages.size(), nullptr);
  std::vector<bool> expanded(site.pages.size(), false);
  for (size_t page = 0; page < site.pages.size(); ++page) {
    const auto found = folderRow.find(site.pages[page].folder);
    if (found != folderRow.end()) parents[page] = found->second;
    QTreeWidgetItem* row = pageRows_[page];
    // This also catches rows that MatchPageRows kept but whose page changed folder, or whose
    // folder was deleted.
    if (row->parent() != parents[page]) toPlace[page] = true;
    if (!toPlace[page]) continue;
    // A row not yet in the tree is new, and shows its bookmarks.
    expanded[page] = !row->treeWidget() || row->isExpanded();
    // A new row has no parent and no index at the top level, so neither branch takes it out.
    if (QTreeWidgetItem* up = row->parent())
      up->removeChild(row);
    else if (const int at = tree_->indexOfTopLevelItem(row); at >= 0)
      tree_->takeTopLevelItem(at);
  }
  for (size_t page = 0; page < site.pages.size(); ++page) {
    if (!toPlace[page]) continue;
    // Walks back to the nearest earlier page with the same parent and goes right after its row.
    // With parents top, F, top, F, page 3 goes after page 1, and page 1, with none before it in F,
    // goes to index 0. A page at the top therefore lands ahead of the folder rows.
    size_t before = page;
    while (before > 0 && parents[before - 1] != parents[page]) --before;
    const int at = before > 0 ? IndexIn(tree_, pageRows_[before - 1]) + 1 : 0;
    if (parents[page])
      parents[page]->insertChild(at, pageRows_[page]);
    else
      tree_->insertTopLevelItem(at, pageRows_[page]);
    // Taking a row out of the tree loses its expansion, which is why it was read before the
    // removal and is set again here.
    pageRows_[page]->setExpanded(expanded[page]);
  }
}

void SitePanel::FillRows() {
  // Clearing the tree deletes the rows, so the pointers in both vectors are dropped with them.
  tree_->clear();
  pageRows_.clear();
  folderRows_.clear();
  // Page rows that belong in folders wait here, because the top pages must be added before the
  // first folder row.
  std::unordered_map<Text, std::vector<QTreeWidgetItem*>> inFolder;
  for (size_t index = 0; index < session_.PageCount(); ++index) {
    const ProjectPage& page = session_.Page(index);
    pageRows_.push_back(PageRow(page));
    if (Listed(page.folder))
      inFolder[page.folder].push_back(pageRows_.back());
    else
      tree_->addTopLevelItem(pageRows_.back());
  }
  for (const Text& folder : session_.Folders()) {
    folderRows_.push_back(FolderRow(folder));
    tree_->addTopLevelItem(folderRows_.back());
    folderRows_.back()->addChildren(QList<QTreeWidgetItem*>(inFolder[folder].begin(), inFolder[folder].end()));
    // A row can have one parent only, so a second folder of the same name must not be given these
    // rows again.
    inFolder[folder].clear();
  }
  tree_->expandAll();
}

std::optional<SitePanel::Entry> SitePanel::SelectedEntry() const {
  const QTreeWidgetItem* row = tree_->currentItem();
  if (!row) return std::nullopt;
  return EntryOf(row);
}

SitePanel::Entry SitePanel::EntryOf(const QTreeWidgetItem* row) const {
  Entry entry{static_cast<Entry::Kind>(row->data(0, kKindRole).toInt())};
  // The position of the row in its vector is the index of the page or folder. A row that is not
  // found would give the vector's size, which is no valid index.
  const auto indexIn = [](const std::vector<QTreeWidgetItem*>& rows, const QTreeWidgetItem* found) {
    return static_cast<size_t>(std::find(rows.begin(), rows.end(), found) - rows.begin());
  };
  switch (entry.kind) {
    // The entry holds its own copy of the name, from the site as the rows show it, so it stays
    // usable while the operation changes the session.
    case Entry::Kind::kFolder: entry.folder = shown_.folders[indexIn(folderRows_, row)]; break;
    case Entry::Kind::kPage: entry.page = indexIn(pageRows_, row); break;
    case Entry::Kind::kBookmark:
      // ShowPageRow keeps the bookmark rows in the order of the page's bookmarks, so the child
      // index is the bookmark's index.
      entry.page = indexIn(pageRows_, row->parent());
      entry.bookmark = static_cast<size_t>(row->parent()->indexOfChild(const_cast<QTreeWidgetItem*>(row)));
      break;
  }
  return entry;
}

size_t SitePanel::SelectedPage() const {
  const auto entry = SelectedEntry();
  return entry && entry->kind != Entry::Kind::kFolder ? entry->page : shownPage_;
}

std::optional<size_t> SitePanel::NeighbourInFolder(size_t page, int step) const {
  const Text& folder = session_.Page(page).folder;
  // The bound is tested before the index moves, since a size_t cannot go below 0. With pages in
  // folders A, B, A, step -1 from page 2 passes page 1 and returns 0, and from page 0 it returns
  // nothing.
  for (size_t index = page; step < 0 ? index > 0 : index + 1 < session_.PageCount();) {
    index = step < 0 ? index - 1 : index + 1;
    if (session_.Page(index).folder == folder) return index;
  }
  return std::nullopt;
}

bool SitePanel::Change(const QString& what, const std::function<void()>& operation, std::function<size_t()> page) {
  try {
    // An EditError is a refusal and is shown to the user; other exceptions pass on to the caller.
    history_.Apply(what, operation);
  } catch (const EditError& error) {
    QMessageBox::warning(this, what, QString::fromStdString(error.what()));
    return false;
  }
  // Asked only after the operation has run, so that it can return what the operation found, such
  // as the index of an added page. Without it the page shown stays, or the last page if there are
  // fewer now.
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
  // Cancelling gives nothing, while an empty name accepted with OK is returned as a name and left
  // to the session to judge.
  if (!accepted) return std::nullopt;
  return FromQString(typed.trimmed());
}

void SitePanel::AddPage() {
  PageDialog dialog(QStringLiteral("Add Page"), session_.Folders(), this);
  // The dialog starts with the selected folder, or with the folder of the selected page or
  // bookmark.
  const auto entry = SelectedEntry();
  if (entry)
    dialog.SetPage({}, {}, entry->kind == Entry::Kind::kFolder ? entry->folder : session_.Page(entry->page).folder);
  if (dialog.exec() != QDialog::Accepted) return;
  // Set by the operation and read by the page function afterwards; both run inside Change, so
  // capturing it by reference is enough. Adding and describing the page share one operation and
  // are thus one step of the history.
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
  // Settled before the question is asked, so that the label, the operation and the page shown
  // afterwards all mean the same page.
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
      // This reference into the session only fills the dialog; the operation goes by the index.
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
      // Collected while the page still exists, so that the user sees what links to it before
      // answering.
      for (const std::string& line : LinksToPage(session_, entry->page)) linking << QString::fromStdString(line);
      if (!linking.isEmpty())
        ask.setInformativeText(QStringLiteral("These link to it, and their links would lead nowhere:\n") +
                               linking.join(u'\n'));
      // Titles and link lines are the user's text and may look like markup, which a label would by
      // default detect and render. The labels are found after setInformativeText, which creates
      // the one for the second text.
      ask.setTextFormat(Qt::PlainText);
      for (QLabel* label : ask.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
      if (ask.exec() != QMessageBox::Yes) return;
      // The page after it in its folder takes its place in the panel, else the one before it.
      const auto next = NeighbourInFolder(entry->page, 1);
      // Pages behind the deleted one move down by one, so a neighbour at 5 is shown as 4 once page
      // 3 is gone, while one before it keeps its index. Page 0 is shown if the folder has no other
      // page.
      const size_t shown = next ? *next - 1 : NeighbourInFolder(entry->page, -1).value_or(0);
      Change(
          QStringLiteral("Delete Page"), [&] { session_.DeletePage(entry->page); }, [shown] { return shown; });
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
  // The target is the neighbour's index, not the next one: with folders A, B, A, moving page 2 up
  // aims at 0, since passing page 1 alone would change nothing in the folder's order. At either
  // end of the folder there is no neighbour and no history step.
  const auto to = NeighbourInFolder(entry->page, step);
  if (to)
    Change(
        QStringLiteral("Move Page"), [&] { session_.MovePage(entry->page, *to); }, [&] { return *to; });
}
