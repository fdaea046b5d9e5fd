#pragma once

#include <cstddef>
#include <cstring>

// Copies `count` bytes from `from` to `to`, which do not overlap. Short copies, as the texts of a
// record or of an item tree mostly are, are written inline as two moves of a fixed size, one from
// the front and one to the back, where calling the library's copy would cost more than the copy
// itself; longer ones go to the library. CopyBytesInChunks is the same for places that can be
// read and written past the count.
namespace copy_bytes {

// The move of CopyBytesInChunks: two SSE2 registers.
constexpr size_t kChunkBytes = 32;

// Covers any count from `Size` to twice `Size`.
template <size_t Size>
void FrontAndBack(unsigned char* to, const unsigned char* from, size_t count) {
  unsigned char front[Size];
  unsigned char back[Size];
  std::memcpy(front, from, Size);
  std::memcpy(back, from + count - Size, Size);
  std::memcpy(to, front, Size);
  std::memcpy(to + count - Size, back, Size);
}

}  // namespace copy_bytes

// Inlined where `from` is a short literal, the compiler would warn of the wider moves of the
// branches that its count never takes.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wstringop-overread"
#endif
inline void CopyBytes(void* to, const void* from, size_t count) {
  auto* out = static_cast<unsigned char*>(to);
  const auto* in = static_cast<const unsigned char*>(from);
  if (count <= 16) {
    if (count >= 8)
      copy_bytes::FrontAndBack<8>(out, in, count);
    else if (count >= 4)
      copy_bytes::FrontAndBack<4>(out, in, count);
    else if (count >= 2)
      copy_bytes::FrontAndBack<2>(out, in, count);
    else if (count == 1)
      *out = *in;
  } else if (count <= 32) {
    copy_bytes::FrontAndBack<16>(out, in, count);
  } else if (count <= 64) {
    copy_bytes::FrontAndBack<32>(out, in, count);
  } else if (count <= 128) {
    copy_bytes::FrontAndBack<64>(out, in, count);
  } else {
    std::memcpy(to, from, count);
  }
}
#pragma GCC diagnostic pop

// Copies `count` bytes from `from` to `to` in whole moves of copy_bytes::kChunkBytes, so that up to
// kChunkBytes - 1 bytes after the count are read from `from` and written over at `to`: for a
// caller whose places extend that far, where a few moves of one size cost less than choosing
// the copy by its length.
inline void CopyBytesInChunks(void* to, const void* from, size_t count) {
  auto* out = static_cast<unsigned char*>(to);
  const auto* in = static_cast<const unsigned char*>(from);
  if (count == 0) return;
  const unsigned char* end = in + count;
  do {
    std::memcpy(out, in, copy_bytes::kChunkBytes);
    in += copy_bytes::kChunkBytes;
    out += copy_bytes::kChunkBytes;
  } while (in < end);
}
