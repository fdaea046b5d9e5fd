#pragma once

#include <cstddef>
#include <vector>

#include "platform/Text.h"
#include "site/detail/Tag.h"

namespace site::detail {

class Arena;
class AttributeNameCache;

// Which attributes of a tag a node keeps, and in which order: of several with one name the last,
// in order of name. Learnt from the attributes as one tag writes them.
class AttributeLayout {
 public:
  // Whether `written` has the names, in text order, that the layout was learnt from. The names
  // are in a text that ends at `textEnd`.
  bool Fits(WrittenAttributes written, const char16_t* textEnd) const;
  // Learns the layout of `written`, keeping the names in `arena` through `names`.
  void Learn(WrittenAttributes written, AttributeNameCache& names, Arena& arena);
  // Back to the layout of no attributes, keeping the room taken.
  void Clear();

  // An attribute a node keeps: where in text order its tag writes it, and its kept name.
  struct Kept {
    size_t position;
    const TextView* name;
  };

  // The attributes kept, in order of name.
  const std::vector<Kept>& KeptAttributes() const { return kept_; }

 private:
  // By position in text order.
  std::vector<const TextView*> names_;
  std::vector<size_t> positions_;
  std::vector<Kept> kept_;
};

}  // namespace site::detail
