#pragma once

#include "site/detail/Arena.h"
#include "site/detail/NodePool.h"
#include "site/detail/Tag.h"

namespace site::detail {

// What one document keeps its tree in: the nodes below the root, the copy of the text their names
// and values are views into, and the attributes of the tag being read. Parsing again reuses it.
struct SiteStorage {
  NodePool nodes;
  Arena arena;
  std::vector<SiteAttribute> written;

  void Reuse() {
    nodes.Reuse();
    arena.Reuse();
  }
  void FreeUnused() {
    nodes.FreeUnused();
    arena.FreeUnused();
  }
};

}  // namespace site::detail
