#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>

#include "platform/CopyBytes.h"

// The numbers 1, 2, 3... in "%d" form, as a page numbers its buttons: each number is the one
// before with its digits counted on in place, where formatting it afresh would cost a division
// a digit. A piece of a PageWriter.
//
// The last digit, which nine counts in ten change alone, is kept apart from the others: a load
// over a character stored just before has to wait for the store to reach the cache unless it
// loads that very character, so the last digit is copied on its own, and the digits before it,
// stored once in ten counts, by one wide load.
class DecimalCounter {
 public:
  DecimalCounter() { std::fill(std::begin(leading_), std::end(leading_), u'0'); }

  // The next number; the first is 1.
  void CountOn() {
    if (last_ != u'9') {
      ++last_;
      return;
    }
    last_ = u'0';
    size_t digit = kMostLeading;
    while (leading_[--digit] == u'9') leading_[digit] = u'0';
    ++leading_[digit];
    first_ = std::min(first_, digit);
  }

  // The number counted to, "0" before the first: its digits and where they end. The characters
  // after it, up to kOverwrite of them, are written over; the piece after it covers them.
  size_t size() const { return kMostLeading - first_ + 1; }
  char16_t* WriteTo(char16_t* at) const {
    const size_t leading = kMostLeading - first_;
    if (leading <= kOverwrite)
      std::memcpy(at, leading_ + first_, sizeof(char16_t) * kOverwrite);
    else
      CopyBytes(at, leading_ + first_, sizeof(char16_t) * leading);
    at[leading] = last_;
    return at + leading + 1;
  }

  // How many characters after it WriteTo may write over.
  static constexpr size_t kOverwrite = 4;

 private:
  // As many digits as any count of a size_t has, the last one apart.
  static constexpr size_t kMostLeading = 19;

  // Right-aligned, with zeros before the number for a carry to count on, and after it what a
  // copy of kOverwrite characters reads beyond the shortest.
  char16_t leading_[kMostLeading + kOverwrite];
  char16_t last_ = u'0';
  size_t first_ = kMostLeading;
};
