#pragma once

#include <span>
#include <vector>

#include "platform/Text.h"
#include "site/SiteNode.h"
#include "site/detail/Arena.h"
#include "site/detail/AttributeLayout.h"
#include "site/detail/NodePool.h"
#include "site/detail/Tag.h"

namespace site::detail {
class AttributeLayoutCache;
struct TagShape;
}  // namespace site::detail

// The parsed site structure: folders, pages and bookmarks as the host describes them.
class CSiteStructure {
 public:
  CSiteStructure() = default;
  virtual ~CSiteStructure() = default;
  // The root's children point back at the root by address.
  CSiteStructure(const CSiteStructure&) = delete;
  CSiteStructure& operator=(const CSiteStructure&) = delete;

  // Discards the old tree and builds a new one from `text` in one lenient forward pass: text
  // outside tags is ignored, declarations and comments are skipped, and a closing tag closes
  // whatever element is open, whatever its name. The first element becomes the root.
  void Parse(TextView text);

  // The first child of `node`, or null; remembers in `node` where GetNextChild goes on, so two
  // walks over the same node must not interleave.
  CSiteNode* GetFirstChild(CSiteNode* node);
  // The next child of `node`, or null after the last.
  CSiteNode* GetNextChild(CSiteNode* node);
  // The value of the attribute `name` of `node`, or an empty text when it has none.
  Text GetAttribute(const CSiteNode* node, const Text& name) const;

  CSiteNode m_Root;
  // While parsing, the node that receives new children.
  CSiteNode* m_pCurrent = &m_Root;

 private:
  // Where the parse adds to the tree, kept in registers while it goes.
  struct OpenPath;
  void Reset();
  // Adds the element of `tag`, with `attributes` as it writes them, of which `layouts` keeps those
  // that count, where `path` is open; all views into the text parsed.
  void AddTag(const site::detail::Tag& tag, site::detail::WrittenAttributes attributes,
              site::detail::AttributeLayoutCache& layouts, OpenPath& path);
  // Reads and stores the tag at `start`, just after its "<", of `shape`, which is storedAsRead,
  // in a text ending at `end`, where `path` is open: the ">" it ends at, or null, having done
  // nothing, for the general path to take it.
  const char16_t* ReadShaped(const site::detail::TagShape& shape, const char16_t* start, const char16_t* end,
                             OpenPath& path);

  // The attributes kept of `attributes`, of `tag`, in order of name: as its shape keeps them,
  // else as the layout `layouts` has, which the shape keeps from then on.
  std::span<const site::detail::AttributeLayout::Kept> LayoutOf(const site::detail::Tag& tag,
                                                                site::detail::WrittenAttributes attributes,
                                                                site::detail::AttributeLayoutCache& layouts);

  // While parsing, the last child of m_pCurrent, which a new one follows.
  CSiteNode* m_pLastChild = nullptr;
  site::detail::NodePool m_nodes;
  site::detail::Arena m_arena;
};
