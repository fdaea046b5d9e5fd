#pragma once

#include <new>

#include "platform/Text.h"
#include "site/SiteAttributes.h"
#include "site/SiteName.h"
#include "site/SiteNode.h"
#include "site/detail/Arena.h"
#include "site/detail/AttributeLayout.h"
#include "site/detail/Characters.h"
#include "site/detail/Tag.h"

namespace site::detail {

// Gives `node` the name and attributes of `tag` and the attributes it wrote, `written`, those
// `layout` keeps (as a layout learnt from them has them): in order of name, the last of several
// with one name. The attribute names are those the layout keeps; the values and the tag name are
// copied into `arena`, in one piece, in whole steps where the text they are views into goes on
// far enough. Inline, for it runs for every element of the text.
inline void StoreTag(const Tag& tag, WrittenAttributes written, std::span<const AttributeLayout::Kept> layout,
                     Arena& arena, CSiteNode& node) {
  // Locals, so that the copies, which may write anything for all the compiler knows, do not
  // make it read them again.
  const AttributeLayout::Kept* const kept = layout.data();
  const size_t count = layout.size();
  const WrittenAttribute* const attributes = written.data();
  // The pairs, their values and the name, in one piece, with room for the last to be copied in
  // whole steps; what the steps write past the end of one value the next overwrites.
  size_t length = tag.name.size();
  // When every value written is kept, the reader's count of their characters is theirs.
  if (count == written.size() && tag.valuesLength != Tag::kUncounted)
    length += tag.valuesLength;
  else
    for (size_t i = 0; i < count; ++i) length += attributes[kept[i].position].value.size();
  static_assert(alignof(SiteAttribute) >= alignof(char16_t));
  const size_t bytes = count * sizeof(SiteAttribute) + length * sizeof(char16_t);
  const size_t headroom = (characters::kStep - 1) * sizeof(char16_t);
  auto* pairs = static_cast<SiteAttribute*>(arena.Allocate(bytes, alignof(SiteAttribute), headroom));
  auto* copy = reinterpret_cast<char16_t*>(pairs + count);
  for (size_t i = 0; i < count; ++i) {
    const TextView value = attributes[kept[i].position].value;
    new (&pairs[i]) SiteAttribute(*kept[i].name, TextView(copy, value.size()));
    characters::CopyFromText(copy, value, tag.stepsFit);
    copy += value.size();
  }
  characters::CopyFromText(copy, tag.name, tag.stepsFit);
  // Each field written on its own: built elsewhere and copied in whole, they were read back in
  // one wide load from two narrow stores, which the processor cannot forward.
  node.m_strName = SiteName(copy, tag.name.size());
  node.m_Attributes = count == 0 ? SiteAttributes() : SiteAttributes(std::span<const SiteAttribute>(pairs, count));
}

}  // namespace site::detail
