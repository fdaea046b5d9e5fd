// Any bytes as a site structure text, read as the parse-site command reads a file. Parsing
// never fails; a document that parsed another text first gives the same tree as a new one; and
// GetFirstChild and GetNextChild reach every node.
#include <string_view>

#include "FuzzCheck.h"
#include "site/SiteStructure.h"
#include "site/SiteTreeText.h"

namespace {

size_t CountByWalking(CSiteStructure& document, CSiteNode* node) {
  size_t count = 1;
  std::vector<CSiteNode*> pending{node};
  while (!pending.empty()) {
    CSiteNode* parent = pending.back();
    pending.pop_back();
    for (CSiteNode* child = document.GetFirstChild(parent); child; child = document.GetNextChild(parent)) {
      ++count;
      pending.push_back(child);
    }
  }
  return count;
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

  size_t nodes = 0;
  VisitSitePreorder(fresh.m_Root, [&](const CSiteNode&, int) { ++nodes; });
  FuzzRequire(CountByWalking(fresh, &fresh.m_Root) == nodes, "the child walk reaches every node");
  return 0;
}
