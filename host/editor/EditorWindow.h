#pragma once

#include <QMainWindow>
#include <string>

#include "host/editor/EditSession.h"

class DesignView;
class QAction;
class QComboBox;
class QListWidget;
class QTreeWidget;

// The desktop host's window on one project: the design view of a page with its radial menus,
// the site's pages and publish folders beside it, and the commands to add, edit, delete,
// save and publish. Closing with unsaved changes asks first.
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
  void EditSiteStructure();
  void EditPublishFolders();

  EditSession& Session() { return session_; }
  DesignView* View() const { return view_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildActions();
  QWidget* BuildSitePanel();
  void ShowSite();
  void OnSelectionChanged();
  // The title's modified mark and the status line follow the project.
  void OnProjectChanged();

  const ExtensionModule& module_;
  const std::string path_;
  EditSession session_;
  DesignView* view_;
  QComboBox* pageList_ = nullptr;
  QTreeWidget* siteTree_ = nullptr;
  QListWidget* folderList_ = nullptr;
  QAction* propertiesAction_ = nullptr;
  QAction* deleteAction_ = nullptr;
};
