#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Comparing and copying the short runs of characters that names and values are, in a few wide
// loads and stores: the C library's routines spend longer choosing a way by size than these
// take. The plain ones overlap their loads and stores rather than go past either end; the ones
// in steps go up to a step past the end where the caller knows that memory to be there.
namespace site::detail::characters {

template <typename Word>
Word Load(const char16_t* at) {
  Word word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

template <typename Word>
void Store(char16_t* at, Word word) {
  std::memcpy(at, &word, sizeof word);
}

// Whether the eight characters at `a` and at `b` are the same.
inline bool SameEight(const char16_t* a, const char16_t* b) {
#if defined(__SSE2__)
  const __m128i eightA = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
  const __m128i eightB = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
  return _mm_movemask_epi8(_mm_cmpeq_epi8(eightA, eightB)) == 0xFFFF;
#else
  return Load<uint64_t>(a) == Load<uint64_t>(b) && Load<uint64_t>(a + 4) == Load<uint64_t>(b + 4);
#endif
}

// Whether the `count` characters at `a` and at `b` are the same.
inline bool Same(const char16_t* a, const char16_t* b, size_t count) {
  if (count >= 8) {
    for (size_t i = 0; i + 8 < count; i += 8)
      if (!SameEight(a + i, b + i)) return false;
    return SameEight(a + count - 8, b + count - 8);
  }
  if (count >= 4) return Load<uint64_t>(a) == Load<uint64_t>(b) && Load<uint64_t>(a + count - 4) == Load<uint64_t>(b + count - 4);
  if (count >= 2) return Load<uint32_t>(a) == Load<uint32_t>(b) && Load<uint32_t>(a + count - 2) == Load<uint32_t>(b + count - 2);
  return count == 0 || *a == *b;
}

// Whether the text ending at `end` has `count` characters at `at`, the same as those at `other`.
inline bool SameBefore(const char16_t* end, const char16_t* at, const char16_t* other, size_t count) {
  return static_cast<size_t>(end - at) >= count && Same(at, other, count);
}

// Copies the `count` characters at `from` to `to`; the two do not overlap.
inline void Copy(char16_t* to, const char16_t* from, size_t count) {
  if (count >= 4) {
    const uint64_t last = Load<uint64_t>(from + count - 4);
    for (size_t i = 0; i + 4 < count; i += 4) Store(to + i, Load<uint64_t>(from + i));
    Store(to + count - 4, last);
  } else if (count >= 2) {
    const uint32_t first = Load<uint32_t>(from);
    const uint32_t last = Load<uint32_t>(from + count - 2);
    Store(to, first);
    Store(to + count - 2, last);
  } else if (count == 1) {
    *to = *from;
  }
}

// Characters a step takes: sixteen bytes.
constexpr size_t kStep = 8;

// `count` rounded up to whole steps.
constexpr size_t InSteps(size_t count) { return (count + kStep - 1) / kStep * kStep; }

// Whether there are InSteps(count) characters from `at` on before `end`.
inline bool StepsFit(const char16_t* at, size_t count, const char16_t* end) {
  return static_cast<size_t>(end - at) >= InSteps(count);
}

// Whether the `count` characters at `a` and at `b` are the same; reads InSteps(count) of each.
inline bool SameInSteps(const char16_t* a, const char16_t* b, size_t count) {
#if defined(__SSE2__)
  for (size_t i = 0; i < count; i += kStep) {
    const __m128i stepA = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
    const __m128i stepB = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
    // Two bits for each character that differs, the ones past `count` left out.
    unsigned differ = ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(stepA, stepB))) & 0xFFFFu;
    if (count - i < kStep) differ &= (1u << (2 * (count - i))) - 1;
    if (differ) return false;
  }
  return true;
#else
  return Same(a, b, count);
#endif
}

// Copies the `count` characters at `from` to `to`; reads InSteps(count) characters and writes
// as many.
inline void CopyInSteps(char16_t* to, const char16_t* from, size_t count) {
  for (size_t i = 0; i < count; i += kStep) std::memcpy(to + i, from + i, kStep * sizeof(char16_t));
}

// Copies `piece`, of a text that ends at `textEnd`, to `to`: in whole steps where the text goes
// on far enough, so that up to a step less one character past the copy may be written.
inline void CopyFromText(char16_t* to, std::u16string_view piece, const char16_t* textEnd) {
  if (piece.empty()) return;
  if (StepsFit(piece.data(), piece.size(), textEnd))
    CopyInSteps(to, piece.data(), piece.size());
  else
    Copy(to, piece.data(), piece.size());
}

// The first of `kMarks` from `from` on, or `end`, looking at one character after the other.
template <char16_t... kMarks>
const char16_t* FindOneOfScalar(const char16_t* from, const char16_t* end) {
  while (from < end && ((*from != kMarks) && ...)) ++from;
  return from;
}

// The first of `kMarks`, which are below 256, from `from` on, or `end`: sixteen characters at a
// time, narrowed to bytes as the mask kernels do, for the short runs between the marks of a tag,
// where the masks of whole blocks cost more than they save.
template <char16_t... kMarks>
const char16_t* FindOneOf(const char16_t* from, const char16_t* end) {
  static_assert(((kMarks < 256) && ...));
#if defined(__SSE2__)
  for (; end - from >= static_cast<std::ptrdiff_t>(2 * kStep); from += 2 * kStep) {
    // A character beyond the first 256 becomes 0 or 255, which no mark is.
    const __m128i bytes = _mm_packus_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from)),
                                           _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + kStep)));
    const __m128i hits = (_mm_cmpeq_epi8(bytes, _mm_set1_epi8(static_cast<char>(kMarks))) | ...);
    if (const int bits = _mm_movemask_epi8(hits)) return from + __builtin_ctz(static_cast<unsigned>(bits));
  }
#endif
  return FindOneOfScalar<kMarks...>(from, end);
}

}  // namespace site::detail::characters
