/*
 * Keeps a menu as an editable tree of nodes and converts it from and to nested item arrays. Each
 * node owns its children, and the raw parent pointers must match those child lists, since sibling
 * lookup, Detach and the moves depend on both. root_ is not an item: its children are the
 * top-level entries, and it can be neither edited, moved nor collapsed. The editing calls act on
 * selected_, which points into the tree without owning, so code that destroys nodes must also
 * reset it.
 */
#include "platform/TextFormat.h"
#include "ui/MenuItemTree.h"

#include <algorithm>
#include <unordered_set>
#include <utility>


namespace {

using NodeList = std::vector<std::unique_ptr<MenuTreeNode>>;

// Visits every node below `top` in pre-order until `visit` returns false.
template <typename Node, typename Visit>
void VisitBelow(Node* top, Visit&& visit) {
  // Children go onto the stack in reverse so that the first is popped first. For A, holding A1,
  // and its sibling B, the order is A, A1, B. The visitor must not remove nodes, as the stack
  // holds raw pointers.
  std::vector<Node*> pending;
  for (auto it = top->children.rbegin(); it != top->children.rend(); ++it) pending.push_back(it->get());
  while (!pending.empty()) {
    Node* node = pending.back();
    pending.pop_back();
    if (!visit(*node)) return;
    for (auto it = node->children.rbegin(); it != node->children.rend(); ++it) pending.push_back(it->get());
  }
}

bool IsInSubtreeOf(const MenuTreeNode* candidate, const MenuTreeNode* top) {
  for (; candidate; candidate = candidate->parent)
    if (candidate == top) return true;
  return false;
}

// Takes the node with its subtree out of the tree and hands over ownership; dropping the result
// deletes them all. The node must have a parent, so the root must not be passed.
std::unique_ptr<MenuTreeNode> Detach(MenuTreeNode* node) {
  NodeList& siblings = node->parent->children;
  const auto at = siblings.begin() + node->IndexInParent();
  std::unique_ptr<MenuTreeNode> taken = std::move(*at);
  siblings.erase(at);
  taken->parent = nullptr;
  return taken;
}

}  // namespace

MenuTreeNode::~MenuTreeNode() {
  // Descendants are gathered in one list and destroyed one at a time, so a deeply nested menu
  // doesn't make destructors call each other to the same depth.
  NodeList pending = std::move(children);
  while (!pending.empty()) {
    std::unique_ptr<MenuTreeNode> last = std::move(pending.back());
    pending.pop_back();
    for (auto& child : last->children) pending.push_back(std::move(child));
    // The moved-from pointers are null but still in the list; left there, the destructor of last
    // would take them over and dereference them.
    last->children.clear();
  }
}

int MenuTreeNode::IndexInParent() const {
  if (!parent) return -1;
  const NodeList& siblings = parent->children;
  auto found = std::find_if(siblings.begin(), siblings.end(), [this](const auto& each) { return each.get() == this; });
  return static_cast<int>(found - siblings.begin());
}

MenuTreeNode* MenuTreeNode::PreviousSibling() const {
  const int index = IndexInParent();
  return index > 0 ? parent->children[static_cast<size_t>(index) - 1].get() : nullptr;
}

MenuTreeNode* MenuTreeNode::NextSibling() const {
  const int index = IndexInParent();
  // The negative index must be tested first, as it means there is no parent to read.
  if (index < 0 || static_cast<size_t>(index) + 1 >= parent->children.size()) return nullptr;
  return parent->children[static_cast<size_t>(index) + 1].get();
}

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
  struct Pending {
    MenuTreeNode* parent;
    const CMenuItem* item;
  };
  MenuTreeNode* first = nullptr;
  std::vector<Pending> pending{{parent, &item}};
  while (!pending.empty()) {
    auto [under, source] = pending.back();
    pending.pop_back();
    auto node = std::make_unique<MenuTreeNode>();
    node->label = source->m_strText;
    CopyItemTexts(node->item, *source);
    node->expanded = source->m_bExpanded != 0;
    node->parent = under;
    MenuTreeNode* inserted = node.get();
    under->children.push_back(std::move(node));
    if (!first) first = inserted;
    const auto& subItems = source->m_SubItems;
    // Pushed last to first, so that sub-items are popped, and appended to their parent, in their
    // own order.
    for (int i = subItems.GetSize() - 1; i >= 0; --i) pending.push_back({inserted, &subItems[i]});
  }
  return first;
}

