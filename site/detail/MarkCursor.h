#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/Text.h"
#include "site/detail/MaskKernels.h"

namespace site::detail {

// The characters of a text the parser stops at, handed out one after the other from blocks of
// sixty-four: between them the parser looks at nothing. Cheap to copy, and meant to be kept in a
// local variable while used, so that the compiler can keep it in registers.
class MarkCursor {
 public:
  explicit MarkCursor(TextView text)
      : block_(text.data()), end_(text.data() + text.size()), mask_(WidestMaskFunction()) {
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
    return from + FindNameEnd(mask_, from, static_cast<size_t>(end_ - from));
  }

  // Goes on to `from`, so that NextMark hands out the marks at or after it. `from` is not before
  // the mark handed out last, and at most one character past the text.
  void SkipTo(const char16_t* from) {
    size_t offset = static_cast<size_t>(from - block_);
    if (offset >= kBlock) {
      // Past the last block nothing is left.
      if (from >= end_) {
        block_ = end_ - (end_ - block_) % kBlock;
        events_ = nameEnds_ = 0;
        return;
      }
      block_ += offset / kBlock * kBlock;
      offset %= kBlock;
      Load();
    }
    events_ &= ~uint64_t{0} << offset;
  }

  const char16_t* End() const { return end_; }

 private:
  static constexpr size_t kBlock = 64;

  // Looks at the block at block_, the last one filled up with characters that are none.
  void Load() {
    const size_t left = static_cast<size_t>(end_ - block_);
    const BlockMasks masks = left >= kBlock ? mask_(block_) : MaskTail(mask_, block_, left);
    events_ = masks.events;
    nameEnds_ = masks.nameEnds;
  }

  // The block looked at and the end of the text.
  const char16_t* block_;
  const char16_t* end_;
  MaskFunction mask_;
  // Of the block looked at, the events not handed out yet, and all name ends.
  uint64_t events_ = 0;
  uint64_t nameEnds_ = 0;
};

}  // namespace site::detail
