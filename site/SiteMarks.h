#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/Text.h"

// Which of sixty-four characters the site structure parser stops at, a bit per character (bit i
// for the character i places on).
struct SiteBlockMarks {
  // "<", ">", "=" and '"': the characters that shape tags and attributes.
  uint64_t events = 0;
  // Blanks, "<" and ">": the characters a tag name ends at.
  uint64_t nameEnds = 0;
};

// Finds the marks of the 64 characters at `chars`.
using SiteBlockMark = SiteBlockMarks (*)(const char16_t* chars);

// A way to mark a block, for processors that have what it needs.
struct SiteBlockMarker {
  const char* name;
  bool (*supported)();
  SiteBlockMark mark;
};

// Every way this build has, the widest first. All mark alike.
std::span<const SiteBlockMarker> SiteBlockMarkers();

// The first of SiteBlockMarkers that the processor running the module supports.
SiteBlockMark WidestSiteBlockMark();

// The characters of a text the parser stops at, handed out one after the other from blocks of
// sixty-four: between them the parser looks at nothing. Cheap to copy, and meant to be kept in a
// local variable while used, so that the compiler can keep it in registers.
class SiteMarks {
 public:
  explicit SiteMarks(TextView text) : text_(text), mark_(WidestSiteBlockMark()) {}

  // The next "<", ">", "=" or '"' after the one handed out before, in text order; null after the
  // last.
  const char16_t* NextMark() {
    while (events_ == 0) {
      if (next_ >= text_.size()) return nullptr;
      Load(next_);
    }
    const size_t position = block_ + static_cast<size_t>(__builtin_ctzll(events_));
    events_ &= events_ - 1;
    return text_.data() + position;
  }

  // The first blank, "<" or ">" from `from` on, or the end of the text. `from` is at most a
  // character or two past the mark handed out last.
  const char16_t* NameEnd(const char16_t* from) const;

  const char16_t* End() const { return text_.data() + text_.size(); }

 private:
  static constexpr size_t kBlock = 64;

  // The marks of the block starting at `position`, the last one filled up with characters that
  // are none.
  SiteBlockMarks MarksAt(size_t position) const;
  void Load(size_t position) {
    const SiteBlockMarks marks = MarksAt(position);
    block_ = position;
    next_ = position + kBlock;
    events_ = marks.events;
    nameEnds_ = marks.nameEnds;
  }

  TextView text_;
  SiteBlockMark mark_;
  // Where the block looked at starts, and where the next one does.
  size_t block_ = 0;
  size_t next_ = 0;
  // Of the block looked at, the events not handed out yet, and all name ends.
  uint64_t events_ = 0;
  uint64_t nameEnds_ = 0;
};

inline SiteBlockMarks SiteMarks::MarksAt(size_t position) const {
  if (text_.size() - position >= kBlock) return mark_(text_.data() + position);
  char16_t tail[kBlock] = {};
  std::copy(text_.data() + position, text_.data() + text_.size(), tail);
  return mark_(tail);
}

inline const char16_t* SiteMarks::NameEnd(const char16_t* from) const {
  size_t position = static_cast<size_t>(from - text_.data());
  if (const size_t offset = position - block_; offset < kBlock) {
    if (const uint64_t ends = nameEnds_ >> offset) return from + __builtin_ctzll(ends);
    position = block_ + kBlock;
  }
  // A long name: on through the blocks after.
  for (; position < text_.size(); position += kBlock)
    if (const uint64_t ends = MarksAt(position).nameEnds) return text_.data() + position + __builtin_ctzll(ends);
  return End();
}
