#pragma once

#include <memory>
#include <vector>

#include "element/MenuItem.h"
#include "platform/Text.h"

// One node of the General page's tree. Every node but "Menu" carries its item's five texts in
// `item`, whose own sub-items stay empty: below "Menu" the hierarchy is the tree's, and the
// expanded flag is the node's.
struct MenuTreeNode {
  MenuTreeNode() = default;
  MenuTreeNode(const MenuTreeNode&) = delete;
  MenuTreeNode& operator=(const MenuTreeNode&) = delete;
  // Releases the subtree one node at a time, so a tree of any depth goes without recursion.
  ~MenuTreeNode();

  int IndexInParent() const;
  MenuTreeNode* PreviousSibling() const;
  MenuTreeNode* NextSibling() const;

  // The one walk of a subtree, depth first and without recursion, so a tree of any depth is
  // safe: `enter(node)` for `top` and every node below it, parents before children and siblings
  // in order, then `leave(node)` once all the node's children have been left. A node's children
  // are read when its `enter` returns, so `enter` may give the node children; neither call may
  // change anything else of the tree, but `leave` may drop the node's children. `enter`
  // returning false ends the walk at once. Returns whether the walk went to its end.
  template <typename Node, typename Enter, typename Leave>
  static bool Walk(Node& top, Enter&& enter, Leave&& leave);
  // The same walk with nothing to do on leaving a node.
  template <typename Node, typename Enter>
  static bool Walk(Node& top, Enter&& enter) {
    return Walk(top, enter, [](Node&) {});
  }

  Text label;
  CMenuItem item;
  bool expanded = false;
  MenuTreeNode* parent = nullptr;
  std::vector<std::unique_ptr<MenuTreeNode>> children;
};

template <typename Node, typename Enter, typename Leave>
bool MenuTreeNode::Walk(Node& top, Enter&& enter, Leave&& leave) {
  struct Entered {
    Node* node;
    size_t nextChild;
  };
  if (!enter(top)) return false;
  std::vector<Entered> path{{&top, 0}};
  while (!path.empty()) {
    Entered& last = path.back();
    if (last.nextChild == last.node->children.size()) {
      Node& done = *last.node;
      path.pop_back();
      leave(done);
      continue;
    }
    Node& child = *last.node->children[last.nextChild++];
    if (!enter(child)) return false;
    path.push_back({&child, 0});
  }
  return true;
}
