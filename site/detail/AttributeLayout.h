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
  bool Fits(const std::vector<WrittenAttribute>& written, const char16_t* textEnd) const;
  // Learns the layout of `written`, keeping the names in `arena` through `names`.
  void Learn(const std::vector<WrittenAttribute>& written, AttributeNameCache& names, Arena& arena);
  // Back to the layout of no attributes, keeping the room taken.
  void Clear();

  // The positions in text order of the attributes kept, in order of name.
  const std::vector<size_t>& Kept() const { return kept_; }
  // The kept name of the attribute written at `position`.
  const TextView& NameAt(size_t position) const { return *names_[position]; }

 private:
  std::vector<const TextView*> names_;
  std::vector<size_t> kept_;
};

}  // namespace site::detail
