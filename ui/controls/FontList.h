#pragma once

#include <vector>

#include "platform/Text.h"

// One installed typeface as the font enumeration reports it.
struct Typeface {
  Text name;
  bool symbolCharset = false;
};

// The names the font list shows, in its order: every typeface except those with the symbol
// character set and the vertical variants of East Asian faces (names beginning with "@"), each
// family once under the name a stylesheet knows it by (without the foundry the enumeration adds
// in brackets), sorted as a sorted list sorts, ignoring case; names that differ only in case
// keep the order of the enumeration.
TextList ListedTypefaceNames(const std::vector<Typeface>& typefaces);
