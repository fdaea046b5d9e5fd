/*
 * Holds the menu as nodes owned by their parents, with root_ at the top and selected_ pointing at
 * one of them or null. Load and ReplaceWith rebuild the tree from lists, the edits act on the
 * selected node, and ReadTree and CopyRecords turn nodes back into items. Reordering goes through
 * MoveItem, which hands on a node's ownership without copying it, so pointers to moved nodes stay
 * valid; deleting or rebuilding frees nodes and resets the selection. Nested items are followed
 * with Walk and explicit stacks, not by recursion in these methods.
 */
#include "ui/sheet/MenuItemTree.h"

#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/TextFormat.h"

namespace {

bool IsInSubtreeOf(const MenuTreeNode* candidate, const MenuTreeNode* top) {
  for (; candidate; candidate = candidate->parent)
    if (candidate == top) return true;
  return false;
}

// The node must have a parent, which rules out root_. The caller owns the result; dropping it
// destroys the whole subtree.
std::unique_ptr<MenuTreeNode> Detach(MenuTreeNode* node) {
  auto& siblings = node->parent->children;
  const auto at = siblings.begin() + node->IndexInParent();
  std::unique_ptr<MenuTreeNode> taken = std::move(*at);
  siblings.erase(at);
  taken->parent = nullptr;
  return taken;
}

// A new last child of `parent` for `item`: its texts and flag, not its sub-items.
MenuTreeNode* AppendNode(MenuTreeNode& parent, const CMenuItem& item) {
  auto node = std::make_unique<MenuTreeNode>();
  node->label = item.m_strText;
  node->expanded = item.m_bExpanded != 0;
  CopyItemTexts(node->item, item);
  node->item.m_bExpanded = item.m_bExpanded;
  node->parent = &parent;
  return parent.children.emplace_back(std::move(node)).get();
}

}  // namespace

MenuItemTree::MenuItemTree() {
  root_.label = kRootLabel;
  root_.expanded = true;
}

void MenuItemTree::Clear() {
  root_.children.clear();
  selected_ = nullptr;
}

void MenuItemTree::Load(const CMenuItemArray& items) {
  Clear();
  for (const CMenuItem& item : items) InsertItemNode(&root_, item);
  root_.expanded = true;
}

MenuTreeNode* MenuItemTree::InsertItemNode(MenuTreeNode* parent, const CMenuItem& item) {
  MenuTreeNode* inserted = AppendNode(*parent, item);
  // Each node, as the walk enters it, gets a child for each sub-item of the item it shows. The
  // items shown wait here, the next node's last, as the walk enters the children in order.
  std::vector<const CMenuItem*> shown{&item};
  MenuTreeNode::Walk(*inserted, [&](MenuTreeNode& node) {
    const CMenuItemArray& subItems = shown.back()->m_SubItems;
    shown.pop_back();
    for (const CMenuItem& subItem : subItems) AppendNode(node, subItem);
    // For sub-items A and B, B is pushed first so that A is on top when the walk enters A's node.
    // A's own sub-items then lie above B and are used up before the walk reaches B.
    for (int i = subItems.GetSize() - 1; i >= 0; --i) shown.push_back(&subItems[i]);
    return true;
  });
  return inserted;
}

void MenuItemTree::ReadTree(const MenuTreeNode* parent, CMenuItemArray& target) const {
  // Each list is sized once to its node's children and filled in place, depth first; a list
  // being filled never grows while the lists below it are.
  struct Filling {
    CMenuItemArray* list;
    int next;
  };
  std::vector<Filling> filling;
  auto enter = [&](const MenuTreeNode& node) {
    CMenuItemArray* children = &target;
    if (&node != parent) {
      CMenuItem& item = (*filling.back().list)[filling.back().next++];
      CopyItemTexts(item, node.item);
      // A node without children is stored as collapsed even when its flag is set.
      item.m_bExpanded = node.expanded && !node.children.empty() ? 1 : 0;
      children = &item.m_SubItems;
    }
    // Items already in the target are kept: with 2 there and 3 children, the list grows to 5 and
    // filling starts at index 2.
    const int first = children->GetSize();
    children->SetSize(first + static_cast<int>(node.children.size()));
    filling.push_back({children, first});
    return true;
  };
  MenuTreeNode::Walk(*parent, enter, [&](const MenuTreeNode&) { filling.pop_back(); });
}

Text MenuItemTree::MakeUniqueItemName() const {
  std::unordered_set<Text> taken;
  MenuTreeNode::Walk(root_, [&](const MenuTreeNode& node) {
    if (&node != &root_) taken.insert(text::ToLowerCopy(node.label));
    return true;
  });
  for (int n = 1;; ++n) {
    // With "item1" and "Item3" in the tree the result is "Item2", as case is ignored.
    Text candidate = u"Item" + IntToString(n);
    if (!taken.count(text::ToLowerCopy(candidate))) return candidate;
  }
}

bool MenuItemTree::ItemNameExists(TextView text, const MenuTreeNode* node) const {
  auto differs = [&](const MenuTreeNode& each) { return &each == node || !text::EqualsNoCase(each.label, text); };
  // Walk returns false when a match stopped it. The node itself is not compared, only what lies
  // below it.
  return !MenuTreeNode::Walk(*node, differs);
}

