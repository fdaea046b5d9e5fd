#include "output/PageWriter.h"

#include <charconv>
#include <iterator>

void PageWriter::Reserve(size_t characters) {
  if (text_.size() - written_ < characters) text_.resize(written_ + characters);
}

Text PageWriter::Take() {
  text_.resize(written_);
  Text taken = std::move(text_);
  text_.clear();
  written_ = 0;
  return taken;
}

void PageWriter::Put(int32_t value) {
  char digits[11];
  const char* end = std::to_chars(digits, std::end(digits), value).ptr;
  std::copy(std::cbegin(digits), end, Room(static_cast<size_t>(end - digits)));
}

// Doubling keeps a text written without a good reservation linear in its length.
void PageWriter::Grow(size_t characters) { text_.resize(std::max(2 * text_.size(), written_ + characters)); }
