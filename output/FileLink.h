#pragma once

#include "platform/Text.h"

// A link to a file on the designer's disk holds this marker; publishing copies the file beside
// the page and rewrites the link to lead to the copy (LinkedFiles.cpp).
inline constexpr TextView kFileMarker = u"file://";

inline bool LinksToLocalFile(TextView url) { return url.find(kFileMarker) != TextView::npos; }
