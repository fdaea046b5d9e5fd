#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "site/SiteNode.h"

// The nodes of one document below its root. They are made in blocks, so that a large text costs
// few allocations and freeing them never walks the tree, however deep it is; parsing again
// reuses the blocks.
class SiteNodePool {
 public:
  // A node with no name, children, attributes or links.
  CSiteNode& New();

  // Takes back every node handed out, keeping the blocks.
  void Reuse();
  // Frees the blocks not used since Reuse.
  void FreeUnused();

 private:
  std::vector<std::unique_ptr<CSiteNode[]>> blocks_;
  // The block being handed out and how many of its nodes are.
  size_t current_ = 0;
  size_t used_ = 0;
};
