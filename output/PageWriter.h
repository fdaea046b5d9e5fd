#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

#include "platform/CopyBytes.h"
#include "platform/Text.h"
#include "platform/WriteBuffer.h"

namespace decimal {

// "00" to "99", so that a number is formatted two digits at a time, with half the divisions.
inline constexpr auto kDigitPairs = [] {
  std::array<std::array<char16_t, 2>, 100> pairs{};
  for (int pair = 0; pair < 100; ++pair)
    pairs[pair] = {static_cast<char16_t>(u'0' + pair / 10), static_cast<char16_t>(u'0' + pair % 10)};
  return pairs;
}();

}  // namespace decimal

// An integer in "%d" form, formatted once however often it is written.
class Decimal {
 public:
  // The digits go straight into the characters, from the last one back, so no narrow text needs
  // widening.
  explicit Decimal(int32_t value) {
    // In unsigned arithmetic the most negative value has a magnitude too.
    uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    char16_t* first = std::end(digits_);
    for (; magnitude >= 100; magnitude /= 100) first = WritePair(magnitude % 100, first);
    if (magnitude >= 10)
      first = WritePair(magnitude, first);
    else
      *--first = static_cast<char16_t>(u'0' + magnitude);
    if (value < 0) *--first = u'-';
    first_ = static_cast<size_t>(first - digits_);
  }

  const char16_t* data() const { return digits_ + first_; }
  size_t size() const { return kMostCharacters - first_; }

 private:
  static constexpr size_t kMostCharacters = 11;  // "-2147483648"

  // The two digits of `pair` (below 100) before `end`; returns where they begin.
  static char16_t* WritePair(uint32_t pair, char16_t* end) {
    return std::copy_backward(decimal::kDigitPairs[pair].begin(), decimal::kDigitPairs[pair].end(), end);
  }

  // The characters fill the end of the buffer, from first_ on.
  char16_t digits_[kMostCharacters];
  size_t first_;
};

// Writes a page text piece by piece: literal texts, other texts and integers in "%d" form.
// Each Write makes room once for all its pieces and copies each straight into the text, with
// no temporary text; a literal's length is known when compiling.
class PageWriter {
 public:
  // Room for `characters` more, so that a long text is written without regrowing: the slack a
  // write takes after its pieces included.
  void Reserve(size_t characters) { text_.Reserve(characters + kOverwrite); }

  template <typename... Pieces>
  void Write(const Pieces&... pieces) {
    Copy(Piece(pieces)...);
  }

  // The pieces and the line end every page text uses, CR LF.
  template <typename... Pieces>
  void Line(const Pieces&... pieces) {
    Write(pieces..., u"\r\n");
  }

  // As Line, unless a piece finds that it cannot be written as it stands (its WriteTo gives
  // null): then nothing is written, and the caller writes the line another way.
  template <typename... Pieces>
  bool TryLine(const Pieces&... pieces) {
    return TryCopy(Piece(pieces)..., Piece(u"\r\n"));
  }

  Text Take() { return text_.Take(); }

  // A piece as Write copies it: a literal as it is, an integer as its Decimal, any other text
  // as a view. A Decimal made once can go into several writes.
  template <size_t N>
  static const char16_t (&Piece(const char16_t (&literal)[N]))[N] {
    return literal;
  }
  static const Decimal& Piece(const Decimal& value) { return value; }
  static Decimal Piece(int32_t value) { return Decimal(value); }
  static TextView Piece(TextView text) { return text; }
  // A piece that writes itself: its size() characters, by WriteTo(at), which returns where they
  // end, and any characters after them up to its kOverwrite.
  template <typename Self>
  requires requires(const Self& piece, char16_t* at) { piece.WriteTo(at); }
  static const Self& Piece(const Self& piece) { return piece; }
  // A single character would otherwise be taken for its code as an integer.
  static void Piece(char16_t) = delete;

 private:
  // Room for the pieces, and for what the last of them may write past its end.
  template <typename... Pieces>
  void Copy(const Pieces&... pieces) {
    char16_t* at = text_.Room((size_t{0} + ... + SizeOf(pieces)), kOverwrite);
    ((at = CopyPiece(pieces, at)), ...);
  }
  template <typename... Pieces>
  bool TryCopy(const Pieces&... pieces) {
    const size_t size = (size_t{0} + ... + SizeOf(pieces));
    char16_t* at = text_.Room(size, kOverwrite);
    if (((at = CopyPiece(pieces, at)) && ...)) return true;
    text_.GiveBack(size);
    return false;
  }
  template <size_t N>
  static char16_t* CopyPiece(const char16_t (&literal)[N], char16_t* at) {
    return std::copy_n(literal, N - 1, at);
  }
  // Most pieces of a page are a few characters long: CopyBytes writes them in place, where a
  // call to the C library's copy would cost more than they do (a plain loop becomes that call).
  template <typename Piece>
  static char16_t* CopyPiece(const Piece& piece, char16_t* at) {
    CopyBytes(at, piece.data(), sizeof(char16_t) * piece.size());
    return at + piece.size();
  }
  template <typename Piece>
  requires requires(const Piece& piece, char16_t* at) { piece.WriteTo(at); }
  static char16_t* CopyPiece(const Piece& piece, char16_t* at) {
    if constexpr (requires { Piece::kOverwrite; }) static_assert(Piece::kOverwrite <= kOverwrite);
    return piece.WriteTo(at);
  }

  template <size_t N>
  static constexpr size_t SizeOf(const char16_t (&)[N]) {
    return N - 1;
  }
  template <typename Piece>
  static size_t SizeOf(const Piece& piece) {
    return piece.size();
  }

  // The most characters a piece that writes itself may write past its end (its kOverwrite):
  // the pieces after it write over them, or they lie beyond what was written.
  static constexpr size_t kOverwrite = 8;

  WriteBuffer<Text> text_;
};