MenuTreeNode* MenuItemTree::MoveItem(MenuTreeNode* node, MenuTreeNode* newParent, Anchor anchor) {
  if (!node || !newParent) return nullptr;
  if (node == newParent) return node;
  // A node placed below itself would be cut off from the root.
  if (IsInSubtreeOf(newParent, node)) return nullptr;
  // The anchor's place is taken once the node has left its own, which may be among them.
  std::unique_ptr<MenuTreeNode> moved = Detach(node);
  auto& siblings = newParent->children;
  size_t at = anchor.last ? siblings.size() : 0;
  // Moving A of A, B, C after C: with A gone, C has index 1 and A goes in at 2, giving B, C, A.
  // The index from before would be one too high.
  if (anchor.after) at = static_cast<size_t>(anchor.after->IndexInParent()) + 1;
  moved->parent = newParent;
  MenuTreeNode::Walk(*moved, [](MenuTreeNode& each) { return each.expanded = false, true; });
  return siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), std::move(moved))->get();
}

MenuTreeNode* MenuItemTree::AddItem(const CMenuItem& texts) {
  MenuTreeNode* parent = selected_ ? selected_ : &root_;
  CMenuItem item;
  CopyItemTexts(item, texts);
  item.m_strTitle = texts.m_strText;
  MenuTreeNode* added = InsertItemNode(parent, item);
  added->expanded = false;
  // Opened so that the new item can be seen; the selection does not move to it.
  parent->expanded = true;
  return added;
}

bool MenuItemTree::CanEdit() const { return selected_ && selected_ != &root_; }

void MenuItemTree::EditSelected(const CMenuItem& texts) {
  if (!CanEdit()) return;
  CopyItemTexts(selected_->item, texts);
  selected_->item.m_strTitle = texts.m_strText;
  selected_->label = texts.m_strText;
}

void MenuItemTree::DeleteSelected() {
  if (!CanEdit()) return;
  // Chosen before the node goes, while its neighbours can still be found. Deleting B of A, B, C
  // selects C, deleting C selects B, and an only child gives its parent.
  MenuTreeNode* next = selected_->NextSibling();
  if (!next) next = selected_->PreviousSibling();
  if (!next) next = selected_->parent;
  Detach(selected_);
  selected_ = next;
}

bool MenuItemTree::CanMoveUp() const { return CanEdit() && selected_->PreviousSibling(); }

bool MenuItemTree::CanMoveDown() const { return selected_ && selected_ != &root_ && selected_->NextSibling(); }

void MenuItemTree::MoveUp() {
  if (!selected_ || selected_ == &root_) return;
  MenuTreeNode* previous = selected_->PreviousSibling();
  if (!previous) return;
  MenuTreeNode* beforePrevious = previous->PreviousSibling();
  // Moving C up in A, B, C anchors it after A, giving A, C, B; moving B up finds nothing before A,
  // so B becomes first.
  const Anchor anchor = beforePrevious ? Anchor::After(beforePrevious) : Anchor::First();
  if (MenuTreeNode* moved = MoveItem(selected_, selected_->parent, anchor)) selected_ = moved;
}

void MenuItemTree::MoveDown() {
  if (!CanMoveDown()) return;
  MenuTreeNode* next = selected_->NextSibling();
  if (MenuTreeNode* moved = MoveItem(selected_, next->parent, Anchor::After(next))) selected_ = moved;
}

bool MenuItemTree::CanMoveLeft() const { return CanEdit() && selected_->parent != &root_; }

bool MenuItemTree::CanMoveRight() const { return CanEdit() && selected_->PreviousSibling(); }

void MenuItemTree::MoveLeft() {
  if (!CanMoveLeft()) return;
  MenuTreeNode* parent = selected_->parent;
  if (MenuTreeNode* moved = MoveItem(selected_, parent->parent, Anchor::After(parent))) selected_ = moved;
}

void MenuItemTree::MoveRight() {
  if (!CanMoveRight()) return;
  // Read before the move, which gives the selected node other siblings.
  MenuTreeNode* previous = selected_->PreviousSibling();
  if (MenuTreeNode* moved = MoveItem(selected_, previous, Anchor::Last())) selected_ = moved;
  previous->expanded = true;
}

bool MenuItemTree::SetExpanded(MenuTreeNode* node, bool expanded) {
  // False tells the page to expand "Menu" again.
  if (node == &root_ && !expanded) return false;
  node->expanded = expanded;
  return true;
}

CMenuBarItemArray MenuItemTree::CopyRecords() const {
  CMenuBarItemArray records;
  records.SetSize(static_cast<int>(root_.children.size()));
  for (int i = 0; i < records.GetSize(); ++i) CopyItemTexts(records[i], root_.children[static_cast<size_t>(i)]->item);
  return records;
}

void MenuItemTree::ReplaceWith(const CMenuBarItemArray& records) {
  Clear();
  for (const CMenuBarItem& record : records) {
    CMenuItem item;
    CopyItemTexts(item, record);
    // The fresh item has no sub-items, so each record arrives as a leaf directly under root_.
    InsertItemNode(&root_, item);
  }
  root_.expanded = true;
}
