#include "output/FileLink.h"

#include <string_view>

namespace {

// The bytes of a text as it lies in memory.
std::string_view BytesOf(TextView text) {
  return {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t)};
}

}  // namespace

// Every link of the page is looked at and most hold no marker, so the search runs over the
// bytes, where the C library's vectorised byte search applies. A byte match that starts inside
// a character is no match.
size_t FindFileMarker(TextView url) {
  const std::string_view bytes = BytesOf(url);
  const std::string_view marker = BytesOf(kFileMarker);
  for (size_t at = bytes.find(marker); at != std::string_view::npos; at = bytes.find(marker, at + 1))
    if (at % sizeof(char16_t) == 0) return at / sizeof(char16_t);
  return TextView::npos;
}
