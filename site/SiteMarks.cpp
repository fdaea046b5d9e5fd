#include "site/SiteMarks.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

#if defined(__SSE2__)
__m128i Is(__m128i bytes, char c) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)); }

uint64_t Bits(__m128i hits) { return static_cast<uint16_t>(_mm_movemask_epi8(hits)); }
#endif

}  // namespace

SiteBlockMarks MarkSiteBlock(const char16_t* chars) {
  SiteBlockMarks marks;
#if defined(__SSE2__)
  for (int i = 0; i < 64; i += 16) {
    // Sixteen characters as sixteen bytes: every character beyond the first 256 becomes 0 or
    // 255, which no mark is.
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chars + i));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chars + i + 8));
    const __m128i bytes = _mm_packus_epi16(low, high);
    const __m128i brackets = _mm_or_si128(Is(bytes, '<'), Is(bytes, '>'));
    marks.events |= Bits(_mm_or_si128(brackets, _mm_or_si128(Is(bytes, '='), Is(bytes, '"')))) << i;
    marks.nameEnds |= Bits(_mm_or_si128(brackets, Is(bytes, ' '))) << i;
  }
#else
  for (int i = 0; i < 64; ++i) {
    const char16_t c = chars[i];
    const bool bracket = c == u'<' || c == u'>';
    marks.events |= uint64_t{bracket || c == u'=' || c == u'"'} << i;
    marks.nameEnds |= uint64_t{bracket || c == u' '} << i;
  }
#endif
  return marks;
}
