#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// The storage of one document's attribute names and values. It is taken in blocks as the
// parser goes; parsing again reuses the blocks, so that the texts the host hands over on every
// call do not cost fresh memory each time.
class SiteArena {
 public:
  // `bytes` bytes aligned to `alignment`, that live until Reuse.
  void* Allocate(size_t bytes, size_t alignment);

  // Makes all storage free again, keeping the blocks.
  void Reuse();
  // Frees the blocks not used since Reuse.
  void FreeUnused();

 private:
  std::vector<std::unique_ptr<std::byte[]>> blocks_;
  // The block being filled, its size and how much of it is used.
  size_t current_ = 0;
  size_t capacity_ = 0;
  size_t used_ = 0;
  // Pieces too large for a block, each in its own allocation; freed on Reuse.
  std::vector<std::unique_ptr<std::byte[]>> large_;
};
