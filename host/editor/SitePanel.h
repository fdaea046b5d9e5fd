#pragma once

#include <QIcon>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "host/project/Project.h"
#include "platform/Text.h"

class EditHistory;
class EditSession;
class QTreeWidget;
class QTreeWidgetItem;
struct ListDifference;

// The site as the designer sees it beside the design view: its pages at the top and in their
// folders, in order, each with its bookmarks, and the buttons that change it, each one edit
// session operation: add a page, a folder or a bookmark (to the page shown, placed at its top
// left, then dragged in the design view); rename or delete what is selected; move a page up or
// down within its folder (the page dialog moves it to another folder). A change the site's rules
// refuse shows why and changes nothing. Choosing a page shows it.
class SitePanel : public QWidget {
  Q_OBJECT

 public:
  // Each change is one step of `history`, named as the command that made it.
  SitePanel(EditSession& session, EditHistory& history, QWidget* parent);

  // Shows the site as the session has it, with `page` selected; a bookmark of it, or a folder
  // while the same page is shown, stays selected.
  void ShowSite(size_t page);

  // The buttons' commands, for the menus and whoever drives the panel.
  void AddPage();
  void AddFolder();
  void AddBookmark();
  void RenameSelected();
  void DeleteSelected();
  void MoveSelected(int step);

 signals:
  void pageChosen(size_t page);
  // The site's folders, pages or bookmarks changed.
  void siteChanged();

 private:
  struct Entry {
    enum class Kind { kFolder, kPage, kBookmark } kind;
    size_t page = 0;
    size_t bookmark = 0;
    Text folder = {};
  };
  std::optional<Entry> SelectedEntry() const;
  // What the row shows, as the rows stand.
  Entry EntryOf(const QTreeWidgetItem* row) const;
  // The page the selection is or is in; the page last shown when a folder or nothing is selected.
  size_t SelectedPage() const;
  // The next page (`step` 1) or the one before (-1) in the page's folder, in project order.
  std::optional<size_t> NeighbourInFolder(size_t page, int step) const;
  // A new row for the page, with its bookmarks, not yet in the tree.
  QTreeWidgetItem* PageRow(const ProjectPage& page);
  QTreeWidgetItem* FolderRow(const Text& folder);
  // The page's row shows its title, file and bookmarks as they are now; bookmark rows are kept
  // where their names are.
  void ShowPageRow(QTreeWidgetItem* row, const ProjectPage& page);
  // Whether the page of that folder is listed in it: else it is at the site's top.
  bool Listed(const Text& folder) const;
  // The rows of every folder, page and bookmark, made anew.
  void FillRows();
  // Brings only the rows that changed up to date, keeping the others with their selection and
  // expanded state, where pages were added, deleted, moved or changed and folders added, renamed
  // or deleted one at a time; false when the site changed otherwise.
  bool UpdateRows();
  // The folder rows follow the session's folders, renamed, added or taken out of the tree where
  // `change` says (a folder deleted is handed back with its rows, to be deleted once they left it).
  std::unique_ptr<QTreeWidgetItem> UpdateFolderRows(const ListDifference& change);
  // The page rows in the session's order, made or deleted where `change` says; `toPlace` says
  // which are new or moved, to go where they belong.
  std::vector<QTreeWidgetItem*> MatchPageRows(const ListDifference& change, std::vector<bool>& toPlace);
  // Puts every row that is to be placed, or is in another folder's rows than its page's, at its
  // place: after the page before it in project order among its folder's rows.
  void PlaceRows(std::vector<bool>& toPlace);
  // Runs a session operation; shows why it was refused, or the site as it is now, with `page`
  // selected, and says the site changed.
  bool Change(const QString& what, const std::function<void()>& operation, std::function<size_t()> page = {});
  // Asks for a name; nothing when the user cancels.
  std::optional<Text> AskName(const QString& caption, const QString& label, const Text& name);

  EditSession& session_;
  EditHistory& history_;
  QTreeWidget* tree_;
  size_t shownPage_ = 0;
  // The site's version the rows show (EditSession::SiteVersion), each page's and each folder's
  // row in the session's order.
  uint64_t shownSite_ = 0;
  std::vector<QTreeWidgetItem*> pageRows_;
  std::vector<QTreeWidgetItem*> folderRows_;
  // The site as the rows show it (SiteOf the project).
  Project shown_;
  // The style's icons, fetched once.
  QIcon pageIcon_, folderIcon_, bookmarkIcon_;
};
