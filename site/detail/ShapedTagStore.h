#pragma once

#include <algorithm>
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

// ReadShapedClosing and StoreShapedTag, below, each made twice: for a shape inOneStep
// (kInOneStep), nearly every one, without a loop, and for any other.
namespace shaped_detail {

// Whether the characters at `at` are those of `piece`, compared in whole steps, which the text
// has there: in one where the shape is inOneStep (kInOneStep).
template <bool kInOneStep>
[[gnu::always_inline]] inline bool SameRun(const char16_t* at, const TagShape::Run& piece) {
  if constexpr (kInOneStep)
    return characters::SameAsKept(at, piece.first, piece.size, piece.lastStep);
  else
    return characters::SameInSteps(at, piece.learnt, piece.size, piece.lastStep);
}

template <bool kInOneStep>
[[gnu::always_inline]] inline const char16_t* ReadShapedClosing(const TagShape& shape, const char16_t* start,
                                                                const char16_t* end) {
  // Its least text holds its one piece in whole steps.
  const TagShape::Run& piece = shape.pieces[0];
  return static_cast<size_t>(end - start) >= shape.leastText && SameRun<kInOneStep>(start, piece)
             ? start + piece.size - 1
             : nullptr;
}

template <bool kInOneStep>
[[gnu::always_inline]] inline ShapedTag StoreShapedTag(const TagShape& shape, const char16_t* start,
                                                       const char16_t* end, Arena& arena) {
  const Arena::Room room = arena.FreeRoom(alignof(SiteAttribute));
  const auto roomBytes = static_cast<size_t>(room.limit - room.start);
  const size_t pairBytes = shape.keptCount * sizeof(SiteAttribute);
  const size_t nameSize = shape.name.size;
  const auto textLeft = static_cast<size_t>(end - start);
  // The name goes first, copied in whole steps, which the first piece, compared in whole steps,
  // holds, as a tag that makes a node starts with its name: the copy goes on from the characters
  // that comparison loads, and the values that follow overwrite what the steps write past it.
  if (roomBytes < shape.leastRoom || textLeft < shape.leastText) return {};
  auto* const pairs = reinterpret_cast<SiteAttribute*>(room.start);
  auto* const name = reinterpret_cast<char16_t*>(room.start + pairBytes);
  if constexpr (kInOneStep)
    characters::CopyStep(name, start);
  else
    characters::CopyInSteps(name, start, nameSize);
  char16_t* copy = name + nameSize;
  // Every value read is copied into the room: with its pieces in whole steps the tag reads no
  // further from its start than the room has characters. Cut to what the text has, the room
  // spares every comparison and search a test of the end of the text. The least room and text
  // hold a step for the values, so that the last may start at `copy` at least, and as much
  // later as both have beyond their least.
  const size_t roomLeft = (roomBytes - shape.leastRoom) / sizeof(char16_t);
  const char16_t* const lastStep = copy + std::min(roomLeft, textLeft - shape.leastText);

  const char16_t* at = start;
  const TagShape::Run* const last = shape.pieces.data() + shape.values;
  for (const TagShape::Run* piece = shape.pieces.data(); piece != last; ++piece) {
    if (!SameRun<kInOneStep>(at, *piece)) return {};
    const char16_t* value = at + piece->size;
    // A bracket fails the comparison of the next piece, which starts with the closing quote.
    const char16_t* close = characters::FindOneOfCopying<u'"', u'<', u'>'>(value, copy, lastStep);
    if (!close) return {};
    const auto length = static_cast<size_t>(close - value);
    new (reinterpret_cast<std::byte*>(pairs) + piece->value.pairOffset)
        SiteAttribute(*piece->value.name, TextView(copy, length));
    copy += length;
    at = close;
  }
  if (!SameRun<kInOneStep>(at, *last)) return {};
  arena.Take(reinterpret_cast<std::byte*>(copy));
  return {at + last->size - 1, pairs, name};
}

}  // namespace shaped_detail

// The ">" that the closing tag at `start`, just after its "<", of `shape`, which has no values,
// ends at, in a text ending at `end`; null when it does not have the shape or is too near the
// end of the text.
[[gnu::always_inline]] inline const char16_t* ReadShapedClosing(const TagShape& shape, const char16_t* start,
                                                                const char16_t* end) {
  return shape.inOneStep ? shaped_detail::ReadShapedClosing<true>(shape, start, end)
                         : shaped_detail::ReadShapedClosing<false>(shape, start, end);
}

// Reads the tag at `start`, just after its "<", in a text ending at `end`, as a tag of `shape`,
// which is storedAsRead and makes a node, and stores its name, then its values, in `arena`,
// with the pairs in front of them; the pairs are in order of name, the values in text order.
// Takes nothing when the tag does not have the shape, is near the end of the text or does not
// fit into the room the arena has where Allocate would place it: then the stop is null.
[[gnu::always_inline]] inline ShapedTag StoreShapedTag(const TagShape& shape, const char16_t* start,
                                                       const char16_t* end, Arena& arena) {
  return shape.inOneStep ? shaped_detail::StoreShapedTag<true>(shape, start, end, arena)
                         : shaped_detail::StoreShapedTag<false>(shape, start, end, arena);
}

}  // namespace site::detail
