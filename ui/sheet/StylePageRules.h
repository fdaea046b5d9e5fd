#pragma once

#include <array>

#include "platform/Text.h"

// What the Style page's font and size lists select for the settings they are given. Neither
// changes the setting: a name or size that is not in its list is kept as it is.
namespace style_page {

// The size list's entries, in points, in its order.
inline constexpr std::array<int, 26> kFontSizes = {6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 18, 20,
                                                   22, 24, 26, 28, 32, 36, 40, 48, 56, 64, 72, 80, 96};

// The font list entry for `fontName`: the first one that begins with it, ignoring case; else
// the first one that begins with "Arial", looking from the second entry on and the first last;
// -1 when neither is there.
int FontEntryFor(const TextList& entries, TextView fontName);
// The size list entry equal to `points`, or -1.
int SizeEntryFor(int points);

}  // namespace style_page
