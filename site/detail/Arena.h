#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

// The storage of one document's tag names, attribute names and values. It is taken in blocks as
// the parser goes; parsing again reuses the blocks, so that the texts the host hands over on
// every call do not cost fresh memory each time.
namespace site::detail {

class Arena {
 public:
  // `bytes` bytes aligned to `alignment`, that live until Reuse, followed by `headroom` bytes
  // that may be written until the next allocation.
  void* Allocate(size_t bytes, size_t alignment, size_t headroom = 0) {
    const size_t offset = (used_ + alignment - 1) / alignment * alignment;
    if (offset + bytes + headroom > capacity_ || bytes + headroom > kLargePieceBytes)
      return AllocateElsewhere(bytes, alignment, headroom);
    used_ = offset + bytes;
    return block_ + offset;
  }

  // The free bytes of the block being filled, from an offset aligned to `alignment`, as far as a
  // piece that Allocate would place there may reach, its headroom included: for a caller that
  // writes a piece before it knows its size. Empty before the first block.
  struct Room {
    std::byte* start;
    std::byte* limit;
  };
  Room FreeRoom(size_t alignment) const {
    const size_t offset = (used_ + alignment - 1) / alignment * alignment;
    if (offset >= capacity_) return {block_, block_};
    return {block_ + offset, block_ + offset + std::min(capacity_ - offset, kLargePieceBytes)};
  }
  // Takes the piece written into FreeRoom up to `pieceEnd`, as Allocate would have, which leaves
  // the headroom after it free.
  void Take(std::byte* pieceEnd) { used_ = static_cast<size_t>(pieceEnd - block_); }

  // Makes all storage free again, keeping the blocks.
  void Reuse();
  // Frees the blocks not used since Reuse.
  void FreeUnused();

 private:
  // Blocks grow from a size a small site fits in to one at which a further allocation no longer
  // matters, staying below the size at which the C library maps fresh pages for every block.
  static constexpr size_t kFirstBlockBytes = 1024;
  static constexpr size_t kLargestBlockBytes = 64 * 1024;
  static constexpr size_t kLargePieceBytes = kLargestBlockBytes / 4;

  // A piece that does not fit into the rest of the block being filled.
  void* AllocateElsewhere(size_t bytes, size_t alignment, size_t headroom);

  std::vector<std::unique_ptr<std::byte[]>> blocks_;
  // The block being filled, where it starts, its size and how much of it is used.
  size_t current_ = 0;
  std::byte* block_ = nullptr;
  size_t capacity_ = 0;
  size_t used_ = 0;
  // Pieces too large for a block, each in its own allocation; freed on Reuse.
  std::vector<std::unique_ptr<std::byte[]>> large_;
};

}  // namespace site::detail
