#include "site/detail/Arena.h"

#include <algorithm>

namespace site::detail {

namespace {

size_t BlockBytes(size_t index, size_t first, size_t largest) { return std::min(first << std::min<size_t>(index, 16), largest); }

size_t AlignUp(size_t offset, size_t alignment) { return (offset + alignment - 1) / alignment * alignment; }

}  // namespace

void* Arena::AllocateElsewhere(size_t bytes, size_t alignment, size_t headroom) {
  if (bytes + headroom > kLargePieceBytes) {
    large_.push_back(std::make_unique_for_overwrite<std::byte[]>(bytes + headroom));
    return large_.back().get();
  }
  size_t offset = AlignUp(used_, alignment);
  // A piece larger than the next block goes on to a later, larger one: blocks grow to four
  // times the largest piece.
  while (offset + bytes + headroom > capacity_) {
    if (capacity_ > 0) ++current_;
    capacity_ = BlockBytes(current_, kFirstBlockBytes, kLargestBlockBytes);
    if (current_ == blocks_.size()) blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(capacity_));
    block_ = blocks_[current_].get();
    offset = 0;
  }
  used_ = offset + bytes;
  return block_ + offset;
}

void Arena::Reuse() {
  current_ = 0;
  block_ = blocks_.empty() ? nullptr : blocks_.front().get();
  capacity_ = blocks_.empty() ? 0 : BlockBytes(0, kFirstBlockBytes, kLargestBlockBytes);
  used_ = 0;
  large_.clear();
}

void Arena::FreeUnused() {
  if (blocks_.size() > current_ + 1) blocks_.resize(current_ + 1);
}

}  // namespace site::detail
