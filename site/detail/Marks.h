#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The characters that shape a site structure text, the marks ("<" and ">" between tags; a blank,
// "=" and '"' within one), found sixteen characters at a time. Every search may read sixteen
// characters from where it looks, so the text searched is followed by kMarkPadding characters
// that are no mark.
namespace site::detail {

inline constexpr size_t kMarkPadding = 64;

template <char16_t... kMarks>
bool IsMark(char16_t c) {
  return ((c == kMarks) || ...);
}

// A bit for each of the sixteen characters at `at` that is one of kMarks.
template <char16_t... kMarks>
unsigned MarksOfSixteen(const char16_t* at) {
  static_assert(((kMarks > 0 && kMarks < 0xFF) && ...));
#if defined(__SSE2__)
  // SSE2 compares of sixteen characters at once. The characters are narrowed to bytes first,
  // those beyond a byte to 0 or 0xFF, neither of them a mark.
  const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 8));
  const __m128i bytes = _mm_packus_epi16(low, high);
  const __m128i marks = (_mm_cmpeq_epi8(bytes, _mm_set1_epi8(static_cast<char>(kMarks))) | ...);
  return static_cast<unsigned>(_mm_movemask_epi8(marks));
#else
  unsigned bits = 0;
  for (unsigned i = 0; i < 16; ++i) bits |= unsigned{IsMark<kMarks...>(at[i])} << i;
  return bits;
#endif
}

// The first of kMarks at or after `from` and before `limit`, or `limit` when there is none.
template <char16_t... kMarks>
const char16_t* FindMark(const char16_t* from, const char16_t* limit) {
  for (; from < limit; from += 16) {
    if (const unsigned bits = MarksOfSixteen<kMarks...>(from)) {
      const char16_t* mark = from + __builtin_ctz(bits);
      return mark < limit ? mark : limit;
    }
  }
  return limit;
}

// The marks of a text one after the other, found sixty-four characters at a time.
template <char16_t... kMarks>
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
  static_assert(kBlock <= kMarkPadding);

  static uint64_t MaskAt(const char16_t* at) {
    uint64_t bits = 0;
    for (size_t sixteen = 0; sixteen < kBlock; sixteen += 16)
      bits |= static_cast<uint64_t>(MarksOfSixteen<kMarks...>(at + sixteen)) << sixteen;
    return bits;
  }

  const char16_t* block_;
  const char16_t* end_;
  uint64_t bits_ = 0;
};

}  // namespace site::detail
