#pragma once

#include <cstddef>

#include "platform/Text.h"

// The tag name of a site node as written, case kept: a view of characters that the document
// keeps for the node alone, so that a user of the tree may change their case in place.
class SiteName {
 public:
  SiteName() = default;
  SiteName(char16_t* characters, size_t size) : characters_(characters), size_(size) {}

  operator TextView() const { return TextView(characters_, size_); }
  bool empty() const { return size_ == 0; }
  size_t size() const { return size_; }
  char16_t* begin() { return characters_; }
  char16_t* end() { return characters_ + size_; }

  friend bool operator==(const SiteName& name, TextView text) { return TextView(name) == text; }

 private:
  char16_t* characters_ = nullptr;
  size_t size_ = 0;
};

namespace text {

// Lower-cases `name` in place as ToLowerInPlace does a text.
void ToLowerInPlace(SiteName& name);

}  // namespace text
