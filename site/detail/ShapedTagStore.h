#pragma once

#include <cstddef>
#include <new>

#include "platform/Text.h"
#include "site/SiteAttributes.h"
#include "site/detail/Arena.h"
#include "site/detail/Characters.h"
#include "site/detail/TagShapeCache.h"

// Reading a tag of a shape seen before and storing its node's piece in the same pass, for the
// tags that make up nearly all of a site structure. TagShape::Read and StoreTag, which every
// other tag takes, hand the tag over in between, its values through memory; this loop keeps
// what it has in registers, copies each value as it looks for its end, in the same steps, and
// writes each pair where the layout of the shape puts it. It writes into the arena's free room
// and takes the piece only once the whole tag has been read, so that a tag it gives up on is
// left to the general path as if it had never been looked at.
namespace site::detail {

// A tag stored as read: the ">" it ends at, null when it was not stored, and its name and pairs
// in the piece taken.
struct ShapedTag {
  const char16_t* stop = nullptr;
  SiteAttribute* pairs = nullptr;
  char16_t* name = nullptr;
};

// Whether the text ending at `end` has the characters of `piece` at `at`, compared in whole
// steps: null-safe only where the text has the steps, which a tag near the end may not.
[[gnu::always_inline]] inline bool SameRunInSteps(const char16_t* at, const char16_t* end, const TagShape::Run& piece) {
  return characters::StepsFit(at, piece.size, end) && characters::SameInSteps(at, piece.learnt, piece.size, piece.lastStep);
}

// The ">" that the closing tag at `start`, just after its "<", of `shape`, which has no values,
// ends at; null when it does not have the shape or is too near the end of the text.
[[gnu::always_inline]] inline const char16_t* ReadShapedClosing(const TagShape& shape, const char16_t* start,
                                                                const char16_t* end) {
  const TagShape::Run& piece = shape.pieces[0];
  return SameRunInSteps(start, end, piece) ? start + piece.size - 1 : nullptr;
}

// Reads the tag at `start`, just after its "<", in a text ending at `end`, as a tag of `shape`,
// which is storedAsRead and makes a node, and stores its values, then its name, in `arena`,
// with the pairs in front of them; the pairs are in order of name, the values in text order.
// Takes nothing when the tag does not have the shape, is near the end of the text or does not
// fit into the room the arena has where Allocate would place it: then the stop is null.
[[gnu::always_inline]] inline ShapedTag StoreShapedTag(const TagShape& shape, const char16_t* start,
                                                       const char16_t* end, Arena& arena) {
  constexpr size_t kHeadroom = characters::kStep - 1;
  const Arena::Room room = arena.FreeRoom(alignof(SiteAttribute));
  const size_t pairBytes = shape.keptCount * sizeof(SiteAttribute);
  if (static_cast<size_t>(room.limit - room.start) < pairBytes + characters::kStep * sizeof(char16_t)) return {};
  auto* const pairs = reinterpret_cast<SiteAttribute*>(room.start);
  auto* copy = reinterpret_cast<char16_t*>(room.start + pairBytes);
  const auto* const limit = reinterpret_cast<const char16_t*>(room.limit);

  const char16_t* at = start;
  for (size_t i = 0; i < shape.values; ++i) {
    const TagShape::Run& piece = shape.pieces[i];
    if (!SameRunInSteps(at, end, piece)) return {};
    const char16_t* value = at + piece.size;
    // A bracket fails the comparison of the next piece, which starts with the closing quote.
    const char16_t* close = characters::FindOneOfCopying<u'"', u'<', u'>'>(value, end, copy, limit);
    if (!close) return {};
    const auto length = static_cast<size_t>(close - value);
    const size_t slot = shape.keptSlots[i];
    new (&pairs[slot]) SiteAttribute(*shape.kept[slot].name, TextView(copy, length));
    copy += length;
    at = close;
  }
  const TagShape::Run& last = shape.pieces[shape.values];
  const size_t nameSize = shape.name.size;
  if (!SameRunInSteps(at, end, last) || static_cast<size_t>(limit - copy) < nameSize + kHeadroom ||
      static_cast<size_t>(limit - copy) < characters::InSteps(nameSize))
    return {};
  // The name starts the tag, which the first piece has just been compared in whole steps.
  characters::CopyInSteps(copy, start, nameSize);
  arena.Take(reinterpret_cast<std::byte*>(copy + nameSize));
  return {at + last.size - 1, pairs, copy};
}

}  // namespace site::detail
