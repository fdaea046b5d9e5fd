/*
 * Turns blocks of sixty-four characters into two bit masks, by kernels that differ in how many
 * characters they compare per step. A kernel loads the whole block whatever the text still holds,
 * so a shorter end of a text goes through a padded copy first. The search for a name end and the
 * choice of a kernel by processor build on these.
 */
#include "site/detail/MaskKernels.h"

#include <algorithm>
#include <array>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace site::detail {

namespace {

BlockMasks MaskOneAtATime(const char16_t* chars) {
  BlockMasks masks;
  for (int i = 0; i < 64; ++i) {
    const char16_t c = chars[i];
    const bool bracket = c == u'<' || c == u'>';
    // Widened to 64 bits before the shift, as a hit at character 40 would not fit an int.
    masks.events |= uint64_t{bracket || c == u'=' || c == u'"'} << i;
    masks.nameEnds |= uint64_t{bracket || c == u' '} << i;
  }
  return masks;
}

bool Always() { return true; }

#if defined(__SSE2__)
// Sixteen characters as sixteen bytes: every character beyond the first 256 becomes 0 or 255,
// which no mark is.
__m128i Narrow(const char16_t* chars) {
  // Saturating matters: cutting 0x013C to its low byte would give 0x3C, a false "<".
  return _mm_packus_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(chars)),
                          _mm_loadu_si128(reinterpret_cast<const __m128i*>(chars + 8)));
}

__m128i Is(__m128i bytes, char c) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)); }

uint64_t Bits(__m128i hits) { return static_cast<uint16_t>(_mm_movemask_epi8(hits)); }

BlockMasks MaskSixteenAtATime(const char16_t* chars) {
  BlockMasks masks;
  for (int i = 0; i < 64; i += 16) {
    const __m128i bytes = Narrow(chars + i);
    const __m128i brackets = _mm_or_si128(Is(bytes, '<'), Is(bytes, '>'));
    masks.events |= Bits(_mm_or_si128(brackets, _mm_or_si128(Is(bytes, '='), Is(bytes, '"')))) << i;
    masks.nameEnds |= Bits(_mm_or_si128(brackets, Is(bytes, ' '))) << i;
  }
  return masks;
}

[[gnu::target("avx2")]] __m256i Narrow32(const char16_t* chars) {
  // The quarters come out as characters 0-7, 16-23, 8-15, 24-31.
  const __m256i packed = _mm256_packus_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(chars)),
                                             _mm256_loadu_si256(reinterpret_cast<const __m256i*>(chars + 16)));
  // Packing works within each half: the four quarters back in text order.
  return _mm256_permute4x64_epi64(packed, 0xD8);
}

[[gnu::target("avx2")]] __m256i Is32(__m256i bytes, char c) { return _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(c)); }

// The mask comes as a signed int: without the cast, a hit at character 31 would extend its sign
// and set bits 32 to 63 too.
[[gnu::target("avx2")]] uint64_t Bits32(__m256i hits) { return static_cast<uint32_t>(_mm256_movemask_epi8(hits)); }

[[gnu::target("avx2")]] BlockMasks MaskThirtyTwoAtATime(const char16_t* chars) {
  BlockMasks masks;
  for (int i = 0; i < 64; i += 32) {
    const __m256i bytes = Narrow32(chars + i);
    const __m256i brackets = _mm256_or_si256(Is32(bytes, '<'), Is32(bytes, '>'));
    masks.events |= Bits32(_mm256_or_si256(brackets, _mm256_or_si256(Is32(bytes, '='), Is32(bytes, '"')))) << i;
    masks.nameEnds |= Bits32(_mm256_or_si256(brackets, Is32(bytes, ' '))) << i;
  }
  return masks;
}

bool HasAvx2() { return __builtin_cpu_supports("avx2"); }
#endif

// The first supported entry wins, so order decides; the last must be supported everywhere, as the
// search's result is used unchecked.
constexpr std::array kKernels = {
#if defined(__SSE2__)
    MaskKernel{"thirty-two at a time", HasAvx2, MaskThirtyTwoAtATime},
    MaskKernel{"sixteen at a time", Always, MaskSixteenAtATime},
#endif
    MaskKernel{"one at a time", Always, MaskOneAtATime},
};

}  // namespace

std::span<const MaskKernel> MaskKernels() { return kKernels; }

BlockMasks MaskTail(MaskFunction mask, const char16_t* chars, size_t count) {
  char16_t tail[64] = {};
  // The zeros left after the copy match no mark, so no bit at or past `count` is set.
  std::copy_n(chars, count, tail);
  return mask(tail);
}

size_t FindNameEnd(MaskFunction mask, const char16_t* from, size_t count) {
  for (size_t position = 0; position < count; position += 64) {
    const size_t left = count - position;
    const BlockMasks masks = left >= 64 ? mask(from + position) : MaskTail(mask, from + position, left);
    // With 100 characters and a blank at 70, the second block sets bit 6: 64 + 6 = 70.
    if (masks.nameEnds) return position + static_cast<size_t>(__builtin_ctzll(masks.nameEnds));
  }
  return count;
}

MaskFunction WidestMaskFunction() {
  // Chosen once, on the first call.
  static const MaskFunction widest =
      std::find_if(kKernels.begin(), kKernels.end(), [](const MaskKernel& kernel) { return kernel.supported(); })->mask;
  return widest;
}

}  // namespace site::detail
