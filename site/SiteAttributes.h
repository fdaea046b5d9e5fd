#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/Text.h"

class SiteArena;

struct SiteAttribute {
  TextView name;
  TextView value;
};

// The attributes of one site node: values by name, names compared exactly. A view of pairs
// sorted by name, kept in the storage of the document that parsed the node, so that a node costs
// no allocation of its own for them and a look-up is a binary search.
class SiteAttributes {
 public:
  SiteAttributes() = default;

  // The attributes `written` in the order of a text, of several with one name the last one;
  // copied into `arena`. Reorders `written`.
  static SiteAttributes Keep(std::vector<SiteAttribute>& written, SiteArena& arena);

  // The value stored under `name`, or null.
  const TextView* Find(TextView name) const;

  size_t size() const { return pairs_.size(); }
  bool empty() const { return pairs_.empty(); }
  // In order of name.
  const SiteAttribute* begin() const { return pairs_.data(); }
  const SiteAttribute* end() const { return pairs_.data() + pairs_.size(); }

 private:
  explicit SiteAttributes(std::span<const SiteAttribute> pairs) : pairs_(pairs) {}

  std::span<const SiteAttribute> pairs_;
};
