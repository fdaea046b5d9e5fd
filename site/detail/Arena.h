#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// The storage of one document's tag names, attribute names and values. It is taken in blocks as
// the parser goes; parsing again reuses the blocks, so that the texts the host hands over on
// every call do not cost fresh memory each time.
namespace site::detail {

class Arena {
 public:
  // `bytes` bytes aligned to `alignment`, at most kMostAlignment, that live until Reuse, followed
  // by `headroom` bytes that may be written until the next allocation.
  void* Allocate(size_t bytes, size_t alignment, size_t headroom = 0) {
    std::byte* const start = AlignUp(free_, alignment);
    if (bytes + headroom > static_cast<size_t>(end_ - start) || bytes + headroom > kLargePieceBytes)
      return AllocateElsewhere(bytes, alignment, headroom);
    free_ = start + bytes;
    return start;
  }

  // The free bytes of the block being filled, from an address aligned to `alignment`, as far as
  // a piece that Allocate would place there may reach, its headroom included: for a caller that
  // writes a piece before it knows its size. Empty before the first block.
  struct Room {
    std::byte* start;
    std::byte* limit;
  };
  Room FreeRoom(size_t alignment) const {
    std::byte* const start = AlignUp(free_, alignment);
    return {start, start + std::min(static_cast<size_t>(end_ - start), kLargePieceBytes)};
  }
  // Takes the piece written into FreeRoom up to `pieceEnd`, as Allocate would have, which leaves
  // the headroom after it free.
  void Take(std::byte* pieceEnd) { free_ = pieceEnd; }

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

  // Blocks are in whole units of the largest alignment asked for, and new[] aligns them to it,
  // so that aligning the first free byte never goes past the end of its block.
  static constexpr size_t kMostAlignment = 16;
  static_assert(kFirstBlockBytes % kMostAlignment == 0 && __STDCPP_DEFAULT_NEW_ALIGNMENT__ >= kMostAlignment);

  static std::byte* AlignUp(std::byte* at, size_t alignment) {
    const auto address = reinterpret_cast<uintptr_t>(at);
    return reinterpret_cast<std::byte*>((address + alignment - 1) / alignment * alignment);
  }

  // A piece that does not fit into the rest of the block being filled.
  void* AllocateElsewhere(size_t bytes, size_t alignment, size_t headroom);
  // Makes the block at `index` the one being filled, from its start.
  void Fill(size_t index);

  std::vector<std::unique_ptr<std::byte[]>> blocks_;
  // The block being filled, its first free byte and its end: addresses, which the parse reads
  // for every tag, rather than offsets to add up; both null before the first block.
  size_t current_ = 0;
  std::byte* free_ = nullptr;
  std::byte* end_ = nullptr;
  // Pieces too large for a block, each in its own allocation; freed on Reuse.
  std::vector<std::unique_ptr<std::byte[]>> large_;
};

}  // namespace site::detail
