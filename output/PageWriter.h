#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/Text.h"

// Writes a page text piece by piece: literal texts, other texts and integers in "%d" form.
// The text is kept at least as long as what is written, so each piece costs one room check and
// one copy, without a temporary; a literal's length is known when compiling. Take() cuts the
// text to what was written.
class PageWriter {
 public:
  // Room for `characters` more, so that a long text is written without regrowing.
  void Reserve(size_t characters);

  template <typename... Pieces>
  void Write(const Pieces&... pieces) {
    (Put(pieces), ...);
  }

  // The pieces and the line end every page text uses, CR LF.
  template <typename... Pieces>
  void Line(const Pieces&... pieces) {
    Write(pieces..., u"\r\n");
  }

  Text Take();

 private:
  template <size_t N>
  void Put(const char16_t (&literal)[N]) {
    std::copy_n(literal, N - 1, Room(N - 1));
  }
  void Put(TextView piece) { std::copy_n(piece.data(), piece.size(), Room(piece.size())); }
  void Put(int32_t value);

  // Where the next `characters` go; the text grows first when they do not fit.
  char16_t* Room(size_t characters) {
    if (text_.size() - written_ < characters) Grow(characters);
    char16_t* at = text_.data() + written_;
    written_ += characters;
    return at;
  }
  void Grow(size_t characters);

  Text text_;
  size_t written_ = 0;
};
