#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// Finding the characters the site structure parser stops at in blocks of sixty-four, with the
// widest vector instructions the processor has.
namespace site::detail {

// Which of sixty-four characters the parser stops at, a bit per character (bit i for the
// character i places on).
struct BlockMasks {
  // "<", ">", "=" and '"': the characters that shape tags and attributes.
  uint64_t events = 0;
  // Blanks, "<" and ">": the characters a tag name ends at.
  uint64_t nameEnds = 0;
};

// Finds the masks of the 64 characters at `chars`.
using MaskFunction = BlockMasks (*)(const char16_t* chars);

// One way to find the masks, named, for the processors that have what it needs.
struct MaskKernel {
  const char* name;
  bool (*supported)();
  MaskFunction mask;
};

// The masks of the last `count` characters of a text, fewer than 64, at `chars`, as if followed
// by characters that are none.
BlockMasks MaskTail(MaskFunction mask, const char16_t* chars, size_t count);

// How far from `from` the first blank, "<" or ">" is, of the `count` characters left of a text;
// `count` when there is none.
size_t FindNameEnd(MaskFunction mask, const char16_t* from, size_t count);

// Every kernel this build has, the widest first. All find the same masks.
std::span<const MaskKernel> MaskKernels();

// The function of the first of MaskKernels that the processor running the module supports.
MaskFunction WidestMaskFunction();

}  // namespace site::detail
