#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/Text.h"
#include "site/SiteAttributes.h"
#include "site/SiteNames.h"

class SiteArena;

// Which attributes of a tag a node keeps, and in which order: of several with one name the last,
// in order of name. Learnt from the attributes as one tag writes them.
class SiteLayout {
 public:
  // Whether `written` has the names, in text order, that the layout was learnt from. The names
  // are in a text that ends at `textEnd`.
  bool Fits(const std::vector<WrittenAttribute>& written, const char16_t* textEnd) const;
  // Learns the layout of `written`, keeping the names in `arena` through `names`.
  void Learn(const std::vector<WrittenAttribute>& written, SiteNames& names, SiteArena& arena);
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

// The layouts of the tags parsed last, one for each number of attributes up to a handful: a site
// structure writes the same names in the same order on tag after tag, so that a node mostly
// takes the layout of the tag before without sorting or looking up any name. One parse uses one.
class SiteLayouts {
 public:
  // For the tags of `text`.
  explicit SiteLayouts(TextView text) : textEnd_(text.data() + text.size()) {}

  // The layout of `written`, attributes of a tag of the text.
  const SiteLayout& Of(const std::vector<WrittenAttribute>& written, SiteArena& arena);

  // Forgets all layouts and names, when the storage they are kept in is reused.
  void Forget();

 private:
  static constexpr size_t kRemembered = 8;

  const char16_t* textEnd_;
  SiteNames names_;
  // By number of attributes.
  std::array<SiteLayout, kRemembered + 1> recent_;
  // For a tag with more attributes, learnt anew every time.
  SiteLayout other_;
};
