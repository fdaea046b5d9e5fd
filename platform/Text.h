#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Wide text as the host's class library holds it: UTF-16 code units, unpaired surrogates allowed.
using Text = std::u16string;
using TextView = std::u16string_view;
// The host's string array.
using TextList = std::vector<Text>;

namespace text {

// A zero-terminated wide text from the host; null reads as empty.
TextView FromHost(const char16_t* zeroTerminated);

Text FromAscii(std::string_view ascii);
// UTF-8 in; a byte sequence that is not UTF-8 is read as Windows-1252 instead of being rejected.
Text FromUtf8OrWindows1252(std::string_view bytes);
// One byte per character in the host's 8-bit code page, Windows-1252.
Text FromWindows1252(std::string_view bytes);
// The same characters written at `to`, which has room for one a byte.
void FromWindows1252(std::string_view bytes, char16_t* to);
// UTF-8 out; an unpaired surrogate becomes U+FFFD.
std::string ToUtf8(TextView text);

// The standard wide-text-to-integer conversion: leading blanks skipped, optional sign, digits up
// to the first other character; no digits give 0. A value beyond the 32-bit range gives INT32_MAX
// or INT32_MIN, as the C library's does.
int32_t ParseLeadingInt(TextView text);

// The value of the hexadecimal digit `c`, of either case; -1 for any other character.
int HexDigitValue(char c);

// Lower case as the host's runtime does it in its default locale: A to Z only, everything else
// is left as it is.
char16_t ToLower(char16_t c);
void ToLowerInPlace(Text& text);
Text ToLowerCopy(TextView text);
bool EqualsNoCase(TextView a, TextView b);
// Whether `text` begins with `prefix`, compared as EqualsNoCase does.
bool StartsWithNoCase(TextView text, TextView prefix);

// Where `part` (not empty) first begins in `text`, or TextView::npos. The search runs over the
// bytes, where the C library's vectorised byte search applies (TextView::find compares one
// character at a time); a byte match that starts inside a character is no match.
inline size_t Find(TextView text, TextView part) {
  const auto bytesOf = [](TextView of) {
    return std::string_view(reinterpret_cast<const char*>(of.data()), of.size() * sizeof(char16_t));
  };
  const std::string_view bytes = bytesOf(text);
  const std::string_view partBytes = bytesOf(part);
  for (size_t at = bytes.find(partBytes); at != std::string_view::npos; at = bytes.find(partBytes, at + 1))
    if (at % sizeof(char16_t) == 0) return at / sizeof(char16_t);
  return TextView::npos;
}

// Replaces every occurrence of `from` (not empty) by `to`, scanning left to right.
void ReplaceAll(Text& text, TextView from, TextView to);

}  // namespace text
