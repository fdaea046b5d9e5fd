/*
 * Formats a decimal integer, cuts one field out of a separated text and appends to a list only
 * what it lacks; the functions are independent and keep no state.
 */
#include "platform/TextFormat.h"

#include <charconv>
#include <iterator>

Text IntToString(int32_t value) {
  // The longest value, -2147483648, takes 11 characters; to_chars writes no terminator, so its end
  // pointer gives the length.
  char digits[12];
  return text::FromAscii(std::string_view(digits, std::to_chars(digits, std::end(digits), value).ptr));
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
