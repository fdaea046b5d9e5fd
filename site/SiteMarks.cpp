#include "site/SiteMarks.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

#if defined(__SSE2__)
// Bit i set where byte i of `bytes` is `c`.
uint64_t Matches(__m128i bytes, char c) {
  return static_cast<uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(c))));
}
#endif

}  // namespace

void SiteMarks::Load(size_t position) {
  block_ = position;
  const size_t left = text_.size() - position;
  if (left >= kBlock) return Mark(text_.data() + position);
  // The last, partial block is looked at in a copy filled up with characters of no kind.
  char16_t tail[kBlock] = {};
  std::copy_n(text_.data() + position, left, tail);
  Mark(tail);
}

void SiteMarks::Mark(const char16_t* chars) {
  uint64_t brackets = 0;
  uint64_t blanks = 0;
  uint64_t equals = 0;
  uint64_t quotes = 0;
#if defined(__SSE2__)
  for (size_t i = 0; i < kBlock; i += 16) {
    // Sixteen characters as sixteen bytes: every character beyond the first 256 becomes 0 or
    // 255, which none of the marks is.
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chars + i));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chars + i + 8));
    const __m128i bytes = _mm_packus_epi16(low, high);
    brackets |= (Matches(bytes, '<') | Matches(bytes, '>')) << i;
    blanks |= Matches(bytes, ' ') << i;
    equals |= Matches(bytes, '=') << i;
    quotes |= Matches(bytes, '"') << i;
  }
#else
  for (size_t i = 0; i < kBlock; ++i) {
    const uint64_t bit = uint64_t{1} << i;
    if (chars[i] == u'<' || chars[i] == u'>') brackets |= bit;
    if (chars[i] == u' ') blanks |= bit;
    if (chars[i] == u'=') equals |= bit;
    if (chars[i] == u'"') quotes |= bit;
  }
#endif
  brackets_ = brackets;
  blanks_ = blanks;
  equals_ = equals;
  quotes_ = quotes;
}
