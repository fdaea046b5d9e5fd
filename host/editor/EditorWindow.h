#pragma once

#include <QMainWindow>
#include <QMessageBox>
#include <functional>
#include <string>

#include "host/editor/BrowserPreview.h"
#include "host/editor/EditHistory.h"
#include "host/editor/EditSession.h"
#include "host/publish/SitePublisher.h"

class DesignView;
class LayoutSwitcher;
class ProjectFiles;
class QAction;
class QComboBox;
class QListWidget;
class QMenu;
class SitePanel;

// The desktop host's window on one project: the design view of a page with its radial menus in
// one of the three layouts, the site's folders, pages and bookmarks (SitePanel) and the publish
// folders beside it, and the commands to add, edit, delete, undo and redo, open and save
// (ProjectFiles.h), preview and publish. Publishing says first what will not reach the pages
// (PublishWarnings.h) and asks before linked files from outside the project's folder are copied.
// The title marks unsaved changes; closing with them asks first.
class EditorWindow : public QMainWindow {
  Q_OBJECT

 public:
  // The window on the project at `path`, as ProjectFiles::Start opens it.
  EditorWindow(const ExtensionModule& module, const QString& path);
  ~EditorWindow() override;

  // The commands, for the menus, the toolbar and whoever drives the window.
  void Publish();
  void PreviewInBrowser();
  void EditProperties();
  void AddElement();
  // A text block at the page's top left, written in the Markdown dialog; or the page's block
  // `index` edited there. Each is one step of the history.
  void AddText();
  // The site's language, icon and script library, as one step.
  void EditSiteSettings();
  void EditText(size_t index);
  // A picture chosen through the file chooser, then described in the picture dialog, at the
  // page's top left; or the page's picture `index` edited there. Each is one step.
  void AddImage();
  void EditImage(size_t index);
  void DeleteElement();
  // The selected object moved in the page's paint order, as one step named `name`.
  void Reorder(OrderMove move, const QString& name);
  void ExportSiteStructure();
  void EditPublishFolders();
  // Memory ran out in a command: what it changed is taken back and the window says so.
  void ReportOutOfMemory();

  EditSession& Session() { return session_; }
  EditHistory& History() { return history_; }
  ProjectFiles& Files() { return *files_; }
  DesignView* View() const { return view_; }
  SitePanel* Site() const { return sitePanel_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // A command of the window: a bad_alloc in it is reported, with what it changed taken back.
  QAction* NewAction(const char* name, const QString& text, const QKeySequence& keys, const QIcon& icon,
                     const std::function<void()>& command);
  void BuildActions();
  // Bring to Front, Bring Forward, Send Backward and Send to Back, at the end of `edit`.
  void BuildOrderActions(QMenu* edit);
  QWidget* BuildSitePanel();
  // The recent projects, as File > Open Recent lists them.
  void FillRecentMenu();
  // The window shows the session's project as it is now: `anew` when it is another project.
  void ShowProject(bool anew);
  void ShowSite();
  void ShowPage(size_t page);
  // Shows where an undone or redone step changed the project: its layout and page, its element
  // selected.
  void ShowStepPlace(const StepPlace& place);
  void OnSelectionChanged();
  // The title's modified mark and the status line follow the project.
  void OnProjectChanged();

  const ExtensionModule& module_;
  EditSession session_;
  EditHistory history_;
  ProjectFiles* files_;
  DesignView* view_;
  BrowserPreview preview_;
  QMenu* recentMenu_ = nullptr;
  QComboBox* pageList_ = nullptr;
  // The site's version (EditSession::SiteVersion) the page list shows.
  uint64_t listedSite_ = 0;
  SitePanel* sitePanel_ = nullptr;
  LayoutSwitcher* layouts_ = nullptr;
  QListWidget* folderList_ = nullptr;
  QAction* propertiesAction_ = nullptr;
  QAction* deleteAction_ = nullptr;
  // The paint order commands, each enabled while it would move the selected object.
  QList<QAction*> orderActions_;
};
