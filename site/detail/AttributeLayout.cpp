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

bool AttributeLayout::Fits(WrittenAttributes written, const char16_t* textEnd) const {
  if (written.size() != names_.size()) return false;
  for (size_t i = 0; i < written.size(); ++i)
    if (!IsKept(written[i].name, *names_[i], textEnd)) return false;
  return true;
}

void AttributeLayout::Learn(WrittenAttributes written, AttributeNameCache& names, Arena& arena) {
  // Last written first, so that a stable sort puts the one that counts first of its name.
  positions_.resize(written.size());
  std::iota(positions_.rbegin(), positions_.rend(), size_t{0});
  const auto byName = [&written](size_t a, size_t b) { return written[a].name < written[b].name; };
  constexpr size_t kFewPairs = 16;
  if (positions_.size() <= kFewPairs)
    InsertionSort(positions_, byName);
  else
    std::stable_sort(positions_.begin(), positions_.end(), byName);

  // Every attribute of a name takes the name kept for the first, which the others give way to.
  names_.resize(written.size());
  kept_.clear();
  for (const size_t position : positions_) {
    if (!kept_.empty() && written[position].name == written[kept_.back().position].name) {
      names_[position] = kept_.back().name;
      continue;
    }
    names_[position] = &names.Keep(written[position].name, arena);
    kept_.push_back({position, names_[position]});
  }
}

void AttributeLayout::Clear() {
  names_.clear();
  positions_.clear();
  kept_.clear();
}

}  // namespace site::detail
