#include "site/detail/AttributeStorage.h"

#include <new>

#include "site/detail/Arena.h"
#include "site/detail/AttributeLayout.h"
#include "site/detail/Characters.h"

namespace site::detail {

SiteAttributes StoreAttributes(const std::vector<WrittenAttribute>& written, const AttributeLayout& layout, Arena& arena,
                               TextView text) {
  const std::vector<size_t>& kept = layout.Kept();
  if (kept.empty()) return {};
  // The pairs and, right after them, their values, in one piece, with room for the last value to
  // be copied in whole steps; what the steps write past the end of one value the next overwrites.
  size_t valueCharacters = 0;
  for (const size_t position : kept) valueCharacters += written[position].value.size();
  static_assert(alignof(SiteAttribute) >= alignof(char16_t));
  const size_t bytes = kept.size() * sizeof(SiteAttribute) + valueCharacters * sizeof(char16_t);
  const size_t headroom = (characters::kStep - 1) * sizeof(char16_t);
  auto* pairs = static_cast<SiteAttribute*>(arena.Allocate(bytes, alignof(SiteAttribute), headroom));
  const char16_t* const textEnd = text.data() + text.size();
  auto* values = reinterpret_cast<char16_t*>(pairs + kept.size());
  for (size_t i = 0; i < kept.size(); ++i) {
    const TextView value = written[kept[i]].value;
    new (&pairs[i]) SiteAttribute(layout.NameAt(kept[i]), TextView(values, value.size()));
    characters::CopyFromText(values, value, textEnd);
    values += value.size();
  }
  return SiteAttributes(std::span<const SiteAttribute>(pairs, kept.size()));
}

}  // namespace site::detail
