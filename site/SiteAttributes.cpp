#include "site/SiteAttributes.h"

#include <algorithm>
#include <new>

#include "site/SiteArena.h"
#include "site/SiteNames.h"

namespace {

bool ByName(const WrittenAttribute& a, const WrittenAttribute& b) { return a.name < b.name; }
bool SameName(const WrittenAttribute& a, const WrittenAttribute& b) { return a.name == b.name; }

// Stable, and without the scratch buffer a library stable sort allocates: a tag carries a
// handful of attributes, and this runs once per tag.
void InsertionSortByName(std::vector<WrittenAttribute>& pairs) {
  for (size_t i = 1; i < pairs.size(); ++i)
    for (size_t j = i; j > 0 && ByName(pairs[j], pairs[j - 1]); --j) std::swap(pairs[j], pairs[j - 1]);
}

// In order of name, of several with one name only the last.
void SortByNameLastWins(std::vector<WrittenAttribute>& pairs) {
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

SiteAttributes SiteAttributes::Keep(std::vector<WrittenAttribute>& written, SiteArena& arena, SiteNames& names) {
  if (written.empty()) return {};
  if (written.size() > 1) SortByNameLastWins(written);

  // The pairs and, right after them, their values, in one piece.
  size_t characters = 0;
  for (const WrittenAttribute& attribute : written) characters += attribute.value.size();
  static_assert(alignof(SiteAttribute) >= alignof(char16_t));
  const size_t bytes = written.size() * sizeof(SiteAttribute) + characters * sizeof(char16_t);
  auto* pairs = static_cast<SiteAttribute*>(arena.Allocate(bytes, alignof(SiteAttribute)));
  auto* values = reinterpret_cast<char16_t*>(pairs + written.size());
  for (size_t i = 0; i < written.size(); ++i) {
    const TextView value = written[i].value;
    new (&pairs[i]) SiteAttribute(names.Keep(written[i].name, arena), TextView(values, value.size()));
    values = std::copy(value.begin(), value.end(), values);
  }
  return SiteAttributes(std::span<const SiteAttribute>(pairs, written.size()));
}

const TextView* SiteAttributes::Find(TextView name) const {
  auto it = std::lower_bound(begin(), end(), name, [](const SiteAttribute& pair, TextView key) { return pair.name() < key; });
  return it != end() && it->name() == name ? &it->value() : nullptr;
}
