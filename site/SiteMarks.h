#pragma once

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

// The marks of the last `count` characters of a text, fewer than 64, at `chars`, as if followed
// by characters that are none.
SiteBlockMarks MarkSiteTail(SiteBlockMark mark, const char16_t* chars, size_t count);

// How far from `from` the first blank, "<" or ">" is, of the `count` characters left of a text;
// `count` when there is none.
size_t FindSiteNameEnd(SiteBlockMark mark, const char16_t* from, size_t count);

// Every way this build has, the widest first. All mark alike.
std::span<const SiteBlockMarker> SiteBlockMarkers();

// The first of SiteBlockMarkers that the processor running the module supports.
SiteBlockMark WidestSiteBlockMark();

// The characters of a text the parser stops at, handed out one after the other from blocks of
// sixty-four: between them the parser looks at nothing. Cheap to copy, and meant to be kept in a
// local variable while used, so that the compiler can keep it in registers.
class SiteMarks {
 public:
  explicit SiteMarks(TextView text)
      : block_(text.data()), end_(text.data() + text.size()), mark_(WidestSiteBlockMark()) {
    Load();
  }

  // The next "<", ">", "=" or '"' after the one handed out before, in text order; null after the
  // last.
  const char16_t* NextMark() {
    while (events_ == 0) {
      if (static_cast<size_t>(end_ - block_) <= kBlock) return nullptr;
      block_ += kBlock;
      Load();
    }
    const char16_t* mark = block_ + __builtin_ctzll(events_);
    events_ &= events_ - 1;
    return mark;
  }

  // The first blank, "<" or ">" from `from` on, or the end of the text. `from` is at most a
  // character or two past the mark handed out last.
  const char16_t* NameEnd(const char16_t* from) const {
    if (const size_t offset = static_cast<size_t>(from - block_); offset < kBlock) {
      if (const uint64_t ends = nameEnds_ >> offset) return from + __builtin_ctzll(ends);
      if (static_cast<size_t>(end_ - block_) <= kBlock) return end_;
      from = block_ + kBlock;
    }
    // A long name: on through the blocks after.
    return from + FindSiteNameEnd(mark_, from, static_cast<size_t>(end_ - from));
  }

  const char16_t* End() const { return end_; }

 private:
  static constexpr size_t kBlock = 64;

  // Looks at the block at block_, the last one filled up with characters that are none.
  void Load() {
    const size_t left = static_cast<size_t>(end_ - block_);
    const SiteBlockMarks marks = left >= kBlock ? mark_(block_) : MarkSiteTail(mark_, block_, left);
    events_ = marks.events;
    nameEnds_ = marks.nameEnds;
  }

  // The block looked at and the end of the text.
  const char16_t* block_;
  const char16_t* end_;
  SiteBlockMark mark_;
  // Of the block looked at, the events not handed out yet, and all name ends.
  uint64_t events_ = 0;
  uint64_t nameEnds_ = 0;
};
