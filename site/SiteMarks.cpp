/*
 * Turns a block of 64 characters into two 64-bit masks, in up to three ways that give the same
 * bits. The ways sit in a table, each with a check of the processor; one is chosen once and passed
 * on as a plain function pointer. Every marker reads a full 64 characters, so a shorter last piece
 * goes through a padded copy. The search for a name end goes block by block until a mask has a bit
 * set.
 */
#include "site/SiteMarks.h"

#include <algorithm>
#include <array>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace {

SiteBlockMarks MarkOneAtATime(const char16_t* chars) {
  SiteBlockMarks marks;
  for (int i = 0; i < 64; ++i) {
    const char16_t c = chars[i];
    const bool bracket = c == u'<' || c == u'>';
    // Widened to 64 bits before the shift, which goes up to 63 places.
    marks.events |= uint64_t{bracket || c == u'=' || c == u'"'} << i;
    marks.nameEnds |= uint64_t{bracket || c == u' '} << i;
  }
  return marks;
}

bool Always() { return true; }

#if defined(__SSE2__)
// Sixteen characters as sixteen bytes: every character beyond the first 256 becomes 0 or 255,
// which no mark is.
__m128i Narrow(const char16_t* chars) {
  // The pack saturates instead of cutting off the high byte: U+013C, whose low byte is that of
  // "<", becomes 255 and not a false bracket.
  return _mm_packus_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(chars)),
                          _mm_loadu_si128(reinterpret_cast<const __m128i*>(chars + 8)));
}

__m128i Is(__m128i bytes, char c) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)); }

uint64_t Bits(__m128i hits) { return static_cast<uint16_t>(_mm_movemask_epi8(hits)); }

SiteBlockMarks MarkSixteenAtATime(const char16_t* chars) {
  SiteBlockMarks marks;
  for (int i = 0; i < 64; i += 16) {
    const __m128i bytes = Narrow(chars + i);
    const __m128i brackets = _mm_or_si128(Is(bytes, '<'), Is(bytes, '>'));
    marks.events |= Bits(_mm_or_si128(brackets, _mm_or_si128(Is(bytes, '='), Is(bytes, '"')))) << i;
    marks.nameEnds |= Bits(_mm_or_si128(brackets, Is(bytes, ' '))) << i;
  }
  return marks;
}

[[gnu::target("avx2")]] __m256i Narrow32(const char16_t* chars) {
  // The pack yields characters 0-7, 16-23, 8-15, 24-31; 0xD8 takes quarters 0, 2, 1, 3, so that
  // byte i is character i again.
  const __m256i packed = _mm256_packus_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(chars)),
                                             _mm256_loadu_si256(reinterpret_cast<const __m256i*>(chars + 16)));
  // Packing works within each half: the four quarters back in text order.
  return _mm256_permute4x64_epi64(packed, 0xD8);
}

[[gnu::target("avx2")]] __m256i Is32(__m256i bytes, char c) { return _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(c)); }

// With the 32nd byte hit the mask is a negative int, and widening it without the cast would set
// the upper 32 bits as well.
[[gnu::target("avx2")]] uint64_t Bits32(__m256i hits) { return static_cast<uint32_t>(_mm256_movemask_epi8(hits)); }

[[gnu::target("avx2")]] SiteBlockMarks MarkThirtyTwoAtATime(const char16_t* chars) {
  SiteBlockMarks marks;
  for (int i = 0; i < 64; i += 32) {
    const __m256i bytes = Narrow32(chars + i);
    const __m256i brackets = _mm256_or_si256(Is32(bytes, '<'), Is32(bytes, '>'));
    marks.events |= Bits32(_mm256_or_si256(brackets, _mm256_or_si256(Is32(bytes, '='), Is32(bytes, '"')))) << i;
    marks.nameEnds |= Bits32(_mm256_or_si256(brackets, Is32(bytes, ' '))) << i;
  }
  return marks;
}

bool HasAvx2() { return __builtin_cpu_supports("avx2"); }
#endif

// The order decides the choice: the first supported entry wins, so the one that needs nothing
// special comes last.
constexpr std::array kMarkers = {
#if defined(__SSE2__)
    SiteBlockMarker{"thirty-two at a time", HasAvx2, MarkThirtyTwoAtATime},
    SiteBlockMarker{"sixteen at a time", Always, MarkSixteenAtATime},
#endif
    SiteBlockMarker{"one at a time", Always, MarkOneAtATime},
};

}  // namespace

std::span<const SiteBlockMarker> SiteBlockMarkers() { return kMarkers; }

SiteBlockMarks MarkSiteTail(SiteBlockMark mark, const char16_t* chars, size_t count) {
  // Zero is no mark, so the padding sets no bits, and with a `count` of 0 both masks are empty.
  char16_t tail[64] = {};
  std::copy_n(chars, count, tail);
  return mark(tail);
}

size_t FindSiteNameEnd(SiteBlockMark mark, const char16_t* from, size_t count) {
  for (size_t position = 0; position < count; position += 64) {
    const size_t left = count - position;
    const SiteBlockMarks marks = left >= 64 ? mark(from + position) : MarkSiteTail(mark, from + position, left);
    // Tested first because counting the trailing zeros of 0 is undefined. With 70 characters and a
    // blank at 66, the second block has bit 2 set: 64 + 2.
    if (marks.nameEnds) return position + static_cast<size_t>(__builtin_ctzll(marks.nameEnds));
  }
  return count;
}

SiteBlockMark WidestSiteBlockMark() {
  // Searched for on the first call only; the last entry is always supported, so the search never
  // ends without one.
  static const SiteBlockMark widest =
      std::find_if(kMarkers.begin(), kMarkers.end(), [](const SiteBlockMarker& marker) { return marker.supported(); })->mark;
  return widest;
}
