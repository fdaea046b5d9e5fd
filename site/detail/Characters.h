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

// Characters a step takes: thirty-two bytes, two vector registers, as many as FindOneOf looks
// at in one go; most names, values and the runs between them fit into one.
constexpr size_t kStep = 16;

// `count` rounded up to whole steps.
constexpr size_t InSteps(size_t count) { return (count + kStep - 1) / kStep * kStep; }

// Whether there are InSteps(count) characters from `at` on before `end`.
inline bool StepsFit(const char16_t* at, size_t count, const char16_t* end) {
  return static_cast<size_t>(end - at) >= InSteps(count);
}

#if defined(__SSE2__)
// A bit for each of the sixteen characters of a step, in its `low` and `high` eight, that is the
// same as in `otherLow` and `otherHigh`, the first lowest.
inline unsigned SameOfStep(__m128i low, __m128i high, __m128i otherLow, __m128i otherHigh) {
  // Each comparison gives a word of ones or of zeros, which narrows to a byte of the same.
  const __m128i same = _mm_packs_epi16(_mm_cmpeq_epi16(low, otherLow), _mm_cmpeq_epi16(high, otherHigh));
  return static_cast<unsigned>(_mm_movemask_epi8(same));
}

// A bit for each of the sixteen characters at `a` and at `b`, the first lowest: set where the
// two are the same.
inline unsigned SameOfStep(const char16_t* a, const char16_t* b) {
  const auto load = [](const char16_t* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); };
  return SameOfStep(load(a), load(a + 8), load(b), load(b + 8));
}
#endif

// A step of characters kept apart from the text, aligned, so that a comparison takes it straight
// from memory.
struct alignas(16) KeptStep {
  char16_t characters[kStep] = {};
};

// A bit for each character of the last step of `count` characters, one or more.
constexpr unsigned LastStepBits(size_t count) { return (2u << ((count - 1) % kStep)) - 1; }

// Whether the `count` characters, one to a step, at `a` and at `b` are the same, `bits` being
// LastStepBits(count); reads a step of each.
inline bool SameInOneStep(const char16_t* a, const char16_t* b, size_t count, unsigned bits) {
#if defined(__SSE2__)
  (void)count;
  return (~SameOfStep(a, b) & bits) == 0;
#else
  (void)bits;
  return Same(a, b, count);
#endif
}

// Whether the `count` characters, one to a step, at `a` are the first `count` of `kept`, `bits`
// being LastStepBits(count); reads a step at `a`.
inline bool SameAsKept(const char16_t* a, const KeptStep& kept, size_t count, unsigned bits) {
#if defined(__SSE2__)
  (void)count;
  const auto load = [](const char16_t* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); };
  const auto* const keptHalves = reinterpret_cast<const __m128i*>(kept.characters);
  return (~SameOfStep(load(a), load(a + 8), _mm_load_si128(keptHalves), _mm_load_si128(keptHalves + 1)) & bits) == 0;
#else
  (void)bits;
  return Same(a, kept.characters, count);
#endif
}

// Whether the `count` characters, one or more, at `a` and at `b` are the same, those of the last
// step being `lastStep` (LastStepBits(count), which a caller comparing the same count time and
// again may keep); reads InSteps(count) of each.
inline bool SameInSteps(const char16_t* a, const char16_t* b, size_t count, unsigned lastStep) {
  size_t i = 0;
  for (; count - i > kStep; i += kStep)
    if (!SameInOneStep(a + i, b + i, kStep, LastStepBits(kStep))) return false;
  return SameInOneStep(a + i, b + i, count - i, lastStep);
}

// Whether the `count` characters at `a` and at `b` are the same; reads InSteps(count) of each.
inline bool SameInSteps(const char16_t* a, const char16_t* b, size_t count) {
  return count == 0 || SameInSteps(a, b, count, LastStepBits(count));
}

// Copies the step at `from` to `to`.
inline void CopyStep(char16_t* to, const char16_t* from) { std::memcpy(to, from, kStep * sizeof(char16_t)); }

// Copies the `count` characters at `from` to `to`; reads InSteps(count) characters and writes
// as many.
inline void CopyInSteps(char16_t* to, const char16_t* from, size_t count) {
  for (const char16_t* const end = from + count; from < end; from += kStep, to += kStep) CopyStep(to, from);
}

