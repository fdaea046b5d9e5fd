#pragma once

#include <string_view>

#include "platform/Text.h"

// A link to a file on the designer's disk holds this marker; publishing copies the file beside
// the page and rewrites the link to lead to the copy (LinkedFiles.cpp).
inline constexpr TextView kFileMarker = u"file://";

// Where the first marker in `url` begins, or TextView::npos. Every link of the page is looked
// at and most hold no marker, so the search runs over the bytes, where the C library's
// vectorised byte search applies; a byte match that starts inside a character is no match.
inline size_t FindFileMarker(TextView url) {
  const auto bytesOf = [](TextView text) {
    return std::string_view(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t));
  };
  const std::string_view bytes = bytesOf(url);
  const std::string_view marker = bytesOf(kFileMarker);
  for (size_t at = bytes.find(marker); at != std::string_view::npos; at = bytes.find(marker, at + 1))
    if (at % sizeof(char16_t) == 0) return at / sizeof(char16_t);
  return TextView::npos;
}

inline bool LinksToLocalFile(TextView url) { return FindFileMarker(url) != TextView::npos; }
