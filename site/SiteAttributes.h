#pragma once

#include <cstddef>
#include <span>

#include "platform/Text.h"

// One attribute of a site node: its name and value, views into the document's copy of the text.
class SiteAttribute {
 public:
  SiteAttribute(TextView name, TextView value) : name_(name), value_(value) {}

  TextView name() const { return name_; }
  const TextView& value() const { return value_; }

 private:
  TextView name_;
  TextView value_;
};

// The attributes of one site node: values by name, names compared exactly. A view of pairs
// sorted by name, kept in the storage of the document that parsed the node, so that a node costs
// no allocation of its own for them and a look-up is a binary search.
class SiteAttributes {
 public:
  SiteAttributes() = default;
  // A view of `pairs`, which are in order of name, each name once, and stay where they are for
  // as long as the view is used.
  explicit SiteAttributes(std::span<const SiteAttribute> pairs) : pairs_(pairs) {}

  // The value stored under `name`, or null.
  const TextView* Find(TextView name) const;

  size_t size() const { return pairs_.size(); }
  bool empty() const { return pairs_.empty(); }
  // In order of name.
  const SiteAttribute* begin() const { return pairs_.data(); }
  const SiteAttribute* end() const { return pairs_.data() + pairs_.size(); }

 private:
  std::span<const SiteAttribute> pairs_;
};
