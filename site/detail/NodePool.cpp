#include "site/detail/NodePool.h"

#include <algorithm>

namespace site::detail {

namespace {

// Blocks grow from a few nodes, for the small sites most projects have, to a size at which a
// further allocation no longer matters, staying below the size at which the C library maps
// fresh pages for every block.
constexpr size_t kFirstBlockSize = 16;
constexpr size_t kLargestBlockSize = 512;

size_t BlockSize(size_t index) { return std::min(kFirstBlockSize << std::min<size_t>(index, 16), kLargestBlockSize); }

}  // namespace

void NodePool::NextBlock() {
  if (next_) ++current_;
  const size_t bytes = BlockSize(current_) * sizeof(CSiteNode);
  if (current_ == blocks_.size()) blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(bytes));
  next_ = blocks_[current_].get();
  blockEnd_ = next_ + bytes;
}

void NodePool::Reuse() {
  current_ = 0;
  next_ = nullptr;
  blockEnd_ = nullptr;
}

void NodePool::FreeUnused() {
  if (blocks_.size() > current_ + 1) blocks_.resize(current_ + 1);
}

}  // namespace site::detail
