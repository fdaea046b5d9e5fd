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
  CSiteNode& New() {
    if (next_ == blockEnd_) NextBlock();
    CSiteNode& node = *next_++;
    node.Clear();
    return node;
  }

  // Takes back every node handed out, keeping the blocks.
  void Reuse();
  // Frees the blocks not used since Reuse.
  void FreeUnused();

 private:
  // Goes on to the next block, made when there is none yet.
  void NextBlock();

  std::vector<std::unique_ptr<CSiteNode[]>> blocks_;
  // The block being handed out, its next node and its end; no block before the first New.
  size_t current_ = 0;
  CSiteNode* next_ = nullptr;
  CSiteNode* blockEnd_ = nullptr;
};
