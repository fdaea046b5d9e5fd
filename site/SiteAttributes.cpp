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

}  // namespace

SiteAttributes SiteAttributes::Keep(std::vector<SiteAttribute>& written, SiteArena& arena) {
  if (written.empty()) return {};
  // Last written first, so that a stable sort leaves the one that counts first of its name.
  std::reverse(written.begin(), written.end());
  constexpr size_t kFewPairs = 16;
  if (written.size() <= kFewPairs)
    InsertionSortByName(written);
  else
    std::stable_sort(written.begin(), written.end(), ByName);
  written.erase(std::unique(written.begin(), written.end(), SameName), written.end());

  return SiteAttributes(arena.Copy(written));
}

const TextView* SiteAttributes::Find(TextView name) const {
  auto it = std::lower_bound(begin(), end(), name, [](const SiteAttribute& pair, TextView key) { return pair.name < key; });
  return it != end() && it->name == name ? &it->value : nullptr;
}
