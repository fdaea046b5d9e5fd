#pragma once

#include <concepts>
#include <cstddef>
#include <iterator>
#include <type_traits>

#include "platform/Text.h"
#include "site/SiteAttributes.h"
#include "site/SiteName.h"

class CSiteNode;

// The children of a site node in text order, linked through the children themselves, so that
// appending one costs no allocation.
class SiteChildren {
 public:
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = CSiteNode*;
    using difference_type = std::ptrdiff_t;
    using pointer = CSiteNode* const*;
    using reference = CSiteNode* const&;

    Iterator() = default;
    explicit Iterator(CSiteNode* node) : node_(node) {}
    CSiteNode* const& operator*() const { return node_; }
    Iterator& operator++();
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator&) const = default;

   private:
    CSiteNode* node_ = nullptr;
  };

  // Links `child` in after `last`, the last child so far, or as the first when there is none:
  // the children keep no pointer to their end, which only the parser needs.
  void Append(CSiteNode* child, CSiteNode* last);

  CSiteNode* First() const { return first_; }
  // Found by walking the children.
  CSiteNode* Last() const;
  // Counted by walking them: a node spends no room on a number the parser never needs.
  size_t size() const { return static_cast<size_t>(std::distance(begin(), end())); }
  bool empty() const { return first_ == nullptr; }
  Iterator begin() const { return Iterator(first_); }
  Iterator end() const { return Iterator(); }

 private:
  CSiteNode* first_ = nullptr;
};

// One element of the host's site structure text. The document that parsed it owns it; it stays
// valid until that document parses again or goes away.
class CSiteNode {
 public:
  CSiteNode() = default;
  // Nodes are linked by address: never copied or moved.
  CSiteNode(const CSiteNode&) = delete;
  CSiteNode& operator=(const CSiteNode&) = delete;

  // Back to a node without name, children, attributes or links.
  void Clear();

  // The tag name as written, case kept; in the storage of the document, like the attributes.
  SiteName m_strName;
  SiteChildren m_Children;
  SiteAttributes m_Attributes;
  // The enclosing element; null for the root.
  CSiteNode* m_pParent = nullptr;
  // The child GetNextChild hands out next.
  CSiteNode* m_posNext = nullptr;
  // The next child of the same parent.
  CSiteNode* m_pNextSibling = nullptr;
};

inline void CSiteNode::Clear() {
  m_strName = SiteName();
  m_Children = SiteChildren();
  m_Attributes = SiteAttributes();
  m_pParent = nullptr;
  m_posNext = nullptr;
  m_pNextSibling = nullptr;
}

inline SiteChildren::Iterator& SiteChildren::Iterator::operator++() {
  node_ = node_->m_pNextSibling;
  return *this;
}

inline void SiteChildren::Append(CSiteNode* child, CSiteNode* last) { (last ? last->m_pNextSibling : first_) = child; }

inline CSiteNode* SiteChildren::Last() const {
  CSiteNode* last = first_;
  while (last && last->m_pNextSibling) last = last->m_pNextSibling;
  return last;
}

// What a visit of VisitSitePreorder asks of the walk next.
enum class SiteWalk {
  // On to the node's children, then on after them.
  IntoChildren,
  // On after the node, leaving its descendants unvisited.
  SkipChildren,
  // No further visit.
  Stop,
};

namespace site::detail {

// What `visit` asks after visiting `node` at `depth`; one that returns nothing asks for the
// children.
template <typename Node, typename Visit>
SiteWalk VisitOne(Visit& visit, Node& node, int depth) {
  if constexpr (std::is_void_v<std::invoke_result_t<Visit&, Node&, int>>) {
    visit(node, depth);
    return SiteWalk::IntoChildren;
  } else {
    return visit(node, depth);
  }
}

}  // namespace site::detail

// Visits `root` and its descendants in depth-first pre-order, each as `visit(node, depth)`, the
// root's depth 0. `visit` returns nothing, to visit every node, or a SiteWalk. The walk follows
// the links the nodes hold (first child, next sibling, parent), so that it needs no recursion
// and no storage however deep or wide the tree is; it never leaves the subtree of `root`. `Node`
// is CSiteNode, to change what nodes hold along the way, or const CSiteNode.
template <typename Node, typename Visit>
requires std::same_as<std::remove_const_t<Node>, CSiteNode>
void VisitSitePreorder(Node& root, Visit&& visit) {
  Node* node = &root;
  int depth = 0;
  for (;;) {
    const SiteWalk next = site::detail::VisitOne(visit, *node, depth);
    if (next == SiteWalk::Stop) return;
    if (next == SiteWalk::IntoChildren && !node->m_Children.empty()) {
      node = node->m_Children.First();
      ++depth;
      continue;
    }
    // Up to the nearest node, this one or an ancestor below `root`, that has a next sibling.
    while (node != &root && !node->m_pNextSibling) {
      node = node->m_pParent;
      --depth;
    }
    if (node == &root) return;
    node = node->m_pNextSibling;
  }
}
