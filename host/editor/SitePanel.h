#pragma once

#include <QIcon>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "host/project/Project.h"
#include "platform/Text.h"

class EditHistory;
class EditSession;
class QTreeWidget;
class QTreeWidgetItem;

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

  // Shows the site as the session has it, with `page` selected.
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
  // The page the selection is or is in; the page last shown when a folder or nothing is selected.
  size_t SelectedPage() const;
  // A new row for the page, with its bookmarks, not yet in the tree.
  QTreeWidgetItem* PageRow(size_t page);
  // The page's row shows its title, file and bookmarks as they are now.
  void ShowPageRow(size_t page);
  // Whether the page of that folder is listed in it: else it is at the site's top.
  bool Listed(const Text& folder) const;
  // The rows of every folder, page and bookmark, made anew.
  void FillRows();
  // Brings only the rows that changed up to date, where pages' titles, files or bookmarks
  // changed or pages were added last; false when the site changed otherwise.
  bool UpdateRows();
  // Runs a session operation; shows why it was refused, or the site as it is now, with `page`
  // selected, and says the site changed.
  bool Change(const QString& what, const std::function<void()>& operation, std::function<size_t()> page = {});
  // Asks for a name; nothing when the user cancels.
  std::optional<Text> AskName(const QString& caption, const QString& label, const Text& name);

  EditSession& session_;
  EditHistory& history_;
  QTreeWidget* tree_;
  size_t shownPage_ = 0;
  // The site's version the rows show (EditSession::SiteVersion), and each page's row.
  uint64_t shownSite_ = 0;
  std::vector<QTreeWidgetItem*> pageRows_;
  // The site as the rows show it (SiteOf the project).
  Project shown_;
  // The style's icons, fetched once.
  QIcon pageIcon_, folderIcon_, bookmarkIcon_;
};
