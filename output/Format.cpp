#include "output/Format.h"

#include <algorithm>
#include <cstdio>

#include "platform/FileSystem.h"

Text IntToString(int32_t value) { return text::FromAscii(std::to_string(value)); }

Text ColorToHex(uint32_t color) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
  return text::FromAscii(buffer);
}

Text FloatToString(float value, int decimals) {
  const std::string format = "%." + std::to_string(decimals) + "f";
  const int length = std::snprintf(nullptr, 0, format.c_str(), static_cast<double>(value));
  std::string formatted(static_cast<size_t>(length) + 1, '\0');
  std::snprintf(formatted.data(), formatted.size(), format.c_str(), static_cast<double>(value));
  formatted.resize(static_cast<size_t>(length));
  const Text all = text::FromAscii(formatted);
  Text integerPart = ExtractField(all, 0, u'.');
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
  static constexpr Row kTable[] = {
      {6, u"8"},   {7, u"9.3"}, {8, u"11"},  {9, u"12"},  {10, u"13"}, {11, u"15"}, {12, u"16"},
      {13, u"17"}, {14, u"19"}, {15, u"20"}, {16, u"21"}, {18, u"24"}, {20, u"27"}, {22, u"29"},
      {24, u"32"}, {26, u"35"}, {28, u"37"}, {32, u"43"}, {36, u"48"}, {40, u"53"}, {48, u"64"},
      {56, u"75"}, {64, u"85"}, {72, u"96"}, {80, u"107"}, {96, u"128"},
  };
  for (const Row& row : kTable)
    if (points <= row.upTo) return row.pixels;
  return u"12";
}

Text ExtractField(TextView text, int index, char16_t separator) {
  if (index < 0) return {};
  size_t start = 0;
  for (int field = 0; field < index; ++field) {
    const size_t next = text.find(separator, start);
    if (next == TextView::npos) return {};
    start = next + 1;
  }
  const size_t end = text.find(separator, start);
  return Text(text.substr(start, end == TextView::npos ? TextView::npos : end - start));
}

void AddUnique(TextList& list, const Text& entry) {
  for (const Text& existing : list)
    if (existing == entry) return;
  list.push_back(entry);
}

bool IsPathSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

size_t FindLastPathSeparator(TextView path) {
  for (size_t i = path.size(); i > 0; --i)
    if (IsPathSeparator(path[i - 1])) return i - 1;
  return TextView::npos;
}

Text WithNativeSeparators(TextView path) {
  Text native(path);
  std::replace_if(native.begin(), native.end(), IsPathSeparator, kPathSeparator);
  return native;
}

Text FileNameFromPath(TextView path) {
  const size_t separator = FindLastPathSeparator(path);
  return Text(separator == TextView::npos ? path : path.substr(separator + 1));
}

bool CreateFolderPath(TextView path) {
  for (size_t i = 1; i < path.size(); ++i)
    if (IsPathSeparator(path[i])) fs_ops::CreateDirectory(path.substr(0, i));
  return fs_ops::CreateDirectory(path);
}
