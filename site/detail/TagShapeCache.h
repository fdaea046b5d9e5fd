#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/Text.h"
#include "site/detail/AttributeLayout.h"
#include "site/detail/Characters.h"
#include "site/detail/Tag.h"

namespace site::detail {

// What tags of one shape share: everything but their values. A site structure writes tag after
// tag alike, such as `<page name="…" url="…">`, so that the tag reader reads a tag of a shape
// seen before by comparing the pieces between its values with those of the tag the shape was
// learnt from, rather than by looking at each of its marks, and the tag takes that tag's
// attribute layout.
struct TagShape {
  // A run of characters of the tag the shape was learnt from: where it starts after that tag's
  // "<", and how many.
  struct Piece {
    uint32_t offset = 0;
    uint32_t size = 0;
  };
  // For a tag stored as read, where a value goes: how many bytes after the first pair its pair
  // is, and the name it is kept under; worked out once, as the shape takes its layout, rather
  // than looked up in `kept` for every value.
  struct KeptValue {
    size_t pairOffset = 0;
    const TextView* name = nullptr;
  };
  // A piece around the values as compared: its characters in the tag learnt from, how many, a
  // bit for each of them in its last step, and those of its first step kept in the shape, for the
  // shapes inOneStep; for a piece before a value, where that value goes. All that a tag stored as
  // read needs of a value, together, so that one address walks them.
  struct Run {
    const char16_t* learnt = nullptr;
    uint32_t size = 0;
    uint32_t lastStep = 0;
    characters::KeptStep first;
    KeptValue value;
  };

  static constexpr size_t kMostValues = 16;

  // Where the tag learnt from starts, just after its "<"; null for no shape.
  const char16_t* text = nullptr;
  TagKind kind = TagKind::Ignored;
  // The name, in the first piece.
  Piece name;
  // The characters around the values, from just after "<" to ">": the first piece runs up to the
  // first value, its opening quote included, and every other starts with the closing quote of
  // the value before; values + 1 of them.
  std::array<Run, kMostValues + 1> pieces;
  // How many characters a tag stored as read takes from its start at least: its pieces,
  // compared in whole steps, all together, and a step of its values, copied in whole steps.
  size_t leastText = 0;
  // Whether the name and every piece take one step each, as in nearly every tag: then a tag of
  // the shape is compared and its name copied without a loop.
  bool inOneStep = false;
  // The attribute names, each in the piece before its value, from that piece's start.
  std::array<Piece, kMostValues> names;
  size_t values = 0;
  // The attributes a node of the shape keeps, as its layout has them, once a node of the shape
  // has been made: keptCount of them, kNoLayout before.
  static constexpr size_t kNoLayout = ~size_t{0};
  std::array<AttributeLayout::Kept, kMostValues> kept;
  size_t keptCount = kNoLayout;
  // What the pairs of the attributes kept take, the name after them in whole steps and a step
  // of the values: the least room a tag stored as read needs.
  size_t leastRoom = 0;
  // Whether a tag of the shape may be stored as it is read (ShapedTagStore): a closing tag
  // without values, which makes no node, or one whose node keeps every value written, once the
  // shape has its layout, so that each value goes to the place of its own in the node's piece.
  bool storedAsRead = false;

  // The tags read by their shapes after one of this shape, by the slot of the shape read before
  // it: the shape of the next, and how many characters more its "<" was after this one's ">"
  // than this one's after the ">" before (modulo the size's range, which wraps).
  struct Follower {
    TagShape* shape = nullptr;
    size_t gapChange = 0;
  };
  static constexpr size_t kSlots = 32;
  std::array<Follower, kSlots> followers{};
  // Where in its cache the shape is.
  size_t slot = 0;

  bool HasLayout() const { return keptCount != kNoLayout; }
  std::span<const AttributeLayout::Kept> Kept() const { return {kept.data(), keptCount}; }
  // Takes the layout of `layout` from now on.
  void Keep(const AttributeLayout& layout);

