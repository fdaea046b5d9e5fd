#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The characters that shape the tags and attributes of a site structure text, "<", ">" and '"',
// found sixty-four characters at a time: the parser then goes from mark to mark rather than
// look at every character.
namespace site::detail {

class Marks {
 public:
  Marks(const char16_t* begin, const char16_t* end) : block_(begin), end_(end) { bits_ = MaskAt(block_); }

  // The next mark, or the end of the text.
  const char16_t* Next() {
    while (bits_ == 0) {
      block_ += kBlock;
      if (block_ >= end_) return end_;
      bits_ = MaskAt(block_);
    }
    const char16_t* mark = block_ + __builtin_ctzll(bits_);
    bits_ &= bits_ - 1;
    return mark;
  }

 private:
  static constexpr size_t kBlock = 64;

  static bool IsMark(char16_t c) { return c == u'<' || c == u'>' || c == u'"'; }

  // A bit for each mark among the 64 characters at `at`, of which those past the end count as none.
  uint64_t MaskAt(const char16_t* at) const {
    if (end_ - at < static_cast<ptrdiff_t>(kBlock)) {
      uint64_t bits = 0;
      for (size_t i = 0; at + i < end_; ++i) bits |= uint64_t{IsMark(at[i])} << i;
      return bits;
    }
#if defined(__SSE2__)
    // SSE2 compares of sixteen characters at once: the parse of the text the host makes for a
    // site of 10 to 5000 pages takes half the time it takes with a compare of one character at a
    // time.
    uint64_t bits = 0;
    for (size_t sixteen = 0; sixteen < kBlock; sixteen += 16)
      bits |= static_cast<uint64_t>(MarksOfSixteen(at + sixteen)) << sixteen;
    return bits;
#else
    uint64_t bits = 0;
    for (size_t i = 0; i < kBlock; ++i) bits |= uint64_t{IsMark(at[i])} << i;
    return bits;
#endif
  }

#if defined(__SSE2__)
  // A bit for each of the sixteen characters at `at` that is a mark. The characters are narrowed
  // to bytes first, those beyond a byte to 0 or 0xFF, neither of them a mark.
  static unsigned MarksOfSixteen(const char16_t* at) {
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 8));
    const __m128i bytes = _mm_packus_epi16(low, high);
    const __m128i brackets =
        _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('<')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('>')));
    const __m128i quotes = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('"'));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(brackets, quotes)));
  }
#endif

  const char16_t* block_;
  const char16_t* end_;
  uint64_t bits_ = 0;
};

}  // namespace site::detail
