#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// The storage of one document: its copy of the text and the attributes of its nodes. It is taken
// in blocks as the parser goes; parsing again reuses the blocks, so that the texts the host hands
// over on every call do not cost fresh memory each time.
namespace site::detail {

class Arena {
 public:
  // `bytes` bytes aligned to `alignment`, at most kMostAlignment, that live until Reuse.
  void* Allocate(size_t bytes, size_t alignment) {
    std::byte* const start = AlignUp(free_, alignment);
    if (bytes > static_cast<size_t>(end_ - start) || bytes > kLargePieceBytes)
      return AllocateElsewhere(bytes, alignment);
    free_ = start + bytes;
    return start;
  }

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
  void* AllocateElsewhere(size_t bytes, size_t alignment);
  // Makes the block at `index` the one being filled, from its start.
  void Fill(size_t index);

  std::vector<std::unique_ptr<std::byte[]>> blocks_;
  // The block being filled, its first free byte and its end; both null before the first block.
  size_t current_ = 0;
  std::byte* free_ = nullptr;
  std::byte* end_ = nullptr;
  // Pieces too large for a block, each in its own allocation; freed on Reuse.
  std::vector<std::unique_ptr<std::byte[]>> large_;
};

}  // namespace site::detail
