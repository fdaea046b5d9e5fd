#include "ui/sheet/StylePageRules.h"

#include <algorithm>

namespace style_page {

namespace {

// The first entry from `start` on, wrapping round, that begins with `prefix`; -1 for none.
int FindPrefix(const TextList& entries, TextView prefix, size_t start) {
  for (size_t step = 0; step < entries.size(); ++step) {
    const size_t i = (start + step) % entries.size();
    if (text::StartsWithNoCase(entries[i], prefix)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

int FontEntryFor(const TextList& entries, TextView fontName) {
  const int named = FindPrefix(entries, fontName, 0);
  return named >= 0 ? named : FindPrefix(entries, u"Arial", 1);
}

int SizeEntryFor(int points) {
  const auto it = std::find(kFontSizes.begin(), kFontSizes.end(), points);
  return it == kFontSizes.end() ? -1 : static_cast<int>(it - kFontSizes.begin());
}

}  // namespace style_page
