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

[[gnu::always_inline]] inline CSiteNode& CSiteStructure::AppendNode() {
  CSiteNode& node = m_nodes.New();
  node.m_pParent = m_pCurrent;
  m_pCurrent->m_Children.Append(&node, m_pLastChild);
  return node;
}

[[gnu::always_inline]] inline void CSiteStructure::Enter(CSiteNode& node, TagKind kind) {
  m_pCurrent = &node;
  m_pLastChild = nullptr;
  if (kind == TagKind::SelfClosing) Close();
}

[[gnu::always_inline]] inline void CSiteStructure::Close() {
  // The element closed is the last child of the one that is current again.
  if (m_pCurrent->m_pParent) {
    m_pLastChild = m_pCurrent;
    m_pCurrent = m_pCurrent->m_pParent;
  }
}

// Inlined into the loop of Parse, its one caller: a call for every tag costs more than most of
// its work.
[[gnu::always_inline]] inline void CSiteStructure::AddTag(const Tag& tag, WrittenAttributes attributes,
                                                          AttributeLayoutCache& layouts) {
  if (tag.kind == TagKind::Ignored) return;
  if (tag.kind == TagKind::Closing) return Close();
  // Until the root has a name nothing has been opened below it: the tag names the root, and
  // what an earlier nameless tag gave it goes.
  CSiteNode* node = &m_Root;
  if (m_Root.m_strName.empty()) {
    m_arena.Reuse();
    layouts.Forget();
  } else {
    node = &AppendNode();
  }
  site::detail::StoreTag(tag, attributes, LayoutOf(tag, attributes, layouts), m_arena, *node);
  Enter(*node, tag.kind);
}

[[gnu::always_inline]] inline const char16_t* CSiteStructure::ReadShaped(const TagShape& shape, const char16_t* start,
                                                                         const char16_t* end) {
  if (shape.kind == TagKind::Closing) {
    const char16_t* stop = site::detail::ReadShapedClosing(shape, start, end);
    if (stop) Close();
    return stop;
  }
  // The tag that names the root goes the general way, which starts the storage afresh.
  if (m_Root.m_strName.empty()) return nullptr;
  const ShapedTag stored = site::detail::StoreShapedTag(shape, start, end, m_arena);
  if (!stored.stop) return nullptr;
  CSiteNode& node = AppendNode();
  node.m_strName = SiteName(stored.name, shape.name.size);
  if (shape.keptCount != 0) node.m_Attributes = SiteAttributes(std::span<const SiteAttribute>(stored.pairs, shape.keptCount));
  Enter(node, shape.kind);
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
  reader.ReadAll(
      [&](const Tag& tag, WrittenAttributes attributes) __attribute__((always_inline)) { AddTag(tag, attributes, layouts); },
      [&](const TagShape& shape, const char16_t* start)
          __attribute__((always_inline)) { return ReadShaped(shape, start, end); });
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
