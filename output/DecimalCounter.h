#pragma once

#include <algorithm>
#include <cstddef>

#include "platform/Text.h"

// The numbers 1, 2, 3... in "%d" form, as a page numbers its buttons: each number is the one
// before with its digits counted on in place, where formatting it afresh would cost a division
// a digit.
class DecimalCounter {
 public:
  DecimalCounter() { std::fill_n(digits_, kMostDigits, u'0'); }

  // The next number; the first is 1.
  void CountOn() {
    size_t digit = kMostDigits;
    while (digits_[--digit] == u'9') digits_[digit] = u'0';
    ++digits_[digit];
    first_ = std::min(first_, digit);
  }

  // The number counted to, "0" before the first.
  TextView View() const { return TextView(digits_ + first_, kMostDigits - first_); }

 private:
  // As many digits as any count of a size_t has.
  static constexpr size_t kMostDigits = 20;

  // Right-aligned, with zeros before the number for a carry to count on.
  char16_t digits_[kMostDigits];
  size_t first_ = kMostDigits - 1;
};
