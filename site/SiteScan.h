#pragma once

// Searches through wide text eight characters at a time where the processor allows it: the
// parser spends most of its time looking for the next bracket, equals sign or quote.
namespace site_scan {

// The first of `first`..`end` that is `a` or `b`, or `end`.
const char16_t* FindEither(const char16_t* first, const char16_t* end, char16_t a, char16_t b);

// The first of `first`..`end` that is `c`, or `end`.
inline const char16_t* Find(const char16_t* first, const char16_t* end, char16_t c) {
  return FindEither(first, end, c, c);
}

}  // namespace site_scan
