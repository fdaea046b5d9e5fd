#pragma once

#include <QIcon>
#include <array>
#include <unordered_map>

#include "element/MenuItem.h"
#include "ui/sheet/MenuItemTree.h"
#include "ui/sheet/PropertyPage.h"

class CSiteStructure;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The property sheet's first page: the menu items as a tree below "Menu", edited with the
// buttons beside it. It works on its own copy of the items, which the sheet assigns before it
// opens and reads back after OK; while the page is shown the tree (MenuItemTree) is the model and
// the tree control shows it.
class CGeneralPage : public CPropertyPage {
  Q_OBJECT

 public:
  enum ControlId {
    IDC_TREE = 345,
    IDC_ADD = 5027,
    IDC_EDIT = 5028,
    IDC_DELETE = 5029,
    IDC_COPY = 606,
    IDC_PASTE = 1182,
    IDC_MOVE_UP = 5037,
    IDC_MOVE_DOWN = 5038,
    IDC_MOVE_LEFT = 1242,
    IDC_MOVE_RIGHT = 1243,
  };

  explicit CGeneralPage(QWidget* parent = nullptr);
  ~CGeneralPage() override;

  void OnOK() override;
  void OnHelp() override;

  CMenuItemArray m_MenuItems;
  // The element's site structure, handed to every menu item dialog; not owned.
  CSiteStructure* m_pSiteStructure = nullptr;

 protected:
  void BuildControls() override;
  void OnInitDialog() override;
  void DoDataExchange(CDataExchange*) override {}

 private:
  // The tree control shows the model again: every node, its expanded state and the selection.
  void ShowTree();
  MenuTreeNode* NodeOf(const QTreeWidgetItem* item) const;

  void OnAddItem();
  void OnEditItem();
  void OnDeleteItem();
  void OnCopyItems();
  void OnPasteItems();
  // Runs one of the tree's moves on the selection and shows the result.
  void Move(void (MenuItemTree::*move)());
  void OnSelectionChanged();
  void OnExpandedChanged(QTreeWidgetItem* item, bool expanded);
  void UpdateMoveButtons();
  void UpdatePasteButton();

  MenuItemTree m_Tree;
  std::unordered_map<const MenuTreeNode*, QTreeWidgetItem*> m_Items;
  // The tree's pictures: "Menu", an item.
  std::array<QIcon, 2> m_ImageList;
  QTreeWidget* m_TreeCtrl = nullptr;
  QPushButton* m_EditButton = nullptr;
  QPushButton* m_DeleteButton = nullptr;
  QPushButton* m_PasteButton = nullptr;
  QPushButton* m_MoveUpButton = nullptr;
  QPushButton* m_MoveDownButton = nullptr;
  QPushButton* m_MoveLeftButton = nullptr;
  QPushButton* m_MoveRightButton = nullptr;
};
