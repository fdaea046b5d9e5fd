#pragma once

#include <memory>
#include <vector>

#include "platform/Text.h"
#include "site/SiteNode.h"

namespace site::detail {
struct SiteStorage;
}  // namespace site::detail

// The parsed site structure: folders, pages and bookmarks as the host describes them.
class CSiteStructure {
 public:
  CSiteStructure();
  virtual ~CSiteStructure();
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
  // The nodes below the root, their names and values: kept apart, so that a user of the tree
  // needs none of the parser's headers.
  std::unique_ptr<site::detail::SiteStorage> m_pStorage;
};
