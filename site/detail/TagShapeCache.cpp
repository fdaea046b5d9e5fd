#include "site/detail/TagShapeCache.h"

#include <algorithm>
#include <limits>

#include "site/SiteAttributes.h"

namespace site::detail {

namespace {

TagShape::Piece PieceOf(const char16_t* start, const char16_t* first, const char16_t* last) {
  return {static_cast<uint32_t>(first - start), static_cast<uint32_t>(last - first)};
}

// A piece around the values: never empty, for each starts or ends with a quote or a bracket.
TagShape::Run RunOf(const char16_t* first, const char16_t* last) {
  const auto size = static_cast<uint32_t>(last - first);
  TagShape::Run run{first, size, characters::LastStepBits(size), {}, {}};
  std::copy_n(first, std::min<size_t>(size, characters::kStep), run.first.characters);
  return run;
}

// Whether each value of `attributes`, of a tag ending at `stop`, lies between two quotes, after
// the value before: only then do the characters around the values alone make the tag.
bool ValuesAreQuoted(const char16_t* start, const char16_t* stop, WrittenAttributes attributes) {
  const char16_t* after = start;
  for (const WrittenAttribute& attribute : attributes) {
    const char16_t* value = attribute.value.data();
    if (!value || value <= after || value[-1] != u'"') return false;
    after = value + attribute.value.size();
    if (after >= stop || *after != u'"') return false;
  }
  return true;
}

}  // namespace

void TagShape::Keep(const AttributeLayout& layout) {
  const std::vector<AttributeLayout::Kept>& all = layout.KeptAttributes();
  std::copy(all.begin(), all.end(), kept.begin());
  keptCount = all.size();
  leastRoom = keptCount * sizeof(SiteAttribute) + (characters::InSteps(name.size) + characters::kStep) * sizeof(char16_t);
  storedAsRead = keptCount == values;
  for (size_t slot = 0; slot < keptCount; ++slot)
    pieces[all[slot].position].value = {slot * sizeof(SiteAttribute), all[slot].name};
}

void TagShapeCache::Learn(const char16_t* start, const char16_t* stop, Tag& tag,
                          WrittenAttributes attributes) {
  if (tag.kind == TagKind::Ignored || attributes.size() > TagShape::kMostValues ||
      static_cast<size_t>(stop - start) >= std::numeric_limits<uint32_t>::max() ||
      !ValuesAreQuoted(start, stop, attributes))
    return;
  // A tag stored by its shape makes a node named from its very first character: a self-closing
  // tag written with a slash after its "<" does not, and is read in full each time.
  if (tag.kind != TagKind::Closing && tag.name.data() != start) return;
  TagShape& shape = Of(start);
  shape.text = start;
  shape.kind = tag.kind;
  shape.name = PieceOf(start, tag.name.data(), tag.name.data() + tag.name.size());
  shape.values = attributes.size();
  const char16_t* at = start;
  for (size_t i = 0; i < attributes.size(); ++i) {
    const TextView name = attributes[i].name;
    const TextView value = attributes[i].value;
    shape.pieces[i] = RunOf(at, value.data());
    shape.names[i] = PieceOf(at, name.data(), name.data() + name.size());
    at = value.data() + value.size();
  }
  shape.pieces[attributes.size()] = RunOf(at, stop + 1);
  shape.leastText = characters::kStep;
  // The name lies in the first piece; one copied in a step has a character at least.
  shape.inOneStep = shape.name.size != 0;
  for (size_t i = 0; i <= attributes.size(); ++i) {
    shape.leastText += characters::InSteps(shape.pieces[i].size);
    shape.inOneStep = shape.inOneStep && shape.pieces[i].size <= characters::kStep;
  }
  shape.keptCount = TagShape::kNoLayout;
  shape.storedAsRead = tag.kind == TagKind::Closing && attributes.empty();
  tag.shape = &shape;
}

}  // namespace site::detail
