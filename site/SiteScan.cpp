/*
 * Compares eight characters at once while that many are left, then finishes one by one.
 */
#include "site/SiteScan.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace site_scan {

const char16_t* FindEither(const char16_t* first, const char16_t* end, char16_t a, char16_t b) {
#if defined(__SSE2__)
  constexpr int kLanes = 8;
  const __m128i wantA = _mm_set1_epi16(static_cast<short>(a));
  const __m128i wantB = _mm_set1_epi16(static_cast<short>(b));
  // Only whole chunks are loaded, so nothing at or beyond `end` is read.
  for (; end - first >= kLanes; first += kLanes) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(first));
    // A hit on character 3 sets mask bits 6 and 7; the lowest, 6, halved gives 3 again.
    const __m128i hits = _mm_or_si128(_mm_cmpeq_epi16(chunk, wantA), _mm_cmpeq_epi16(chunk, wantB));
    // Two mask bits per character.
    if (const int mask = _mm_movemask_epi8(hits)) return first + __builtin_ctz(static_cast<unsigned>(mask)) / 2;
  }
#endif
  while (first != end && *first != a && *first != b) ++first;
  return first;
}

}  // namespace site_scan
