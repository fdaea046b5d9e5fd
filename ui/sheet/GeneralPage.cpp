/*
 * Presents the menu items as a tree and turns clicks into edits of m_Tree, the model. OnInitDialog
 * loads m_MenuItems into it and OnOK writes it back. After an edit the tree control is rebuilt
 * from the model by ShowTree instead of being patched, with its signals blocked; outside a
 * rebuild, the control's selection and expansion signals carry the user's changes back into the
 * model. Tree items hold the addresses of their nodes, so an edit that frees nodes must be
 * followed by ShowTree before a control event looks one up.
 */
#include "ui/sheet/GeneralPage.h"

#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>
#include <vector>

#include "platform/Archive.h"
#include "platform/qt/DialogUnits.h"
#include "platform/qt/QtText.h"
#include "ui/controls/DialogControls.h"
#include "ui/controls/TreeWidgetItems.h"
#include "ui/dialogs/MenuItemDlg.h"
#include "ui/sheet/HelpDocument.h"
#include "ui/sheet/MenuClipboard.h"

namespace {

// The values index m_ImageList, so they must match the order in which BuildControls fills it.
enum TreeIcon { kMenuIcon, kItemIcon };

constexpr int kPageWidth = 350;
constexpr int kPageHeight = 279;
// The tree control lays out expanded branches one level per call, so deeper branches are shown
// collapsed, whatever their items' flags say; the flags themselves are kept. A person opens them
// one by one.
constexpr int kDeepestExpandedShown = 200;

}  // namespace

CGeneralPage::CGeneralPage(QWidget* parent) : CPropertyPage(QStringLiteral("General"), parent) {
  setFixedSize(DialogUnits(font()).Rect(0, 0, kPageWidth, kPageHeight).size());
}

CGeneralPage::~CGeneralPage() {
  if (m_TreeCtrl) DeleteAllItems(m_TreeCtrl);
}

void CGeneralPage::BuildControls() {
  const DialogUnits units(font());
  dialog_controls::Place(new QGroupBox(QStringLiteral("Menu Items"), this), units, -1, 6, 4, 338, 269);

  m_TreeCtrl = new QTreeWidget(this);
  dialog_controls::Place(m_TreeCtrl, units, IDC_TREE, 14, 17, 264, 247);
  m_TreeCtrl->setHeaderHidden(true);
  // "Menu" has no expand button: it is never collapsed.
  m_TreeCtrl->setRootIsDecorated(false);
  // A double click opens the edit dialog, so it must not toggle the branch as well.
  m_TreeCtrl->setExpandsOnDoubleClick(false);
  m_TreeCtrl->setIconSize(QSize(16, 16));
  m_ImageList = {style()->standardIcon(QStyle::SP_FileDialogListView), style()->standardIcon(QStyle::SP_FileLinkIcon)};

  auto button = [&](const char* caption, int id, int y) {
    auto* created = new QPushButton(QString::fromLatin1(caption), this);
    dialog_controls::Place(created, units, id, 285, y, 50, 14);
    return created;
  };
  connect(button("&Add...", IDC_ADD, 17), &QPushButton::clicked, this, &CGeneralPage::OnAddItem);
  m_EditButton = button("&Edit...", IDC_EDIT, 35);
  connect(m_EditButton, &QPushButton::clicked, this, &CGeneralPage::OnEditItem);
  m_DeleteButton = button("&Delete", IDC_DELETE, 53);
  connect(m_DeleteButton, &QPushButton::clicked, this, &CGeneralPage::OnDeleteItem);
  connect(button("&Copy", IDC_COPY, 71), &QPushButton::clicked, this, &CGeneralPage::OnCopyItems);
  m_PasteButton = button("&Paste", IDC_PASTE, 89);
  connect(m_PasteButton, &QPushButton::clicked, this, &CGeneralPage::OnPasteItems);
  m_MoveUpButton = button("Move &Up", IDC_MOVE_UP, 196);
  m_MoveDownButton = button("Move &Down", IDC_MOVE_DOWN, 214);
  m_MoveLeftButton = button("<<", IDC_MOVE_LEFT, 232);
  m_MoveRightButton = button(">>", IDC_MOVE_RIGHT, 250);
  m_MoveLeftButton->setToolTip(QStringLiteral("Make the item a sibling of its parent"));
  m_MoveRightButton->setToolTip(QStringLiteral("Make the item a sub-item of the one above it"));
  const std::pair<QPushButton*, void (MenuItemTree::*)()> moves[] = {{m_MoveUpButton, &MenuItemTree::MoveUp},
                                                                     {m_MoveDownButton, &MenuItemTree::MoveDown},
                                                                     {m_MoveLeftButton, &MenuItemTree::MoveLeft},
                                                                     {m_MoveRightButton, &MenuItemTree::MoveRight}};
  for (const auto& [moveButton, move] : moves)
    connect(moveButton, &QPushButton::clicked, this, [this, step = move] { Move(step); });

  // OnEditItem works on the selection, which the first click of the pair has already set.
  connect(m_TreeCtrl, &QTreeWidget::itemDoubleClicked, this, &CGeneralPage::OnEditItem);
  connect(m_TreeCtrl, &QTreeWidget::itemSelectionChanged, this, &CGeneralPage::OnSelectionChanged);
  connect(m_TreeCtrl, &QTreeWidget::itemExpanded, this,
          [this](QTreeWidgetItem* item) { OnExpandedChanged(item, true); });
  connect(m_TreeCtrl, &QTreeWidget::itemCollapsed, this,
          [this](QTreeWidgetItem* item) { OnExpandedChanged(item, false); });
}

void CGeneralPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  m_Tree.Load(m_MenuItems);
  // Load has dropped any selection and ShowTree emits no signals, so the buttons' first state is
  // set by hand below.
  ShowTree();
  UpdateMoveButtons();
  UpdatePasteButton();
}

void CGeneralPage::ShowTree() {
  // Unblocked, the rebuild would call OnSelectionChanged and OnExpandedChanged, which would
  // overwrite the model's selection and flags while they are being shown.
  const QSignalBlocker quiet(m_TreeCtrl);
  DeleteAllItems(m_TreeCtrl);
  m_Items.clear();
  // The items under construction from "Menu" down to the node being shown.
  std::vector<QTreeWidgetItem*> path;
  std::vector<QTreeWidgetItem*> expanded;
  auto show = [&](const MenuTreeNode& node) {
    auto* item = path.empty() ? new QTreeWidgetItem(m_TreeCtrl) : new QTreeWidgetItem(path.back());
    item->setText(0, ToQString(node.label));
    item->setIcon(0, m_ImageList[m_Tree.IsRoot(&node) ? kMenuIcon : kItemIcon]);
    // NodeOf reads this address back. The cast only drops the const of the lambda's parameter; the
    // nodes belong to m_Tree.
    item->setData(0, Qt::UserRole, QVariant::fromValue(const_cast<void*>(static_cast<const void*>(&node))));
    m_Items[&node] = item;
    // path.size() is the node's depth, 0 for "Menu": nodes at depths 0 to 199 can be shown
    // expanded, one at depth 200 stays closed.
    const bool deepest = path.size() >= static_cast<size_t>(kDeepestExpandedShown);
    if (node.expanded && !node.children.empty() && !deepest) expanded.push_back(item);
    path.push_back(item);
    return true;
  };
  MenuTreeNode::Walk(*m_Tree.Root(), show, [&](const MenuTreeNode&) { path.pop_back(); });
  for (QTreeWidgetItem* item : expanded) item->setExpanded(true);
  m_TreeCtrl->clearSelection();
  if (MenuTreeNode* selected = m_Tree.Selected()) {
    // at() throws for a node that was not shown, so the model's selection must be null or lie in
    // its tree.
    QTreeWidgetItem* item = m_Items.at(selected);
    m_TreeCtrl->setCurrentItem(item);
    m_TreeCtrl->scrollToItem(item);
  }
}

MenuTreeNode* CGeneralPage::NodeOf(const QTreeWidgetItem* item) const {
  return item ? static_cast<MenuTreeNode*>(item->data(0, Qt::UserRole).value<void*>()) : nullptr;
}

