#pragma once

#include <vector>

#include "platform/Text.h"
#include "site/SiteAttributes.h"
#include "site/SiteName.h"
#include "site/detail/Tag.h"

namespace site::detail {

class Arena;
class AttributeLayout;

// What a node keeps of its tag, in the storage of the document.
struct StoredTag {
  SiteName name;
  SiteAttributes attributes;
};

// The name and attributes of a node made from `tag` and the attributes it wrote, `written`, as
// `layout` (learnt from them) keeps them: in order of name, the last of several with one name.
// The attribute names are those the layout keeps; the values and the tag name are copied into
// `arena`, in one piece, in whole steps where `text`, which they are views into, goes on far
// enough.
StoredTag StoreTag(const Tag& tag, WrittenAttributes written, const AttributeLayout& layout,
                   Arena& arena, TextView text);

}  // namespace site::detail