  // Reads the tag whose characters start at `start`, just after its "<", in a text ending at
  // `end`, as a tag of this shape, its attributes into `attributes`, which has room for
  // kMostValues (their names only until the shape has its layout); returns the ">" it ends at,
  // or null when the tag does not have this shape.
  // Characters around the values the same as the shape's, and values without quotes or brackets,
  // make the same tag as the one the shape was learnt from, but for the values: which marks it
  // has and where does not need looking at.
  const char16_t* Read(const char16_t* start, const char16_t* end, Tag& tag, WrittenAttribute* attributes);

 private:
  // Whether the characters at `at`, in a text ending at `end`, are those of `piece`.
  bool SamePiece(const char16_t* at, const char16_t* end, Run piece) const;
  // Gives the `attributes` read, which have their values, their names.
  void NameAttributes(WrittenAttribute* attributes) const;
};

[[gnu::always_inline]] inline bool TagShape::SamePiece(const char16_t* at, const char16_t* end, Run piece) const {
  // The tag learnt from is earlier in the same text: where the text has whole steps from `at`
  // on, it has them from the piece learnt too.
  if (characters::StepsFit(at, piece.size, end))
    return characters::SameInSteps(at, piece.learnt, piece.size, piece.lastStep);
  return characters::SameBefore(end, at, piece.learnt, piece.size);
}

// Inlined always, into the loop of the tag reader: a call for every tag costs more than most of
// its work.
[[gnu::always_inline]] inline const char16_t* TagShape::Read(const char16_t* start, const char16_t* end, Tag& tag,
                                                             WrittenAttribute* attributes) {
  const char16_t* at = start;
  size_t valuesLength = 0;
  for (size_t i = 0; i < values; ++i) {
    if (!SamePiece(at, end, pieces[i])) return nullptr;
    const char16_t* value = at + pieces[i].size;
    const char16_t* close = characters::FindOneOf<u'"', u'<', u'>'>(value, end);
    // A bracket fails the comparison of the next piece, which starts with the closing quote.
    if (close == end) return nullptr;
    const auto length = static_cast<size_t>(close - value);
    attributes[i].value = TextView(value, length);
    valuesLength += length;
    at = close;
  }
  const Run last = pieces[values];
  if (!SamePiece(at, end, last)) return nullptr;
  // Only a tag that is to teach a layout needs its names.
  if (keptCount == kNoLayout) NameAttributes(attributes);
  const char16_t* stop = at + last.size - 1;
  tag = {kind, TextView(start + name.offset, name.size), this, static_cast<size_t>(end - stop) >= characters::kStep,
         valuesLength};
  return stop;
}

inline void TagShape::NameAttributes(WrittenAttribute* attributes) const {
  for (size_t i = 0; i < values; ++i) {
    const char16_t* piece = attributes[i].value.data() - pieces[i].size;
    attributes[i].name = TextView(piece + names[i].offset, names[i].size);
  }
}

// The shapes of the tags of one text read last, a few, by the first characters of the tag.
class TagShapeCache {
 public:
  explicit TagShapeCache(TextView text) : end_(text.data() + text.size()) {
    for (size_t slot = 0; slot < kSlots; ++slot) shapes_[slot].slot = slot;
  }

  // The shape remembered for a tag starting at `start`, just after its "<"; its text is null
  // when there is none.
  TagShape& Of(const char16_t* start) {
    // The first two characters tell apart the tags a site structure writes, "page" from "/page";
    // one bound tested for the tags that have both, the rest as if they ended in none.
    if (end_ - start >= 2) return shapes_[(size_t{start[0]} * 3 + start[1]) % kSlots];
    const size_t first = start < end_ ? start[0] : 0;
    return shapes_[first * 3 % kSlots];
  }

  // Remembers the shape of `tag`, whose characters run from `start`, just after its "<", to
  // the ">" at `stop`, with `attributes` as it writes them; a tag whose every value lies between
  // two quotes has one.
  void Learn(const char16_t* start, const char16_t* stop, Tag& tag, WrittenAttributes attributes);

 private:
  static constexpr size_t kSlots = TagShape::kSlots;

  const char16_t* end_;
  std::array<TagShape, kSlots> shapes_;
};

}  // namespace site::detail
