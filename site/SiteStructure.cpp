#include "site/SiteStructure.h"

#include "site/SiteLayouts.h"
#include "site/SiteMarks.h"
#include "site/SiteTags.h"

void CSiteStructure::Parse(TextView text) {
  Reset();
  // Reused from tag to tag: views into `text`, copied into each node.
  std::vector<WrittenAttribute> attributes;
  SiteLayouts layouts;
  SiteMarks marks(text);
  const char16_t* const end = marks.End();
  for (const char16_t* bracket = marks.Next<SiteMarks::kBrackets>(text.data()); bracket != end;) {
    attributes.clear();
    const site_tags::Tag tag =
        *bracket == u'<' ? site_tags::ReadTag(marks, bracket + 1, attributes) : site_tags::StrayClosingBracket(bracket);
    // A tag still open at the end of the text is dropped.
    if (tag.stop == end) break;
    if (*tag.stop == u'<') {
      bracket = tag.stop;
      continue;
    }
    AddTag(tag, attributes, layouts);
    bracket = marks.Next<SiteMarks::kBrackets>(tag.stop + 1);
  }
  m_nodes.FreeUnused();
  m_arena.FreeUnused();
}

void CSiteStructure::Reset() {
  m_Root.Clear();
  m_nodes.Reuse();
  m_arena.Reuse();
  m_pCurrent = &m_Root;
}

void CSiteStructure::AddTag(const site_tags::Tag& tag, const std::vector<WrittenAttribute>& attributes,
                            SiteLayouts& layouts) {
  using site_tags::TagKind;
  if (tag.kind == TagKind::Ignored) return;
  if (tag.kind != TagKind::Closing) {
    // Until the root has a name nothing has been opened below it: the tag names the root, and
    // what an earlier nameless tag gave it goes.
    CSiteNode* node = &m_Root;
    if (m_Root.m_strName.empty()) {
      m_arena.Reuse();
      layouts.Forget();
    } else {
      node = &m_nodes.New();
      node->m_pParent = m_pCurrent;
      m_pCurrent->m_Children.Append(node);
    }
    node->m_strName.assign(tag.name);
    node->m_Attributes = SiteAttributes::Keep(attributes, layouts.Of(attributes, m_arena), m_arena);
    m_pCurrent = node;
  }
  if (tag.kind != TagKind::Opening && m_pCurrent->m_pParent) m_pCurrent = m_pCurrent->m_pParent;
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
