/*
 * Frees a menu subtree without recursion and finds a node's neighbours by searching its parent's
 * child list.
 */
#include "ui/sheet/MenuTreeNode.h"

#include <algorithm>

MenuTreeNode::~MenuTreeNode() {
  // Each node's children are dropped once they have none of their own left.
  auto dropChildren = [](MenuTreeNode& node) { node.children.clear(); };
  // Children are destroyed already childless, so their own destructors stop at this test.
  if (!children.empty())
    Walk(
        *this, [](MenuTreeNode&) { return true; }, dropChildren);
}

// Linear search by address; -1 without a parent.
int MenuTreeNode::IndexInParent() const {
  if (!parent) return -1;
  const auto& siblings = parent->children;
  auto found = std::find_if(siblings.begin(), siblings.end(), [this](const auto& each) { return each.get() == this; });
  return static_cast<int>(found - siblings.begin());
}

MenuTreeNode* MenuTreeNode::PreviousSibling() const {
  const int index = IndexInParent();
  return index > 0 ? parent->children[static_cast<size_t>(index) - 1].get() : nullptr;
}

MenuTreeNode* MenuTreeNode::NextSibling() const {
  const int index = IndexInParent();
  // Testing for -1 first keeps the cast from wrapping and `parent` from being null.
  if (index < 0 || static_cast<size_t>(index) + 1 >= parent->children.size()) return nullptr;
  return parent->children[static_cast<size_t>(index) + 1].get();
}
