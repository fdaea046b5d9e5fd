#include "ui/controls/FontList.h"

#include <algorithm>

namespace {

bool IsListed(const Typeface& typeface) { return !typeface.symbolCharset && !typeface.name.starts_with(u'@'); }

// The enumeration tells apart a family that several foundries make as "Family [Foundry]"; a
// stylesheet knows the family by its name alone.
Text FamilyName(const Text& name) {
  const size_t open = name.rfind(u" [");
  if (open == Text::npos || open == 0 || !name.ends_with(u']')) return name;
  return name.substr(0, open);
}

}  // namespace

TextList ListedTypefaceNames(const std::vector<Typeface>& typefaces) {
  TextList names;
  for (const Typeface& typeface : typefaces) {
    if (!IsListed(typeface)) continue;
    Text family = FamilyName(typeface.name);
    if (std::find(names.begin(), names.end(), family) == names.end()) names.push_back(std::move(family));
  }
  std::stable_sort(names.begin(), names.end(),
                   [](const Text& a, const Text& b) { return text::ToLowerCopy(a) < text::ToLowerCopy(b); });
  return names;
}
