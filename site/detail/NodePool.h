#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#include "site/SiteNode.h"

// The nodes of one document below its root. They are made in blocks, so that a large text costs
// few allocations and freeing them never walks the tree, however deep it is; parsing again
// reuses the blocks.
namespace site::detail {

class NodePool {
 public:
  // A node with no name, children, attributes or links.
  CSiteNode& New() {
    if (next_ == blockEnd_) NextBlock();
    auto* node = new (next_) CSiteNode();
    next_ += sizeof(CSiteNode);
    return *node;
  }

  // Takes back every node handed out, keeping the blocks.
  void Reuse();
  // Frees the blocks not used since Reuse.
  void FreeUnused();

 private:
  // Goes on to the next block, made when there is none yet.
  void NextBlock();

  // Storage only: a node is made where it is handed out, and has nothing to destroy.
  static_assert(std::is_trivially_destructible_v<CSiteNode>);
  std::vector<std::unique_ptr<std::byte[]>> blocks_;
  // The block being handed out, where its next node goes and its end; no block before the first
  // New.
  size_t current_ = 0;
  std::byte* next_ = nullptr;
  std::byte* blockEnd_ = nullptr;
};

}  // namespace site::detail
