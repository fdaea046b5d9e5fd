#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// Comparing and copying the short runs of characters that names and values are, in a few wide
// loads and stores that overlap rather than read or write past either end: the C library's
// routines spend longer choosing a way by size than these take.
namespace site_characters {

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

// Whether the `count` characters at `a` and at `b` are the same.
inline bool Same(const char16_t* a, const char16_t* b, size_t count) {
  if (count >= 4) {
    for (size_t i = 0; i + 4 < count; i += 4)
      if (Load<uint64_t>(a + i) != Load<uint64_t>(b + i)) return false;
    return Load<uint64_t>(a + count - 4) == Load<uint64_t>(b + count - 4);
  }
  if (count >= 2) return Load<uint32_t>(a) == Load<uint32_t>(b) && Load<uint32_t>(a + count - 2) == Load<uint32_t>(b + count - 2);
  return count == 0 || *a == *b;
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

}  // namespace site_characters
