/*
 * Names that share a slot displace each other, which costs only another copy: the older one stays
 * valid in the arena.
 */
#include "site/detail/AttributeNameCache.h"

#include <algorithm>
#include <new>

#include "site/detail/Arena.h"
#include "site/detail/Characters.h"

namespace site::detail {

namespace {

// An empty name has no first or last character to read.
size_t HashOf(TextView name) { return name.empty() ? 0 : name.size() * 31 + name.front() * 7 + name.back(); }

}  // namespace

const TextView& AttributeNameCache::Keep(TextView name, Arena& arena) {
  const TextView*& recent = recent_[HashOf(name) % kSlots];
  if (recent && *recent == name) return *recent;
  static_assert(alignof(TextView) >= alignof(char16_t));
  const size_t room = characters::InSteps(name.size());
  // View and characters share one piece; a name of 5 takes room for 16.
  auto* copy = static_cast<TextView*>(arena.Allocate(sizeof(TextView) + room * sizeof(char16_t), alignof(TextView)));
  auto* kept = reinterpret_cast<char16_t*>(copy + 1);
  // Zeros fill the last step, so comparisons in whole steps read initialised memory.
  std::fill(std::copy(name.begin(), name.end(), kept), kept + room, u'\0');
  recent = new (copy) TextView(kept, name.size());
  return *recent;
}

}  // namespace site::detail
