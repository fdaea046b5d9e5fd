#include "site/SiteAttributes.h"

#include <algorithm>

#include "site/SiteArena.h"

namespace {

bool ByName(const SiteAttribute& a, const SiteAttribute& b) { return a.name < b.name; }
bool SameName(const SiteAttribute& a, const SiteAttribute& b) { return a.name == b.name; }

// Stable, and without the scratch buffer a library stable sort allocates: a tag carries a
// handful of attributes, and this runs once per tag.
void InsertionSortByName(std::vector<SiteAttribute>& pairs) {
  for (size_t i = 1; i < pairs.size(); ++i)
    for (size_t j = i; j > 0 && ByName(pairs[j], pairs[j - 1]); --j) std::swap(pairs[j], pairs[j - 1]);
}

// In order of name, of several with one name only the last.
void SortByNameLastWins(std::vector<SiteAttribute>& pairs) {
  // Last written first, so that a stable sort leaves the one that counts first of its name.
  std::reverse(pairs.begin(), pairs.end());
  constexpr size_t kFewPairs = 16;
  if (pairs.size() <= kFewPairs)
    InsertionSortByName(pairs);
  else
    std::stable_sort(pairs.begin(), pairs.end(), ByName);
  pairs.erase(std::unique(pairs.begin(), pairs.end(), SameName), pairs.end());
}

}  // namespace

SiteAttributes SiteAttributes::Keep(std::vector<SiteAttribute>& written, SiteArena& arena) {
  if (written.empty()) return {};
  if (written.size() > 1) SortByNameLastWins(written);
  return SiteAttributes(arena.Copy(written));
}

const TextView* SiteAttributes::Find(TextView name) const {
  auto it = std::lower_bound(begin(), end(), name, [](const SiteAttribute& pair, TextView key) { return pair.name < key; });
  return it != end() && it->name == name ? &it->value : nullptr;
}
