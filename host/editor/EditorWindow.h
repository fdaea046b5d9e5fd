#pragma once

#include <QMainWindow>
#include <QMessageBox>
#include <string>

#include "host/editor/EditSession.h"
#include "host/publish/SitePublisher.h"

class DesignView;
class LayoutSwitcher;
class QAction;
class QComboBox;
class QListWidget;
class SitePanel;

// The desktop host's window on one project: the design view of a page with its radial menus in
// one of the three layouts, the site's folders, pages and bookmarks (SitePanel) and the publish
// folders beside it, and the commands to add, edit, delete, save and publish. Publishing says
// first what will not reach the pages (PublishWarnings.h) and asks before linked files from
// outside the project's folder are copied. Closing with unsaved changes asks first.
class EditorWindow : public QMainWindow {
  Q_OBJECT

 public:
  // Throws EditError when an element of `project` cannot be loaded.
  EditorWindow(const ExtensionModule& module, std::string path, Project project);
  ~EditorWindow() override;

  // The commands, for the menus, the toolbar and whoever drives the window.
  bool Save();
  void Publish();
  void EditProperties();
  void AddElement();
  void DeleteElement();
  void ExportSiteStructure();
  void EditPublishFolders();

  EditSession& Session() { return session_; }
  DesignView* View() const { return view_; }
  SitePanel* Site() const { return sitePanel_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildActions();
  QWidget* BuildSitePanel();
  void ShowSite();
  void ShowPage(size_t page);
  // Whether the user, told what will not reach the pages, still wants them published.
  bool AcceptWarnings();
  void OnSelectionChanged();
  // The title's modified mark and the status line follow the project.
  void OnProjectChanged();
  // Lists the linked files from outside the project's folder and asks whether to copy them:
  // Yes copies, No skips them, Cancel publishes nothing.
  QMessageBox::StandardButton AskToCopyOutsideFiles(const TextList& files);
  // What a publish copied and skipped, a line each.
  static QString ReportText(const PublishReport& report);

  const ExtensionModule& module_;
  const std::string path_;
  EditSession session_;
  DesignView* view_;
  QComboBox* pageList_ = nullptr;
  SitePanel* sitePanel_ = nullptr;
  LayoutSwitcher* layouts_ = nullptr;
  QListWidget* folderList_ = nullptr;
  QAction* propertiesAction_ = nullptr;
  QAction* deleteAction_ = nullptr;
};
