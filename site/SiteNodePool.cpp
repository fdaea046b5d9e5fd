#include "site/SiteNodePool.h"

#include <algorithm>

namespace {

// Blocks grow from a few nodes, for the small sites most projects have, to a size at which a
// further allocation no longer matters, staying below the size at which the C library maps
// fresh pages for every block.
constexpr size_t kFirstBlockSize = 16;
constexpr size_t kLargestBlockSize = 512;

size_t BlockSize(size_t index) { return std::min(kFirstBlockSize << std::min<size_t>(index, 16), kLargestBlockSize); }

}  // namespace

CSiteNode& SiteNodePool::New() {
  if (blocks_.empty() || used_ == BlockSize(current_)) {
    if (!blocks_.empty()) ++current_;
    if (current_ == blocks_.size()) blocks_.push_back(std::make_unique_for_overwrite<CSiteNode[]>(BlockSize(current_)));
    used_ = 0;
  }
  CSiteNode& node = blocks_[current_][used_++];
  node.Clear();
  return node;
}

void SiteNodePool::Reuse() {
  current_ = 0;
  used_ = 0;
}

void SiteNodePool::FreeUnused() {
  if (blocks_.size() > current_ + 1) blocks_.resize(current_ + 1);
}
