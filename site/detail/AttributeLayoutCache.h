#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/Text.h"
#include "site/detail/AttributeLayout.h"
#include "site/detail/AttributeNameCache.h"
#include "site/detail/Tag.h"

namespace site::detail {

class Arena;

// The layouts of the tags parsed last, one for each number of attributes up to a handful: a site
// structure writes the same names in the same order on tag after tag, so that a node mostly
// takes the layout of the tag before without sorting or looking up any name. One parse uses one.
class AttributeLayoutCache {
 public:
  // For the tags of `text`.
  explicit AttributeLayoutCache(TextView text) : textEnd_(text.data() + text.size()) {}

  // The layout of `written`, attributes of a tag of the text.
  const AttributeLayout& Of(WrittenAttributes written, Arena& arena);

  // Forgets all layouts and names, when the storage they are kept in is reused.
  void Forget();

 private:
  static constexpr size_t kRemembered = 8;

  const char16_t* textEnd_;
  AttributeNameCache names_;
  // By number of attributes.
  std::array<AttributeLayout, kRemembered + 1> recent_;
  // For a tag with more attributes, learnt anew every time.
  AttributeLayout other_;
};

}  // namespace site::detail
