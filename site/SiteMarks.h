#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/Text.h"

// The characters the site structure parser stops at, found sixty-four at a time: brackets,
// blanks, equals signs and double quotes. Between them the parser looks at nothing, so each
// search is a shift and a bit scan within the block last looked at, and the text is read once.
class SiteMarks {
 public:
  enum Kind : unsigned { kBrackets = 1, kBlanks = 2, kEquals = 4, kQuotes = 8 };

  explicit SiteMarks(TextView text) : text_(text) { Load(0); }

  // The first character from `from` on, up to the end of the text, that is a "<" or ">"
  // (kBrackets), a blank (kBlanks), a "=" (kEquals) or a '"' (kQuotes), as `kinds` asks; or
  // the end. Fastest when each search starts at or after the one before.
  template <unsigned kinds>
  const char16_t* Next(const char16_t* from);

  const char16_t* End() const { return text_.data() + text_.size(); }

 private:
  static constexpr size_t kBlock = 64;

  // Looks at the block starting at `position`.
  void Load(size_t position);
  // Marks the kBlock characters at `chars`.
  void Mark(const char16_t* chars);
  template <unsigned kinds>
  uint64_t Marks() const;

  TextView text_;
  // Where the block looked at starts, and which of its characters are of each kind, a bit per
  // character: bit i for the character at block_ + i.
  size_t block_ = 0;
  uint64_t brackets_ = 0;
  uint64_t blanks_ = 0;
  uint64_t equals_ = 0;
  uint64_t quotes_ = 0;
};

template <unsigned kinds>
uint64_t SiteMarks::Marks() const {
  return ((kinds & kBrackets) ? brackets_ : 0) | ((kinds & kBlanks) ? blanks_ : 0) | ((kinds & kEquals) ? equals_ : 0) |
         ((kinds & kQuotes) ? quotes_ : 0);
}

template <unsigned kinds>
const char16_t* SiteMarks::Next(const char16_t* from) {
  size_t position = static_cast<size_t>(from - text_.data());
  while (position < text_.size()) {
    const size_t offset = position - block_;
    if (offset >= kBlock) {
      Load(position);
      continue;
    }
    if (const uint64_t marks = Marks<kinds>() >> offset) return from + __builtin_ctzll(marks);
    position = block_ + kBlock;
    from = text_.data() + std::min(position, text_.size());
  }
  return End();
}
