#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/Text.h"

class SiteArena;
class SiteLayout;

// An attribute as a tag writes it: views into the text.
struct WrittenAttribute {
  TextView name;
  TextView value;
};

// One attribute of a site node. Its name is kept once for the nodes of a document that share it.
class SiteAttribute {
 public:
  SiteAttribute(const TextView& name, TextView value) : name_(&name), value_(value) {}

  TextView name() const { return *name_; }
  const TextView& value() const { return value_; }

 private:
  const TextView* name_;
  TextView value_;
};

// The attributes of one site node: values by name, names compared exactly. A view of pairs
// sorted by name, kept in the storage of the document that parsed the node, so that a node costs
// no allocation of its own for them and a look-up is a binary search.
class SiteAttributes {
 public:
  SiteAttributes() = default;

  // The attributes `written` in the order of `text` as `layout`, learnt from them, keeps them;
  // their values copied into `arena`.
  static SiteAttributes Keep(const std::vector<WrittenAttribute>& written, const SiteLayout& layout, SiteArena& arena,
                             TextView text);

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
