#pragma once

#include <vector>

#include "platform/Text.h"
#include "site/SiteAttributes.h"
#include "site/detail/Tag.h"

namespace site::detail {

class Arena;
class AttributeLayout;

// The attributes of a node made from those its tag wrote, `written`, as `layout` (learnt from
// them) keeps them: in order of name, the last of several with one name. The names are those the
// layout keeps; the values are copied into `arena`, in whole steps where `text`, which they are
// views into, goes on far enough.
SiteAttributes StoreAttributes(const std::vector<WrittenAttribute>& written, const AttributeLayout& layout, Arena& arena,
                               TextView text);

}  // namespace site::detail
