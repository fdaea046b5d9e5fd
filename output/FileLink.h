#pragma once

#include "platform/Text.h"

// A link to a file on the designer's disk holds this marker; publishing copies the file beside
// the page and rewrites the link to lead to the copy (LinkedFiles.cpp).
inline constexpr TextView kFileMarker = u"file://";

// Where the first marker in `url` begins, or TextView::npos. Every link of the page is looked
// at and most hold no marker, so the search is the vectorised one.
inline size_t FindFileMarker(TextView url) { return text::Find(url, kFileMarker); }

inline bool LinksToLocalFile(TextView url) { return FindFileMarker(url) != TextView::npos; }