void CGeneralPage::OnOK() {
  // ReadTree appends, so without this the old items would stay in front of the new ones.
  m_MenuItems.RemoveAll();
  m_Tree.ReadTree(m_Tree.Root(), m_MenuItems);
}

void CGeneralPage::OnHelp() { help_document::ShowHelpDocument(this); }

void CGeneralPage::OnAddItem() {
  CMenuItemDlg dialog(this);
  dialog.m_bNewItem = true;
  dialog.m_pSiteStructure = m_pSiteStructure;
  dialog.m_strText = m_Tree.MakeUniqueItemName();
  if (dialog.exec() != QDialog::Accepted) return;
  m_Tree.AddItem(dialog.ItemTexts());
  // The new item becomes a child of the selected one, so the selection and its siblings, and with
  // them the move buttons, stay as they were.
  ShowTree();
}

void CGeneralPage::OnEditItem() {
  if (!m_Tree.CanEdit()) return;
  CMenuItemDlg dialog(this);
  dialog.SetItem(m_Tree.Selected()->item);
  dialog.m_pSiteStructure = m_pSiteStructure;
  if (dialog.exec() != QDialog::Accepted) return;
  m_Tree.EditSelected(dialog.ItemTexts());
  ShowTree();
}

void CGeneralPage::OnDeleteItem() {
  if (!m_Tree.CanEdit()) return;
  m_Tree.DeleteSelected();
  ShowTree();
  UpdateMoveButtons();
}

void CGeneralPage::OnCopyItems() {
  CopyItemsToClipboard(m_Tree.CopyRecords());
  UpdatePasteButton();
}

void CGeneralPage::OnPasteItems() {
  CMenuBarItemArray records;
  try {
    if (!PasteItemsFromClipboard(records)) return;
  } catch (const ArchiveEndOfFile& error) {
    QMessageBox::warning(this, QStringLiteral("Spokewise"),
                         QStringLiteral("The menu items on the clipboard cannot be read (%1). Nothing was pasted.")
                             .arg(QString::fromStdString(error.what())));
    return;
  }
  // The records have been read in full by now, so a bad payload never gets here. They replace the
  // whole menu, and m_MenuItems takes the result at once instead of waiting for OnOK.
  m_Tree.ReplaceWith(records);
  m_MenuItems.RemoveAll();
  m_Tree.ReadTree(m_Tree.Root(), m_MenuItems);
  ShowTree();
  UpdateMoveButtons();
}

void CGeneralPage::Move(void (MenuItemTree::*move)()) {
  (m_Tree.*move)();
  ShowTree();
  // The move may have given the item other siblings or another parent, on which the buttons
  // depend.
  UpdateMoveButtons();
}

void CGeneralPage::OnSelectionChanged() {
  const QList<QTreeWidgetItem*> selected = m_TreeCtrl->selectedItems();
  // With no selection the model gets null, and a later Add puts its item directly under "Menu".
  m_Tree.Select(selected.isEmpty() ? nullptr : NodeOf(selected.front()));
  UpdateMoveButtons();
}

void CGeneralPage::OnExpandedChanged(QTreeWidgetItem* item, bool expanded) {
  if (m_Tree.SetExpanded(NodeOf(item), expanded)) return;
  // Only collapsing "Menu" is refused. The control has already changed by then, so it is turned
  // back, with signals blocked so that this is not reported as another change.
  const QSignalBlocker quiet(m_TreeCtrl);
  item->setExpanded(!expanded);
}

// A button that acts on the selected item is enabled only where there is one it can act on.
void CGeneralPage::UpdateMoveButtons() {
  m_EditButton->setEnabled(m_Tree.CanEdit());
  m_DeleteButton->setEnabled(m_Tree.CanEdit());
  m_MoveUpButton->setEnabled(m_Tree.CanMoveUp());
  m_MoveDownButton->setEnabled(m_Tree.CanMoveDown());
  m_MoveLeftButton->setEnabled(m_Tree.CanMoveLeft());
  m_MoveRightButton->setEnabled(m_Tree.CanMoveRight());
}

// OnPasteItems still checks what it reads, since the clipboard may change after this.
void CGeneralPage::UpdatePasteButton() { m_PasteButton->setEnabled(ClipboardOffersMenuItems()); }
