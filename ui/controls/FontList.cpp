#include "ui/controls/FontList.h"

#include <algorithm>

namespace {

bool IsListed(const Typeface& typeface) { return !typeface.symbolCharset && !typeface.name.starts_with(u'@'); }

}  // namespace

TextList ListedTypefaceNames(const std::vector<Typeface>& typefaces) {
  TextList names;
  for (const Typeface& typeface : typefaces)
    if (IsListed(typeface)) names.push_back(typeface.name);
  std::stable_sort(names.begin(), names.end(),
                   [](const Text& a, const Text& b) { return text::ToLowerCopy(a) < text::ToLowerCopy(b); });
  return names;
}
