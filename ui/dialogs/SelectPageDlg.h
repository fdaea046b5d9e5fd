#pragma once

#include <QIcon>
#include <array>

#include "platform/Text.h"
#include "ui/dialogs/AnchoredDialog.h"

class CSiteNode;
class CSiteStructure;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The page picker of the menu item dialog: the project's folders and pages under "Web Site",
// a page preselected by name, or else the node expanded last opened again.
class CSelectPageDlg : public CAnchoredDialog {
  Q_OBJECT

 public:
  static constexpr int IDC_TREE = 1006;
  // The page name field's text while no page is chosen; never a page to preselect.
  static constexpr char16_t kNoPageChosen[] = u"Click 'Select' to choose a page";

  explicit CSelectPageDlg(QWidget* parent = nullptr);
  ~CSelectPageDlg() override;

  // Set by the caller before the dialog is shown. The document's element names of folders,
  // pages and the elements beside them are lower-cased while the tree is built.
  CSiteStructure* m_pSiteStructure = nullptr;
  Text m_strPageName;
  // The chosen page once the dialog closed with OK.
  CSiteNode* m_pSelectedNode = nullptr;
  QIcon m_hIcon;

 protected:
  void OnInitDialog() override;
  const AnchorPair* GetAnchorMap() const override;

 private:
  void AddPageNodes(CSiteNode* siteRoot, QTreeWidgetItem* treeRoot);
  QTreeWidgetItem* FindItemByText(TextView label) const;
  void OnOK();
  void OnItemExpanded(QTreeWidgetItem* item);
  void OnSelectionChanged();

  // The tree's pictures: the site, a page, a folder.
  std::array<QIcon, 3> m_ImageList;
  QTreeWidget* m_TreeCtrl;
  QPushButton* m_OkButton;
  QTreeWidgetItem* m_hWebSite = nullptr;
};
