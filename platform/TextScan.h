#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/Text.h"

// Whether a text holds any of a few characters, for the short texts a page writes many of
// (a link's URL, its target), where most hold none: blocks of characters compared all at once,
// with no early exit, quicker on them than calls to the library's search, one per character
// sought.
namespace text {

namespace scan {

// Eight or four characters, compared all at once.
using Block8 = char16_t __attribute__((vector_size(16)));
using Block4 = char16_t __attribute__((vector_size(8)));

// All ones for each character of the block at `at` that is one of `Characters`.
template <typename Block, char16_t... Characters>
Block Hits(const char16_t* at) {
  Block block;
  std::memcpy(&block, at, sizeof block);
  // A comparison gives signed lanes; as characters again, the masks combine by a plain or.
  return (static_cast<Block>(block == Characters) | ...);
}

// Whether the `size` characters at `characters`, at least a block of them, hold none of
// `Characters`: whole blocks, the last one ending with the text, over what the one before it
// looked at already where the size is no multiple of the block's, so that no character is left
// for a slower loop to look at.
template <typename Block, char16_t... Characters>
bool HoldsNoneInBlocks(const char16_t* characters, size_t size) {
  constexpr size_t kWidth = sizeof(Block) / sizeof(char16_t);
  Block found = Hits<Block, Characters...>(characters + size - kWidth);
  for (size_t at = 0; at + kWidth < size; at += kWidth) found |= Hits<Block, Characters...>(characters + at);
  uint64_t words[sizeof found / sizeof(uint64_t)];
  std::memcpy(words, &found, sizeof found);
  uint64_t any = 0;
  for (const uint64_t word : words) any |= word;
  return any == 0;
}

}  // namespace scan

template <char16_t... Characters>
bool HoldsNone(TextView text) {
  const char16_t* characters = text.data();
  const size_t size = text.size();
  if (size >= 8) return scan::HoldsNoneInBlocks<scan::Block8, Characters...>(characters, size);
  if (size >= 4) return scan::HoldsNoneInBlocks<scan::Block4, Characters...>(characters, size);
  bool found = false;
  for (size_t at = 0; at < size; ++at) found = found || ((characters[at] == Characters) || ...);
  return !found;
}

}  // namespace text
