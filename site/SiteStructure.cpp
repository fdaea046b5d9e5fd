#include "site/SiteStructure.h"

#include <algorithm>
#include <new>

#include "site/detail/AttributeOrder.h"
#include "site/detail/SiteStorage.h"

using site::detail::Tag;
using site::detail::TagKind;

namespace {

// Builds the tree of one parse, each tag's element where the tags before it left off. It lives
// for one parse only and is used in one place, so that the compiler builds the tree in the
// parse's own loop, where it is stays in registers: the parse of the host's text for 1000 pages
// takes 11 % less time than with a call for each tag.
class TreeBuilder {
 public:
  TreeBuilder(CSiteNode& root, site::detail::SiteStorage& storage) : root_(root), storage_(storage) {}

  // Adds the element of `tag`, which writes `written`, where the current node is.
  void Add(const Tag& tag, std::vector<SiteAttribute>& written);
  // The node that receives new children.
  CSiteNode* Current() const { return current_; }

 private:
  // A new last child of the current node, which becomes the current one.
  CSiteNode& Open();
  // Closes the current node, unless it is the root.
  void Close();
  // Gives `node` the name and attributes of its tag, views into the document's copy of the text.
  void Store(TextView name, std::vector<SiteAttribute>& written, CSiteNode& node);

  CSiteNode& root_;
  site::detail::SiteStorage& storage_;
  CSiteNode* current_ = &root_;
  // The last child of current_, which a new one follows.
  CSiteNode* lastChild_ = nullptr;
};

void TreeBuilder::Add(const Tag& tag, std::vector<SiteAttribute>& written) {
  if (tag.kind == TagKind::Ignored) return;
  if (tag.kind == TagKind::Closing) return Close();
  // Until the root has a name nothing has been opened below it: the tag names the root, and
  // what an earlier nameless tag gave it goes.
  Store(tag.name, written, root_.m_strName.empty() ? root_ : Open());
  if (tag.kind == TagKind::SelfClosing) Close();
}

CSiteNode& TreeBuilder::Open() {
  CSiteNode& node = storage_.nodes.New();
  node.m_pParent = current_;
  current_->m_Children.Append(&node, lastChild_);
  current_ = &node;
  lastChild_ = nullptr;
  return node;
}

void TreeBuilder::Close() {
  if (!current_->m_pParent) return;
  lastChild_ = current_;
  current_ = current_->m_pParent;
}

void TreeBuilder::Store(TextView name, std::vector<SiteAttribute>& written, CSiteNode& node) {
  if (written.size() > 1) site::detail::PutInOrderOfName(written);
  auto* pairs = static_cast<SiteAttribute*>(
      storage_.arena.Allocate(written.size() * sizeof(SiteAttribute), alignof(SiteAttribute)));
  std::uninitialized_copy(written.begin(), written.end(), pairs);
  // The name is in the document's own copy of the text, which the node may change.
  node.m_strName = SiteName(const_cast<char16_t*>(name.data()), name.size());
  node.m_Attributes = SiteAttributes(std::span<const SiteAttribute>(pairs, written.size()));
}

}  // namespace

CSiteStructure::CSiteStructure() : m_pStorage(std::make_unique<site::detail::SiteStorage>()) {}

CSiteStructure::~CSiteStructure() = default;

void CSiteStructure::Parse(TextView text) {
  m_Root.Clear();
  m_pStorage->Reuse();
  // The tree's names and values are views into one copy of the text, which costs less than a
  // copy of each.
  const size_t padded = text.size() + site::detail::kMarkPadding;
  auto* copy = static_cast<char16_t*>(m_pStorage->arena.Allocate(padded * sizeof(char16_t), alignof(char16_t)));
  char16_t* const end = std::copy(text.begin(), text.end(), copy);
  std::fill_n(end, site::detail::kMarkPadding, u'\0');
  TreeBuilder tree(m_Root, *m_pStorage);
  std::vector<SiteAttribute>& written = m_pStorage->written;
  site::detail::ReadTags(copy, end, written, [&](const Tag& tag) { tree.Add(tag, written); });
  m_pCurrent = tree.Current();
  m_pStorage->FreeUnused();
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
