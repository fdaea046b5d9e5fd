#include "output/PageWriter.h"

namespace {
// How far the text is grown ahead of what is written: small enough to stay in the cache until
// it is written over, large enough that growing is rare.
constexpr size_t kGrowthStep = 4096;
}  // namespace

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
