#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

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

  static constexpr size_t kMostValues = 16;

  // Where the tag learnt from starts, just after its "<"; null for no shape.
  const char16_t* text = nullptr;
  TagKind kind = TagKind::Ignored;
  // The name, in the first piece.
  Piece name;
  // The characters around the values, from just after "<" to ">": the first piece runs up to the
  // first value, its opening quote included, and every other starts with the closing quote of
  // the value before; values + 1 of them.
  std::array<Piece, kMostValues + 1> pieces;
  // The attribute names, each in the piece before its value, from that piece's start.
  std::array<Piece, kMostValues> names;
  size_t values = 0;
  // The layout of the attributes, once a node of the shape has been made.
  AttributeLayout layout;
  bool hasLayout = false;

  // Reads the tag whose characters start at `start`, just after its "<", in a text ending at
  // `end`, as a tag of this shape, its attributes into `attributes`, which has room for
  // kMostValues; returns the ">" it ends at, or null when the tag does not have this shape.
  // Characters around the values the same as the shape's, and values without quotes or brackets,
  // make the same tag as the one the shape was learnt from, but for the values: which marks it
  // has and where does not need looking at.
  const char16_t* Read(const char16_t* start, const char16_t* end, Tag& tag, WrittenAttribute* attributes);
};

inline const char16_t* TagShape::Read(const char16_t* start, const char16_t* end, Tag& tag,
                                      WrittenAttribute* attributes) {
  const char16_t* at = start;
  for (size_t i = 0; i < values; ++i) {
    if (!characters::SameBefore(end, at, text + pieces[i].offset, pieces[i].size)) return nullptr;
    const char16_t* value = at + pieces[i].size;
    const char16_t* close = characters::FindOneOf<u'"', u'<', u'>'>(value, end);
    // A bracket fails the comparison of the next piece, which starts with the closing quote.
    if (close == end) return nullptr;
    attributes[i] = {TextView(at + names[i].offset, names[i].size), TextView(value, static_cast<size_t>(close - value))};
    at = close;
  }
  const Piece last = pieces[values];
  if (!characters::SameBefore(end, at, text + last.offset, last.size)) return nullptr;
  const char16_t* stop = at + last.size - 1;
  tag = {kind, TextView(start + name.offset, name.size), this};
  return stop;
}

// The shapes of the tags of one text read last, a few, by the first characters of the tag.
class TagShapeCache {
 public:
  explicit TagShapeCache(TextView text) : end_(text.data() + text.size()) {}

  // The shape remembered for a tag starting at `start`, just after its "<"; its text is null
  // when there is none.
  TagShape& Of(const char16_t* start) {
    // The first two characters tell apart the tags a site structure writes, "page" from "/page".
    const size_t first = start < end_ ? start[0] : 0;
    const size_t second = end_ - start > 1 ? start[1] : 0;
    return shapes_[(first * 3 + second) % kSlots];
  }

  // Remembers the shape of `tag`, whose characters run from `start`, just after its "<", to
  // the ">" at `stop`, with `attributes` as it writes them; a tag whose every value lies between
  // two quotes has one.
  void Learn(const char16_t* start, const char16_t* stop, Tag& tag, WrittenAttributes attributes);

 private:
  static constexpr size_t kSlots = 32;

  const char16_t* end_;
  std::array<TagShape, kSlots> shapes_;
};

}  // namespace site::detail
