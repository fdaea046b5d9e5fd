#include "site/SiteAttributes.h"

#include <algorithm>
#include <new>

#include "site/SiteArena.h"
#include "site/SiteCharacters.h"
#include "site/SiteLayouts.h"

SiteAttributes SiteAttributes::Keep(const std::vector<WrittenAttribute>& written, const SiteLayout& layout,
                                    SiteArena& arena, TextView text) {
  const std::vector<size_t>& kept = layout.Kept();
  if (kept.empty()) return {};
  // The pairs and, right after them, their values, in one piece, with room for the last value to
  // be copied in whole steps; what the steps write past the end of one value the next overwrites.
  size_t characters = 0;
  for (const size_t position : kept) characters += written[position].value.size();
  static_assert(alignof(SiteAttribute) >= alignof(char16_t));
  const size_t bytes = kept.size() * sizeof(SiteAttribute) + characters * sizeof(char16_t);
  auto* pairs = static_cast<SiteAttribute*>(arena.Allocate(bytes, alignof(SiteAttribute), (site_characters::kStep - 1) * sizeof(char16_t)));
  const char16_t* const textEnd = text.data() + text.size();
  auto* values = reinterpret_cast<char16_t*>(pairs + kept.size());
  for (size_t i = 0; i < kept.size(); ++i) {
    const TextView value = written[kept[i]].value;
    new (&pairs[i]) SiteAttribute(layout.NameAt(kept[i]), TextView(values, value.size()));
    site_characters::CopyFromText(values, value, textEnd);
    values += value.size();
  }
  return SiteAttributes(std::span<const SiteAttribute>(pairs, kept.size()));
}

const TextView* SiteAttributes::Find(TextView name) const {
  auto it = std::lower_bound(begin(), end(), name, [](const SiteAttribute& pair, TextView key) { return pair.name() < key; });
  return it != end() && it->name() == name ? &it->value() : nullptr;
}
