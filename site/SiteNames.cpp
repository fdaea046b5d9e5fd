/*
 * Keeps the name last stored in each hash slot, so that a repeated name needs no new copy until
 * another takes its slot.
 */
#include "site/SiteNames.h"

#include <algorithm>
#include <new>

#include "site/SiteArena.h"
#include "site/SiteCharacters.h"

namespace {

// An empty name has no front or back to read.
size_t HashOf(TextView name) { return name.empty() ? 0 : name.size() * 31 + name.front() * 7 + name.back(); }

}  // namespace

const TextView& SiteNames::Keep(TextView name, SiteArena& arena) {
  const TextView*& recent = recent_[HashOf(name) % kSlots];
  if (recent && *recent == name) return *recent;
  static_assert(alignof(TextView) >= alignof(char16_t));
  const size_t room = site_characters::InSteps(name.size());
  // One allocation holds the view and, right behind it, its characters, padded with zeros to the
  // size InSteps gives.
  auto* copy = static_cast<TextView*>(arena.Allocate(sizeof(TextView) + room * sizeof(char16_t), alignof(TextView)));
  auto* characters = reinterpret_cast<char16_t*>(copy + 1);
  std::fill(std::copy(name.begin(), name.end(), characters), characters + room, u'\0');
  recent = new (copy) TextView(characters, name.size());
  return *recent;
}
