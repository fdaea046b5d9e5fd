/*
 * Turns colours, fractional numbers and point sizes into text for a stylesheet, without adding a
 * unit.
 */
#include "output/Format.h"

#include <cstdio>
#include <string>

#include "platform/TextFormat.h"

Text ColorToHex(uint32_t color) {
  char buffer[8];
  // Red is the lowest byte and the top byte is ignored: 0x00FF8000 gives "#0080FF". Seven
  // characters and the terminator fill the buffer exactly.
  std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
  return text::FromAscii(buffer);
}

Text FloatToString(float value, int decimals) {
  const std::string format = "%." + std::to_string(decimals) + "f";
  // This first call only measures; the second writes into a string with one extra place for the
  // terminator, which the resize then drops.
  const int length = std::snprintf(nullptr, 0, format.c_str(), static_cast<double>(value));
  std::string formatted(static_cast<size_t>(length) + 1, '\0');
  std::snprintf(formatted.data(), formatted.size(), format.c_str(), static_cast<double>(value));
  formatted.resize(static_cast<size_t>(length));
  const Text all = text::FromAscii(formatted);
  Text integerPart = ExtractField(all, 0, u'.');
  // Trailing zeros go from the fraction alone, so 10.50 becomes "10.5" and 10.00 becomes "10".
  Text fraction = ExtractField(all, 1, u'.');
  while (!fraction.empty() && (fraction.back() == u'0' || fraction.back() == u'.')) fraction.pop_back();
  if (fraction.empty()) return integerPart;
  return integerPart + u'.' + fraction;
}

Text PointsToPixels(int points) {
  struct Row {
    int upTo;
    const char16_t* pixels;
  };
  // Rows must stay in ascending order, because the first one that reaches the size wins: 17 takes
  // the row for 18 and gives "24".
  static constexpr Row kTable[] = {
      {6, u"8"},   {7, u"9.3"}, {8, u"11"},  {9, u"12"},   {10, u"13"},  {11, u"15"}, {12, u"16"},
      {13, u"17"}, {14, u"19"}, {15, u"20"}, {16, u"21"},  {18, u"24"},  {20, u"27"}, {22, u"29"},
      {24, u"32"}, {26, u"35"}, {28, u"37"}, {32, u"43"},  {36, u"48"},  {40, u"53"}, {48, u"64"},
      {56, u"75"}, {64, u"85"}, {72, u"96"}, {80, u"107"}, {96, u"128"},
  };
  for (const Row& row : kTable)
    if (points <= row.upTo) return row.pixels;
  return u"12";
}
