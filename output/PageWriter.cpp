#include "output/PageWriter.h"

#include <iterator>

namespace {
// How far the text is grown ahead of what is written: small enough to stay in the cache until
// it is written over, large enough that growing is rare.
constexpr size_t kGrowthStep = 4096;
}  // namespace

// The digits go straight into the characters, from the last one back, so no narrow text needs
// widening.
Decimal::Decimal(int32_t value) {
  // In unsigned arithmetic the most negative value has a magnitude too.
  uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  char16_t* first = std::end(digits_);
  do {
    *--first = static_cast<char16_t>(u'0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) *--first = u'-';
  first_ = static_cast<size_t>(first - digits_);
}

// Only the capacity: the characters are filled in as the text is grown.
void PageWriter::Reserve(size_t characters) { text_.reserve(written_ + characters); }

Text PageWriter::Take() {
  text_.resize(written_);
  Text taken = std::move(text_);
  text_.clear();
  written_ = 0;
  return taken;
}

// Capacity at least doubles, which keeps a text written without a good reservation linear in
// its length.
void PageWriter::Grow(size_t characters) {
  const size_t needed = written_ + std::max(characters, kGrowthStep);
  if (needed > text_.capacity()) text_.reserve(std::max(needed, 2 * text_.capacity()));
  text_.resize(needed);
}
