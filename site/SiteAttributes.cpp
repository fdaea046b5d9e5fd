/*
 * Binary search over name-sorted pairs, returning a pointer into the viewed storage.
 */
#include "site/SiteAttributes.h"

#include <algorithm>

const TextView* SiteAttributes::Find(TextView name) const {
  auto it =
      std::lower_bound(begin(), end(), name, [](const SiteAttribute& pair, TextView key) { return pair.name() < key; });
  // lower_bound may stop at a greater name, hence the equality test.
  return it != end() && it->name() == name ? &it->value() : nullptr;
}
