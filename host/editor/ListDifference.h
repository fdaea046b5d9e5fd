#pragma once

#include <cstddef>
#include <vector>

// Where a list changed: entries [begin, beforeEnd) of the list before became [begin, afterEnd)
// of the list after; the entries before and after them are alike in both. A view showing the
// list changes only those.
struct ListDifference {
  size_t begin = 0;
  size_t beforeEnd = 0;
  size_t afterEnd = 0;

  size_t Before() const { return beforeEnd - begin; }
  size_t After() const { return afterEnd - begin; }
  // One entry added or deleted, or entries changed or moved one for one.
  bool OneAtATime() const { return Before() == After() || Before() + After() == 1; }
};

template <class T, class Alike>
ListDifference DifferenceOf(const std::vector<T>& before, const std::vector<T>& after, Alike alike) {
  ListDifference change{0, before.size(), after.size()};
  while (change.begin < change.beforeEnd && change.begin < change.afterEnd &&
         alike(before[change.begin], after[change.begin]))
    ++change.begin;
  while (change.beforeEnd > change.begin && change.afterEnd > change.begin &&
         alike(before[change.beforeEnd - 1], after[change.afterEnd - 1])) {
    --change.beforeEnd;
    --change.afterEnd;
  }
  return change;
}

// Whether, within `change` (entries changed one for one), `after` holds `before`'s entries
// turned by `shift`: after[begin + k] is before[begin + (k + shift) mod length]. A shift of 1 is
// the first entry moved last, a shift of length - 1 the last moved first.
template <class T, class Alike>
bool TurnedBy(const std::vector<T>& before, const std::vector<T>& after, const ListDifference& change, size_t shift,
              Alike alike) {
  const size_t length = change.After();
  for (size_t k = 0; k < length; ++k)
    if (!alike(before[change.begin + (k + shift) % length], after[change.begin + k])) return false;
  return true;
}
