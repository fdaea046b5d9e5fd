/*
 * Serves what Allocate cannot fit in the current block, from a later block or a separate
 * allocation, and rewinds for reuse. FreeUnused drops blocks past the current one, so it belongs
 * after the new allocations.
 */
#include "site/detail/Arena.h"

#include <algorithm>

namespace site::detail {

namespace {

size_t BlockBytes(size_t index, size_t first, size_t largest) {
  // Sizes are not stored, so an index must always give the same one: 1024, 2048, up to 65536 from
  // index 6.
  return std::min(first << std::min<size_t>(index, 16), largest);
}

}  // namespace

void Arena::Fill(size_t index) {
  current_ = index;
  const size_t bytes = BlockBytes(current_, kFirstBlockBytes, kLargestBlockBytes);
  if (current_ == blocks_.size()) blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(bytes));
  free_ = blocks_[current_].get();
  end_ = free_ + bytes;
}

void* Arena::AllocateElsewhere(size_t bytes, size_t alignment) {
  if (bytes > kLargePieceBytes) {
    large_.push_back(std::make_unique_for_overwrite<std::byte[]>(bytes));
    return large_.back().get();
  }
  // A piece larger than the next block goes on to a later, larger one: blocks grow to four
  // times the largest piece.
  std::byte* start = AlignUp(free_, alignment);
  // With no block yet, 10000 bytes pass blocks 0 to 3 and land in block 4, of 16384.
  while (bytes > static_cast<size_t>(end_ - start)) {
    Fill(end_ ? current_ + 1 : 0);
    start = free_;
  }
  free_ = start + bytes;
  return start;
}

void Arena::Reuse() {
  current_ = 0;
  free_ = blocks_.empty() ? nullptr : blocks_.front().get();
  end_ = blocks_.empty() ? nullptr : free_ + BlockBytes(0, kFirstBlockBytes, kLargestBlockBytes);
  large_.clear();
}

void Arena::FreeUnused() {
  if (blocks_.size() > current_ + 1) blocks_.resize(current_ + 1);
}

}  // namespace site::detail
