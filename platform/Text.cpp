#include "platform/Text.h"

#include <algorithm>

namespace text {

namespace {

// Windows-1252 0x80..0x9F; the five undefined bytes keep their own code point.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t FromWindows1252Byte(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kWindows1252High[byte - 0x80];
  return byte;
}

// Appends the UTF-16 form of the UTF-8 text; false (and `out` partly written) when the bytes are
// not well-formed UTF-8.
bool DecodeUtf8(std::string_view bytes, Text& out) {
  out.reserve(bytes.size());
  size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      out.push_back(lead);
      ++i;
      continue;
    }
    int extra;
    uint32_t cp;
    uint32_t minimum;
    if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      cp = lead & 0x1F;
      minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      cp = lead & 0x0F;
      minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3;
      cp = lead & 0x07;
      minimum = 0x10000;
    } else
      return false;
    if (i + extra >= bytes.size()) return false;
    for (int k = 1; k <= extra; ++k) {
      const auto cont = static_cast<unsigned char>(bytes[i + k]);
      if ((cont & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cont & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
    i += extra + 1;
  }
  return true;
}

bool IsBlank(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

}  // namespace

TextView FromHost(const char16_t* zeroTerminated) { return zeroTerminated ? TextView(zeroTerminated) : TextView(); }

Text FromAscii(std::string_view ascii) { return Text(ascii.begin(), ascii.end()); }

Text FromWindows1252(std::string_view bytes) {
  Text out(bytes.size(), u'\0');
  FromWindows1252(bytes, out.data());
  return out;
}

void FromWindows1252(std::string_view bytes, char16_t* to) {
  for (char byte : bytes) *to++ = FromWindows1252Byte(static_cast<unsigned char>(byte));
}

Text FromUtf8OrWindows1252(std::string_view bytes) {
  Text out;
  if (DecodeUtf8(bytes, out)) return out;
  // Starts again from the first byte; what the failed decode left in `out` is dropped.
  return FromWindows1252(bytes);
}

std::string ToUtf8(TextView text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    uint32_t cp = text[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;
    }
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

int32_t ParseLeadingInt(TextView text) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  // Just one sign is taken, so "+-5" finds no digit after it and gives 0.
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  // The magnitude stops growing once it is past the range either sign can hold.
  constexpr int64_t kBeyondRange = int64_t{INT32_MAX} + 2;
  int64_t value = 0;
  // Capping at each digit keeps the product within 64 bits however many digits follow. The cap,
  // 2147483649, is one past the magnitude of INT32_MIN, so "-2147483648" still comes out exact.
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
    value = std::min(value * 10 + (text[i] - u'0'), kBeyondRange);
  return static_cast<int32_t>(std::clamp(negative ? -value : value, int64_t{INT32_MIN}, int64_t{INT32_MAX}));
}

char16_t ToLower(char16_t c) { return c >= u'A' && c <= u'Z' ? c + 32 : c; }

void ToLowerInPlace(Text& text) {
  for (char16_t& c : text) c = ToLower(c);
}

Text ToLowerCopy(TextView text) {
  Text out(text);
  ToLowerInPlace(out);
  return out;
}

bool EqualsNoCase(TextView a, TextView b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (ToLower(a[i]) != ToLower(b[i])) return false;
  return true;
}

bool StartsWithNoCase(TextView text, TextView prefix) {
  return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

void ReplaceAll(Text& text, TextView from, TextView to) {
  // An empty `from` would be found again at the same place without end.
  if (from.empty()) return;
  Text out;
  size_t start = 0;
  // The search goes on in the old text behind each hit, so a replacement that contains `from` is
  // not replaced again: "a" to "aa" turns "aba" into "aabaa".
  for (size_t hit = text.find(from); hit != Text::npos; hit = text.find(from, start)) {
    out.append(text, start, hit - start);
    out.append(to);
    start = hit + from.size();
  }
  // Each hit moves `start` past at least one character, so 0 means there was none and the text
  // stays as it is.
  if (start == 0) return;
  out.append(text, start, Text::npos);
  text.swap(out);
}

}  // namespace text
