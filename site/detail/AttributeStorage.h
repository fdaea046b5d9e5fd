#pragma once

#include <new>

#include "platform/Text.h"
#include "site/SiteAttributes.h"
#include "site/SiteName.h"
#include "site/detail/Arena.h"
#include "site/detail/AttributeLayout.h"
#include "site/detail/Characters.h"
#include "site/detail/Tag.h"

namespace site::detail {

// What a node keeps of its tag, in the storage of the document.
struct StoredTag {
  SiteName name;
  SiteAttributes attributes;
};

// The name and attributes of a node made from `tag` and the attributes it wrote, `written`, as
// `layout` (learnt from them) keeps them: in order of name, the last of several with one name.
// The attribute names are those the layout keeps; the values and the tag name are copied into
// `arena`, in one piece, in whole steps where `text`, which they are views into, goes on far
// enough. Inline, for it runs for every element of the text.
inline StoredTag StoreTag(const Tag& tag, WrittenAttributes written, const AttributeLayout& layout,
                          Arena& arena, TextView text) {
  // Locals, so that the copies, which may write anything for all the compiler knows, do not
  // make it read them again.
  const AttributeLayout::Kept* const kept = layout.KeptAttributes().data();
  const size_t count = layout.KeptAttributes().size();
  const WrittenAttribute* const attributes = written.data();
  // The pairs, their values and the name, in one piece, with room for the last to be copied in
  // whole steps; what the steps write past the end of one value the next overwrites.
  size_t length = tag.name.size();
  for (size_t i = 0; i < count; ++i) length += attributes[kept[i].position].value.size();
  static_assert(alignof(SiteAttribute) >= alignof(char16_t));
  const size_t bytes = count * sizeof(SiteAttribute) + length * sizeof(char16_t);
  const size_t headroom = (characters::kStep - 1) * sizeof(char16_t);
  auto* pairs = static_cast<SiteAttribute*>(arena.Allocate(bytes, alignof(SiteAttribute), headroom));
  const char16_t* const textEnd = text.data() + text.size();
  auto* copy = reinterpret_cast<char16_t*>(pairs + count);
  for (size_t i = 0; i < count; ++i) {
    const TextView value = attributes[kept[i].position].value;
    new (&pairs[i]) SiteAttribute(*kept[i].name, TextView(copy, value.size()));
    characters::CopyFromText(copy, value, textEnd);
    copy += value.size();
  }
  characters::CopyFromText(copy, tag.name, textEnd);
  return {SiteName(copy, tag.name.size()),
          count == 0 ? SiteAttributes() : SiteAttributes(std::span<const SiteAttribute>(pairs, count))};
}

}  // namespace site::detail
