// Any bytes as a site structure text, read as the parse-site command reads a file. Parsing
// never fails; a document that parsed another text first gives the same tree as a new one; the
// pre-order visit reaches every node once; and GetFirstChild and GetNextChild hand out the
// children of every node.
#include <string_view>

#include "FuzzCheck.h"
#include "site/SiteStructure.h"
#include "site/SiteTreeText.h"

namespace {

// Whether GetFirstChild and GetNextChild hand out the children of `node` in order, and each of
// them knows `node` as its parent.
bool ChildWalkIsRight(CSiteStructure& document, CSiteNode& node) {
  CSiteNode* walked = document.GetFirstChild(&node);
  for (CSiteNode* child : node.m_Children) {
    if (walked != child || child->m_pParent != &node) return false;
    walked = document.GetNextChild(&node);
  }
  return walked == nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Text text = text::FromUtf8OrWindows1252(std::string_view(reinterpret_cast<const char*>(data), size));
  CSiteStructure fresh;
  fresh.Parse(text);
  const Text tree = SiteTreeText(fresh.m_Root);

  // Parsing again reuses the storage of the tree before.
  CSiteStructure reused;
  reused.Parse(TextView(text).substr(size % 7 == 0 ? 0 : text.size() / 2));
  reused.Parse(text);
  FuzzRequire(SiteTreeText(reused.m_Root) == tree, "a document parsing again gives the tree a new one gives");

  // Every node but the root is the child of one other.
  size_t visited = 0;
  size_t children = 0;
  bool childWalksAreRight = true;
  VisitSitePreorder(fresh.m_Root, [&](CSiteNode& node, int) {
    ++visited;
    children += node.m_Children.size();
    childWalksAreRight = childWalksAreRight && ChildWalkIsRight(fresh, node);
  });
  FuzzRequire(visited == children + 1, "the pre-order visit reaches every node once");
  FuzzRequire(childWalksAreRight, "the child walk hands out the children of every node");
  return 0;
}
