#include "site/SiteStructure.h"

#include <algorithm>
#include <new>

#include "site/detail/Marks.h"
#include "site/detail/SiteStorage.h"

using site::detail::Tag;
using site::detail::TagKind;
using site::detail::WrittenAttribute;

namespace {

bool ByName(const WrittenAttribute& a, const WrittenAttribute& b) { return a.name < b.name; }

// Sorts `attributes` by name, keeping those of one name in text order: an insertion sort for the
// few a tag writes, which std::stable_sort would spend an allocation on.
void SortByName(std::vector<WrittenAttribute>& attributes) {
  if (attributes.size() > 16) return std::stable_sort(attributes.begin(), attributes.end(), ByName);
  for (size_t i = 1; i < attributes.size(); ++i) {
    const WrittenAttribute moving = attributes[i];
    size_t at = i;
    for (; at > 0 && ByName(moving, attributes[at - 1]); --at) attributes[at] = attributes[at - 1];
    attributes[at] = moving;
  }
}

// Of the sorted `attributes`, the last of each name alone, the later value replacing the earlier.
void KeepLastOfEachName(std::vector<WrittenAttribute>& attributes) {
  size_t kept = 0;
  for (size_t i = 0; i < attributes.size(); ++i) {
    if (kept > 0 && attributes[kept - 1].name == attributes[i].name) --kept;
    attributes[kept++] = attributes[i];
  }
  attributes.resize(kept);
}

}  // namespace

CSiteStructure::CSiteStructure() : m_pStorage(std::make_unique<site::detail::SiteStorage>()) {}

CSiteStructure::~CSiteStructure() = default;

void CSiteStructure::Reset() {
  m_Root.Clear();
  m_pStorage->Reuse();
  m_pCurrent = &m_Root;
  m_pLastChild = nullptr;
}

void CSiteStructure::Parse(TextView text) {
  Reset();
  // The tree's names and values are views into one copy of the text, which costs less than a
  // copy of each.
  auto* copy = static_cast<char16_t*>(m_pStorage->arena.Allocate(text.size() * sizeof(char16_t), alignof(char16_t)));
  std::copy(text.begin(), text.end(), copy);
  const char16_t* const end = copy + text.size();
  // A "<" starts a tag afresh, a ">" ends one, even where none started; a tag still open at the
  // end is dropped.
  site::detail::TagReader& tag = m_pStorage->tag;
  tag.Start(nullptr, end);
  site::detail::Marks marks(copy, end);
  for (const char16_t* mark = marks.Next(); mark != end; mark = marks.Next()) {
    if (*mark == u'<') {
      tag.Start(mark, end);
    } else if (*mark == u'>') {
      AddTag(tag.Finish(mark), tag.Written());
      tag.Start(nullptr, end);
    } else {
      tag.Quote(mark);
    }
  }
  m_pStorage->FreeUnused();
}

void CSiteStructure::AddTag(const Tag& tag, std::vector<WrittenAttribute>& written) {
  if (tag.kind == TagKind::Ignored) return;
  if (tag.kind == TagKind::Closing) return Close();
  // Until the root has a name nothing has been opened below it: the tag names the root, and
  // what an earlier nameless tag gave it goes.
  if (m_Root.m_strName.empty()) {
    Store(tag.name, written, m_Root);
  } else {
    CSiteNode& node = m_pStorage->nodes.New();
    node.m_pParent = m_pCurrent;
    m_pCurrent->m_Children.Append(&node, m_pLastChild);
    Store(tag.name, written, node);
    m_pCurrent = &node;
    m_pLastChild = nullptr;
  }
  if (tag.kind == TagKind::SelfClosing) Close();
}

void CSiteStructure::Close() {
  if (!m_pCurrent->m_pParent) return;
  m_pLastChild = m_pCurrent;
  m_pCurrent = m_pCurrent->m_pParent;
}

void CSiteStructure::Store(TextView name, std::vector<WrittenAttribute>& written, CSiteNode& node) {
  // Tags mostly write their attributes in order of name, each once.
  if (!std::ranges::is_sorted(written, std::less_equal<>(), &WrittenAttribute::name)) {
    SortByName(written);
    KeepLastOfEachName(written);
  }
  auto* pairs = static_cast<SiteAttribute*>(
      m_pStorage->arena.Allocate(written.size() * sizeof(SiteAttribute), alignof(SiteAttribute)));
  for (size_t i = 0; i < written.size(); ++i) new (&pairs[i]) SiteAttribute(written[i].name, written[i].value);
  // The name is in the document's own copy of the text, which the node may change.
  node.m_strName = SiteName(const_cast<char16_t*>(name.data()), name.size());
  node.m_Attributes = SiteAttributes(std::span<const SiteAttribute>(pairs, written.size()));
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
