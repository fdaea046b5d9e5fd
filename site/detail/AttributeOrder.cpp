#include "site/detail/AttributeOrder.h"

#include <algorithm>
#include <cstddef>

namespace site::detail {

namespace {

bool ByName(const SiteAttribute& a, const SiteAttribute& b) { return a.name() < b.name(); }

// Sorts `attributes` by name, keeping those of one name in text order: an insertion sort for the
// few a tag writes, which std::stable_sort would spend an allocation on.
void SortByName(std::vector<SiteAttribute>& attributes) {
  if (attributes.size() > 16) return std::stable_sort(attributes.begin(), attributes.end(), ByName);
  for (size_t i = 1; i < attributes.size(); ++i) {
    const SiteAttribute moving = attributes[i];
    size_t at = i;
    for (; at > 0 && ByName(moving, attributes[at - 1]); --at) attributes[at] = attributes[at - 1];
    attributes[at] = moving;
  }
}

// Whether each of `attributes` has a name that sorts after the one before it.
bool InOrderOfName(const std::vector<SiteAttribute>& attributes) {
  for (size_t i = 1; i < attributes.size(); ++i)
    if (!ByName(attributes[i - 1], attributes[i])) return false;
  return true;
}

// Of the sorted `attributes`, the last of each name alone, the later value replacing the earlier.
void KeepLastOfEachName(std::vector<SiteAttribute>& attributes) {
  size_t kept = 0;
  for (size_t i = 0; i < attributes.size(); ++i) {
    if (kept > 0 && attributes[kept - 1].name() == attributes[i].name()) --kept;
    attributes[kept++] = attributes[i];
  }
  attributes.erase(attributes.begin() + static_cast<std::ptrdiff_t>(kept), attributes.end());
}

}  // namespace

void PutInOrderOfName(std::vector<SiteAttribute>& attributes) {
  // Tags mostly write their attributes in order of name, each once.
  if (InOrderOfName(attributes)) return;
  SortByName(attributes);
  KeepLastOfEachName(attributes);
}

}  // namespace site::detail
