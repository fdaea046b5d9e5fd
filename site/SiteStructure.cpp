#include "site/SiteStructure.h"

#include "site/detail/AttributeLayoutCache.h"
#include "site/detail/AttributeStorage.h"
#include "site/detail/ShapedTagStore.h"
#include "site/detail/TagReader.h"
#include "site/detail/TagShapeCache.h"

using site::detail::AttributeLayout;
using site::detail::AttributeLayoutCache;
using site::detail::ShapedTag;
using site::detail::Tag;
using site::detail::TagKind;
using site::detail::TagShape;
using site::detail::WrittenAttributes;

void CSiteStructure::Reset() {
  m_Root.Clear();
  m_nodes.Reuse();
  m_arena.Reuse();
  m_pCurrent = &m_Root;
  m_pLastChild = nullptr;
}

// Where the parse adds to the tree: the node that receives new children and its last child so
// far. A local of Parse, so that the compiler can keep it in registers, which the members of the
// document, written for every tag, are not.
struct CSiteStructure::OpenPath {
  CSiteNode* current;
  CSiteNode* lastChild;

  // A new node from `nodes` below the current one, after its last child.
  [[gnu::always_inline]] CSiteNode& Append(site::detail::NodePool& nodes) {
    CSiteNode& node = nodes.New();
    node.m_pParent = current;
    current->m_Children.Append(&node, lastChild);
    return node;
  }

  // Makes `node`, of a tag of `kind` that opens it, current; a self-closing tag closes it again.
  [[gnu::always_inline]] void Enter(CSiteNode& node, TagKind kind) {
    current = &node;
    lastChild = nullptr;
    if (kind == TagKind::SelfClosing) Close();
  }

  // Closes the current node, unless it is the root: the element closed is the last child of the
  // one that is current again.
  [[gnu::always_inline]] void Close() {
    if (current->m_pParent) {
      lastChild = current;
      current = current->m_pParent;
    }
  }
};

// Inlined into the loop of Parse, its one caller: a call for every tag costs more than most of
// its work.
[[gnu::always_inline]] inline void CSiteStructure::AddTag(const Tag& tag, WrittenAttributes attributes,
                                                          AttributeLayoutCache& layouts, OpenPath& path) {
  if (tag.kind == TagKind::Ignored) return;
  if (tag.kind == TagKind::Closing) return path.Close();
  // Until the root has a name nothing has been opened below it: the tag names the root, and
  // what an earlier nameless tag gave it goes.
  CSiteNode* node = &m_Root;
  if (m_Root.m_strName.empty()) {
    m_arena.Reuse();
    layouts.Forget();
  } else {
    node = &path.Append(m_nodes);
  }
  site::detail::StoreTag(tag, attributes, LayoutOf(tag, attributes, layouts), m_arena, *node);
  path.Enter(*node, tag.kind);
}

[[gnu::always_inline]] inline const char16_t* CSiteStructure::ReadShaped(const TagShape& shape, const char16_t* start,
                                                                         const char16_t* end, OpenPath& path) {
  if (shape.kind == TagKind::Closing) {
    const char16_t* stop = site::detail::ReadShapedClosing(shape, start, end);
    if (stop) path.Close();
    return stop;
  }
  // No test of whether the tag names the root: a shape has its layout, and so is stored as read,
  // only once the root has its name (LayoutOf).
  const ShapedTag stored = site::detail::StoreShapedTag(shape, start, end, m_arena);
  if (!stored.stop) return nullptr;
  CSiteNode& node = path.Append(m_nodes);
  node.m_strName = SiteName(stored.name, shape.name.size);
  // Written with no test of whether the tag has values: those of a tag without are an empty view.
  node.m_Attributes = SiteAttributes(std::span<const SiteAttribute>(stored.pairs, shape.keptCount));
  path.Enter(node, shape.kind);
  return stored.stop;
}

[[gnu::always_inline]] inline std::span<const AttributeLayout::Kept> CSiteStructure::LayoutOf(
    const Tag& tag, WrittenAttributes attributes, AttributeLayoutCache& layouts) {
  TagShape* shape = tag.shape;
  if (shape && shape->HasLayout()) return shape->Kept();
  const AttributeLayout& layout = layouts.Of(attributes, m_arena);
  // Until the root has a name the storage of the names may be reused.
  if (shape && !m_Root.m_strName.empty()) shape->Keep(layout);
  return layout.KeptAttributes();
}

void CSiteStructure::Parse(TextView text) {
  Reset();
  AttributeLayoutCache layouts(text);
  site::detail::TagReader reader(text);
  const char16_t* const end = text.data() + text.size();
  OpenPath path{m_pCurrent, m_pLastChild};
  reader.ReadAll(
      [&](const Tag& tag, WrittenAttributes attributes)
          __attribute__((always_inline)) { AddTag(tag, attributes, layouts, path); },
      [&](const TagShape& shape, const char16_t* start)
          __attribute__((always_inline)) { return ReadShaped(shape, start, end, path); });
  m_pCurrent = path.current;
  m_pLastChild = path.lastChild;
  m_nodes.FreeUnused();
  m_arena.FreeUnused();
}

CSiteNode* CSiteStructure::GetFirstChild(CSiteNode* node) {
  if (!node) return nullptr;
  node->m_posNext = node->m_Children.First();
  return GetNextChild(node);
}

CSiteNode* CSiteStructure::GetNextChild(CSiteNode* node) {
  CSiteNode* child = node ? node->m_posNext : nullptr;
  if (child) node->m_posNext = child->m_pNextSibling;
  return child;
}

Text CSiteStructure::GetAttribute(const CSiteNode* node, const Text& name) const {
  const TextView* value = node ? node->m_Attributes.Find(name) : nullptr;
  return value ? Text(*value) : Text();
}