// Copies `piece` to `to`: in whole steps where `inSteps` says the text it is in goes on far
// enough, so that up to a step less one character past the copy may be written.
inline void CopyFromText(char16_t* to, std::u16string_view piece, bool inSteps) {
  if (inSteps)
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

#if defined(__SSE2__)
// Which of `bytes` are one of `kMarks`; "<" and ">", which differ in one bit only, are found by
// one comparison when both are wanted.
template <char16_t... kMarks>
[[gnu::always_inline]] inline __m128i MarksIn(__m128i bytes) {
  constexpr bool kBrackets = ((kMarks == u'<') || ...) && ((kMarks == u'>') || ...);
  __m128i hits = kBrackets ? _mm_cmpeq_epi8(_mm_or_si128(bytes, _mm_set1_epi8(2)), _mm_set1_epi8('>')) : _mm_setzero_si128();
  const auto add = [&](char16_t mark) {
    if (!kBrackets || (mark != u'<' && mark != u'>'))
      hits = _mm_or_si128(hits, _mm_cmpeq_epi8(bytes, _mm_set1_epi8(static_cast<char>(mark))));
  };
  (add(kMarks), ...);
  return hits;
}
#endif

#if defined(__SSE2__)
// A bit for each of the sixteen characters in `low` and `high`, eight each, that is one of
// `kMarks`, the first lowest.
template <char16_t... kMarks>
[[gnu::always_inline]] inline unsigned MarksOf(__m128i low, __m128i high) {
  // A character beyond the first 256 becomes 0 or 255, which no mark is.
  return static_cast<unsigned>(_mm_movemask_epi8(MarksIn<kMarks...>(_mm_packus_epi16(low, high))));
}
#endif

// A bit for each of the sixteen characters at `from` that is one of `kMarks`, which are below
// 256, the first lowest.
template <char16_t... kMarks>
[[gnu::always_inline]] inline unsigned MarksOfStep(const char16_t* from) {
  static_assert(((kMarks < 256) && ...));
  static_assert(kStep == 16);
#if defined(__SSE2__)
  return MarksOf<kMarks...>(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from)),
                            _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 8)));
#else
  unsigned bits = 0;
  for (size_t i = 0; i < kStep; ++i) bits |= unsigned{((from[i] == kMarks) || ...)} << i;
  return bits;
#endif
}

// Copies the step at `from` to `to`, which do not overlap, and gives the bits MarksOfStep gives
// for it, from the characters loaded once.
template <char16_t... kMarks>
[[gnu::always_inline]] inline unsigned CopyStepFindingMarks(const char16_t* from, char16_t* to) {
#if defined(__SSE2__)
  const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
  const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 8));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(to), low);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 8), high);
  return MarksOf<kMarks...>(low, high);
#else
  const unsigned bits = MarksOfStep<kMarks...>(from);
  std::memcpy(to, from, kStep * sizeof(char16_t));
  return bits;
#endif
}

// The first of `kMarks`, which are below 256, from `from` on, or `end`: sixteen characters at a
// time, narrowed to bytes as the mask kernels do, for the short runs between the marks of a tag,
// where the masks of whole blocks cost more than they save. Inlined always, as its callers run
// for every tag.
template <char16_t... kMarks>
[[gnu::always_inline]] inline const char16_t* FindOneOf(const char16_t* from, const char16_t* end) {
#if defined(__SSE2__)
  for (; end - from >= static_cast<std::ptrdiff_t>(kStep); from += kStep)
    if (const unsigned bits = MarksOfStep<kMarks...>(from)) return from + __builtin_ctz(bits);
#endif
  return FindOneOfScalar<kMarks...>(from, end);
}

// As FindOneOf, but copying the characters it looks at, in whole steps, to `to` as it goes, the
// step with the mark included, none starting past `lastStep`: the mark, or null where the room
// to copy to ends first. Reads as many characters from `from` as it may write, which the caller
// knows the text to have. One pass over a value both finds its end and copies it. The caller
// works out where the last step may start once for all the values it copies, so that each step
// takes a single comparison of addresses.
template <char16_t... kMarks>
[[gnu::always_inline]] inline const char16_t* FindOneOfCopying(const char16_t* from, char16_t* to,
                                                                const char16_t* lastStep) {
  for (; to <= lastStep; from += kStep, to += kStep)
    if (const unsigned bits = CopyStepFindingMarks<kMarks...>(from, to)) return from + __builtin_ctz(bits);
  return nullptr;
}

}  // namespace site::detail::characters
