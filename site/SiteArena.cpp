#include "site/SiteArena.h"

#include <algorithm>

namespace {

// Blocks grow from a size a small site fits in to one at which a further allocation no longer
// matters, staying below the size at which the C library maps fresh pages for every block.
constexpr size_t kFirstBlockBytes = 1024;
constexpr size_t kLargestBlockBytes = 64 * 1024;
constexpr size_t kLargePieceBytes = kLargestBlockBytes / 4;

size_t BlockBytes(size_t index) { return std::min(kFirstBlockBytes << std::min<size_t>(index, 16), kLargestBlockBytes); }

size_t AlignUp(size_t offset, size_t alignment) { return (offset + alignment - 1) / alignment * alignment; }

}  // namespace

void* SiteArena::Allocate(size_t bytes, size_t alignment) {
  if (bytes > kLargePieceBytes) {
    large_.push_back(std::make_unique_for_overwrite<std::byte[]>(bytes));
    return large_.back().get();
  }
  size_t offset = AlignUp(used_, alignment);
  // A piece larger than the next block goes on to a later, larger one: blocks grow to four
  // times the largest piece.
  while (offset + bytes > capacity_) {
    if (capacity_ > 0) ++current_;
    capacity_ = BlockBytes(current_);
    if (current_ == blocks_.size()) blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(capacity_));
    offset = 0;
  }
  used_ = offset + bytes;
  return blocks_[current_].get() + offset;
}

void SiteArena::Reuse() {
  current_ = 0;
  capacity_ = blocks_.empty() ? 0 : BlockBytes(0);
  used_ = 0;
  large_.clear();
}

void SiteArena::FreeUnused() {
  if (blocks_.size() > current_ + 1) blocks_.resize(current_ + 1);
}
