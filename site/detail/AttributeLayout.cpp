#include "site/detail/AttributeLayout.h"

#include <algorithm>
#include <numeric>

#include "site/detail/AttributeNameCache.h"
#include "site/detail/Characters.h"

namespace site::detail {

namespace {

// Stable, and without the scratch buffer a library stable sort allocates: a tag carries a
// handful of attributes, and this runs once for each new layout.
template <typename Less>
void InsertionSort(std::vector<size_t>& positions, Less less) {
  for (size_t i = 1; i < positions.size(); ++i)
    for (size_t j = i; j > 0 && less(positions[j], positions[j - 1]); --j) std::swap(positions[j], positions[j - 1]);
}

// Whether the name as `written` in a text ending at `textEnd` is `kept`, which AttributeNameCache
// keeps with room for whole steps.
bool IsKept(TextView written, const TextView& kept, const char16_t* textEnd) {
  if (written.size() != kept.size()) return false;
  return characters::StepsFit(written.data(), written.size(), textEnd)
             ? characters::SameInSteps(written.data(), kept.data(), written.size())
             : characters::Same(written.data(), kept.data(), written.size());
}

}  // namespace

bool AttributeLayout::Fits(const std::vector<WrittenAttribute>& written, const char16_t* textEnd) const {
  if (written.size() != names_.size()) return false;
  for (size_t i = 0; i < written.size(); ++i)
    if (!IsKept(written[i].name, *names_[i], textEnd)) return false;
  return true;
}

void AttributeLayout::Learn(const std::vector<WrittenAttribute>& written, AttributeNameCache& names, Arena& arena) {
  // Last written first, so that a stable sort puts the one that counts first of its name.
  kept_.resize(written.size());
  std::iota(kept_.rbegin(), kept_.rend(), size_t{0});
  const auto byName = [&written](size_t a, size_t b) { return written[a].name < written[b].name; };
  constexpr size_t kFewPairs = 16;
  if (kept_.size() <= kFewPairs)
    InsertionSort(kept_, byName);
  else
    std::stable_sort(kept_.begin(), kept_.end(), byName);

  // Every attribute of a name takes the name kept for the first, which the others give way to.
  names_.resize(written.size());
  size_t count = 0;
  for (size_t i = 0; i < kept_.size(); ++i) {
    const size_t position = kept_[i];
    if (count > 0 && written[position].name == written[kept_[count - 1]].name) {
      names_[position] = names_[kept_[count - 1]];
      continue;
    }
    names_[position] = &names.Keep(written[position].name, arena);
    kept_[count++] = position;
  }
  kept_.resize(count);
}

void AttributeLayout::Clear() {
  names_.clear();
  kept_.clear();
}

}  // namespace site::detail
