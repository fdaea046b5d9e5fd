#pragma once

#include <cstddef>

#include "site/detail/TagShapeCache.h"

namespace site::detail {

// A guess at the shape of the next tag and at where it starts, from the shapes of the two tags
// read by their shapes before it. A site structure writes its tags in the same few sequences
// again and again (a page, its two bookmarks, the page closed), each on a line of its own
// indented by its depth, so that the shape that follows and how much more or less the next line
// is indented are mostly the same as last time: the reader goes on from the guess at once, and
// the search for the "<" and the look-up of the shape, which would otherwise come first, only
// check it.
class ShapeGuess {
 public:
  struct Guess {
    // Null for no guess.
    TagShape* shape = nullptr;
    // How many characters after the last tag's ">" the next one's "<" is.
    size_t gap = 0;
  };

  // With `unguessed` for the guess when nothing is known, which it writes freely.
  explicit ShapeGuess(TagShape::Follower& unguessed) : unguessed_(unguessed), follower_(&unguessed) {}

  // The guess for the tag after the last one told of.
  Guess Next() const { return {follower_->shape, lastGap_ + follower_->gapChange}; }

  // Tells that the tag after the last one told of, its "<" `gap` characters after that one's
  // ">", was read by `shape`.
  void Read(TagShape& shape, size_t gap) {
    *follower_ = {&shape, gap - lastGap_};
    follower_ = &shape.followers[lastSlot_];
    lastSlot_ = shape.slot;
    lastGap_ = gap;
  }

  // Tells that the next tag, or text between tags that counts, was read otherwise: nothing to
  // go by for the tag after it.
  void Forget() {
    unguessed_ = {};
    follower_ = &unguessed_;
  }

 private:
  // Where the last tag's shape keeps what followed it after the shape of the one before: the
  // guess, and what the next tag tells; unguessed_ when nothing is known.
  TagShape::Follower& unguessed_;
  TagShape::Follower* follower_;
  size_t lastSlot_ = 0;
  size_t lastGap_ = 0;
};

}  // namespace site::detail