// Appends to what target already holds: with 2 items there and 3 children to write, the list grows
// to 5, first is 2 and the children fill 2, 3 and 4.
void MenuItemTree::ReadTree(const MenuTreeNode* parent, CMenuItemArray& target) const {
  // Each list is sized once to its node's children and filled in place, depth first; a list
  // being filled never grows while the lists below it are.
  struct Frame {
    const MenuTreeNode* node;
    CMenuItemArray* into;
    int first;
    size_t next;
  };
  auto frameFor = [](const MenuTreeNode* node, CMenuItemArray& into) {
    const int first = into.GetSize();
    into.SetSize(first + static_cast<int>(node->children.size()));
    return Frame{node, &into, first, 0};
  };
  std::vector<Frame> stack{frameFor(parent, target)};
  while (!stack.empty()) {
    Frame& frame = stack.back();
    if (frame.next == frame.node->children.size()) {
      stack.pop_back();
      continue;
    }
    const MenuTreeNode& child = *frame.node->children[frame.next];
    // next must advance before the push_back below, which may move the stack's storage and leave
    // frame dangling.
    CMenuItem& item = (*frame.into)[frame.first + static_cast<int>(frame.next++)];
    CopyItemTexts(item, child.item);
    item.m_bExpanded = child.expanded && !child.children.empty() ? 1 : 0;
    stack.push_back(frameFor(&child, item.m_SubItems));
  }
}

// Names are compared in lower case over the whole tree: with "item1" and "Item3" present the
// result is "Item2".
Text MenuItemTree::MakeUniqueItemName() const {
  std::unordered_set<Text> taken;
  VisitBelow(&root_, [&](const MenuTreeNode& node) { return taken.insert(text::ToLowerCopy(node.label)), true; });
  for (int n = 1;; ++n) {
    Text candidate = u"Item" + IntToString(n);
    if (!taken.count(text::ToLowerCopy(candidate))) return candidate;
  }
}

bool MenuItemTree::ItemNameExists(TextView text, const MenuTreeNode* node) const {
  bool found = false;
  VisitBelow(node, [&](const MenuTreeNode& each) { return !(found = text::EqualsNoCase(each.label, text)); });
  return found;
}

MenuTreeNode* MenuItemTree::MoveItem(MenuTreeNode* node, MenuTreeNode* newParent, Anchor anchor) {
  if (!node || !newParent) return nullptr;
  if (node == newParent) return node;
  // Hanging a node below itself would cut its subtree off from the tree. As every node lies below
  // the root, this also keeps the root from reaching Detach.
  if (IsInSubtreeOf(newParent, node)) return nullptr;
  // The anchor's place is taken once the node has left its own, which may be among them.
  std::unique_ptr<MenuTreeNode> moved = Detach(node);
  NodeList& siblings = newParent->children;
  size_t at = anchor.last ? siblings.size() : 0;
  // The anchor must be a child of newParent. Moving A behind B in A, B, C: once A is out, B has
  // index 0, so A goes to 1 and gives B, A, C.
  if (anchor.after) at = static_cast<size_t>(anchor.after->IndexInParent()) + 1;
  moved->parent = newParent;
  moved->expanded = false;
  VisitBelow(moved.get(), [](MenuTreeNode& each) { return each.expanded = false, true; });
  return siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), std::move(moved))->get();
}

MenuTreeNode* MenuItemTree::AddItem(const CMenuItem& texts) {
  MenuTreeNode* parent = selected_ ? selected_ : &root_;
  CMenuItem item;
  CopyItemTexts(item, texts);
  item.m_strTitle = texts.m_strText;
  MenuTreeNode* added = InsertItemNode(parent, item);
  added->expanded = false;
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
  // The next selection is looked up while the node is still in its list: the following sibling,
  // else the preceding one, else the parent, which may be the root.
  MenuTreeNode* next = selected_->NextSibling();
  if (!next) next = selected_->PreviousSibling();
  if (!next) next = selected_->parent;
  Detach(selected_);
  selected_ = next;
}

bool MenuItemTree::CanMoveUp() const { return !selected_ || (selected_ != &root_ && selected_->PreviousSibling()); }

bool MenuItemTree::CanMoveDown() const { return selected_ && selected_ != &root_ && selected_->NextSibling(); }

void MenuItemTree::MoveUp() {
  if (!selected_ || selected_ == &root_) return;
  MenuTreeNode* previous = selected_->PreviousSibling();
  if (!previous) return;
  MenuTreeNode* beforePrevious = previous->PreviousSibling();
  // An anchor can't say "before", so the node goes after the sibling two places up: moving C in A,
  // B, C places it after A and gives A, C, B.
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
  MenuTreeNode* previous = selected_->PreviousSibling();
  if (MenuTreeNode* moved = MoveItem(selected_, previous, Anchor::Last())) selected_ = moved;
  // MoveItem leaves the new parent's flag alone, so it is opened here to keep the moved item in
  // view.
  previous->expanded = true;
}

bool MenuItemTree::SetExpanded(MenuTreeNode* node, bool expanded) {
  if (node == &root_ && !expanded) return false;
  node->expanded = expanded;
  return true;
}

// Copies the top-level nodes only; what lies below them is left out.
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
    InsertItemNode(&root_, item);
  }
  root_.expanded = true;
}
