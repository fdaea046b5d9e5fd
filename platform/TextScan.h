#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/Text.h"

// Whether a text holds any of a few characters, for the short texts a page writes many of
// (a link's URL, its target), where most hold none: blocks of characters compared all at once,
// with no early exit, quicker on them than calls to the library's search, one per character
// sought. The same look can copy the text as it goes, so that a text written where it holds
// none is read only once.
namespace text {

namespace scan {

// Eight or four characters, compared all at once.
using Block8 = char16_t __attribute__((vector_size(16)));
using Block4 = char16_t __attribute__((vector_size(8)));

// All ones for each character of `block` that is one of `Characters`.
template <char16_t... Characters, typename Block>
Block Hits(Block block) {
  // A comparison gives signed lanes; as characters again, the masks combine by a plain or.
  return (static_cast<Block>(block == Characters) | ...);
}

// The same for two blocks, as one mask: all zero exactly where neither holds one.
template <char16_t... Characters, typename Block>
Block PortablePairHits(Block first, Block second) {
  return Hits<Characters...>(first) | Hits<Characters...>(second);
}

// The way the scan takes: the portable one, but for blocks of eight where SSE2 is there.
template <char16_t... Characters, typename Block>
Block PairHits(Block first, Block second) {
  return PortablePairHits<Characters...>(first, second);
}

#if defined(__SSE2__)
// Two blocks of eight packed into one of sixteen bytes, where one comparison looks at both: a
// character above 255 becomes a byte of 0 or 255, which none of `Characters` is.
template <char16_t... Characters>
Block8 PairHits(Block8 first, Block8 second) {
  static_assert(((Characters > 0 && Characters < 255) && ...));
  using Bytes = unsigned char __attribute__((vector_size(16)));
  const auto packed =
      std::bit_cast<Bytes>(_mm_packus_epi16(std::bit_cast<__m128i>(first), std::bit_cast<__m128i>(second)));
  return std::bit_cast<Block8>((static_cast<Bytes>(packed == static_cast<unsigned char>(Characters)) | ...));
}
#endif

// Whether any bit of a mask is set.
template <typename Block>
bool AnyLane(Block found) {
  uint64_t words[sizeof found / sizeof(uint64_t)];
  std::memcpy(words, &found, sizeof found);
  uint64_t any = 0;
  for (const uint64_t word : words) any |= word;
  return any != 0;
}

// Whether the `size` characters at `characters`, at least a block of them, hold none of
// `Characters`: whole blocks, the last one ending with the text, over what the one before it
// looked at already where the size is no multiple of the block's, so that no character is left
// for a slower loop to look at; the others two at a time. Each block read is handed to
// `store(offset, block)`.
template <typename Block, char16_t... Characters, typename Store>
[[gnu::always_inline]] inline bool HoldsNoneInBlocks(const char16_t* characters, size_t size, Store store) {
  constexpr size_t kWidth = sizeof(Block) / sizeof(char16_t);
  const auto read = [&](size_t at) {
    Block block;
    std::memcpy(&block, characters + at, sizeof block);
    store(at, block);
    return block;
  };
  Block found = Hits<Characters...>(read(size - kWidth));
  size_t at = 0;
  for (; at + 2 * kWidth < size; at += 2 * kWidth) found |= PairHits<Characters...>(read(at), read(at + kWidth));
  if (at + kWidth < size) found |= Hits<Characters...>(read(at));
  return !AnyLane(found);
}

// HoldsNone, handing what it reads to `store` as HoldsNoneInBlocks does; below four characters
// one at a time. Written in place: a page looks at a text or two a line.
template <char16_t... Characters, typename Store>
[[gnu::always_inline]] inline bool HoldsNoneStoring(TextView text, Store store) {
  const char16_t* characters = text.data();
  const size_t size = text.size();
  if (size >= 8) return HoldsNoneInBlocks<Block8, Characters...>(characters, size, store);
  if (size >= 4) return HoldsNoneInBlocks<Block4, Characters...>(characters, size, store);
  bool found = false;
  for (size_t at = 0; at < size; ++at) {
    store(at, characters[at]);
    found = found || ((characters[at] == Characters) || ...);
  }
  return !found;
}

}  // namespace scan

template <char16_t... Characters>
inline bool HoldsNone(TextView text) {
  return scan::HoldsNoneStoring<Characters...>(text, [](size_t, const auto&) {});
}

// Copies `text` to `to`, which has room for it, and tells whether it holds none of
// `Characters`; exactly its characters are written, whatever it holds.
template <char16_t... Characters>
[[gnu::always_inline]] inline bool CopyHoldingNone(TextView text, char16_t* to) {
  return scan::HoldsNoneStoring<Characters...>(
      text, [to](size_t at, const auto& read) { std::memcpy(to + at, &read, sizeof read); });
}

}  // namespace text
