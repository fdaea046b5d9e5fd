#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Text.h"
#include "site/detail/Characters.h"
#include "site/detail/MarkCursor.h"
#include "site/detail/ShapeGuess.h"
#include "site/detail/Tag.h"
#include "site/detail/TagShapeCache.h"

namespace site::detail {

// The tags of a site structure text, read in one forward pass; everything read is a view into
// the text.
//
// A tag runs from a "<" to the next ">"; a "<" before it starts the tag anew, and a tag still
// open at the end of the text is dropped. A ">" outside any tag reads as an empty tag. A
// declaration ("<?") or comment ("<!") is ignored, "</" closes, a "/" before ">" makes the tag
// self-closing (also for "</>": the slash before ">" wins).
//
// The attributes are those written after the first blank, in text order: from one "=" to the
// next, the name before it trimmed of blanks, tabs, carriage returns and line feeds, the value
// between the next two double quotes. A value without its opening quote takes the quoted value of
// a later attribute; one without its closing quote runs to the end of the tag, trimmed, and one
// without any quote is empty; either ends the attributes.
class TagReader {
 public:
  explicit TagReader(TextView text) : text_(text), marks_(text), shapes_(text) {}

  // Hands every tag ended by ">" to `visit(tag, attributes)`, in text order, with the
  // attributes it writes; a tag of a shape read before comes with that shape. A tag that may be
  // of a shape storedAsRead, the one guessed or else the one looked up, goes to
  // `readShaped(shape, start)` first, `start` just after its "<", which returns the ">" it ends
  // at when it has dealt with the tag, else null.
  template <typename Visit, typename ReadShaped>
  void ReadAll(Visit&& visit, ReadShaped&& readShaped);

 private:
  // Reads the tag whose characters start at `start`, just after its "<", by its marks, its
  // attributes into attributes_, and learns its shape; returns the bracket it ends at, or null
  // at the end of the text.
  const char16_t* ReadInFull(const char16_t* start, Tag& tag);

  TextView text_;
  // For the tags read in full.
  MarkCursor marks_;
  std::vector<WrittenAttribute> attributes_;
  TagShapeCache shapes_;
  // The attributes of a tag read by its shape.
  std::array<WrittenAttribute, TagShape::kMostValues> shaped_;
  // The guess of the next tag's shape where nothing is known.
  TagShape::Follower unguessed_;
};

namespace reader_detail {

// The address `offset` characters after `from`, which may be anywhere, as the compiler cannot
// know it: a guess that a branch checks goes on into the work after the branch as it is, so that
// the work need not wait for what the check compares it with. Volatile, so that the compiler
// does not turn the branch into a selection, which would wait for both.
[[gnu::always_inline]] inline const char16_t* Unseen(const char16_t* from, size_t offset) {
  uintptr_t at = reinterpret_cast<uintptr_t>(from) + offset * sizeof(char16_t);
  asm volatile("" : "+r"(at));
  return reinterpret_cast<const char16_t*>(at);
}

// `size` as the compiler cannot know it, for the same end.
[[gnu::always_inline]] inline size_t UnseenSize(size_t size) {
  asm volatile("" : "+r"(size));
  return size;
}

}  // namespace reader_detail

template <typename Visit, typename ReadShaped>
void TagReader::ReadAll(Visit&& visit, ReadShaped&& readShaped) {
  const char16_t* const end = text_.data() + text_.size();
  Tag tag;
  ShapeGuess guess(unguessed_);
  for (const char16_t* from = text_.data();;) {
    const ShapeGuess::Guess next = guess.Next();
    const char16_t* const guessed = reader_detail::Unseen(from, next.gap);
    const char16_t* mark = characters::FindOneOf<u'<', u'>'>(from, end);
    if (mark == end) return;
    // The shape tried first, where the tag starts, and how far after the last tag.
    TagShape* tried;
    const char16_t* start;
    size_t gap;
    if (mark == guessed && next.shape && next.shape->storedAsRead && *mark == u'<') {
      // Right: the guess goes on, so that reading the tag need not wait for the search.
      tried = next.shape;
      start = reader_detail::Unseen(guessed, 1);
      gap = reader_detail::UnseenSize(next.gap);
    } else {
      if (*mark == u'>') {
        guess.Forget();
        visit(Tag{TagKind::Opening, TextView()}, WrittenAttributes());
        from = mark + 1;
        continue;
      }
      start = mark + 1;
      gap = static_cast<size_t>(mark - from);
      tried = &shapes_.Of(start);
    }
    const char16_t* shapedStop = tried->storedAsRead ? readShaped(*tried, start) : nullptr;
    // The shape guessed wrong: the one looked up.
    if (!shapedStop && tried == next.shape) {
      tried = &shapes_.Of(start);
      if (tried != next.shape && tried->storedAsRead) shapedStop = readShaped(*tried, start);
    }
    if (shapedStop) {
      guess.Read(*tried, gap);
      from = shapedStop + 1;
      continue;
    }
    TagShape& shape = shapes_.Of(start);
    guess.Forget();
    if (const char16_t* stop = shape.text ? shape.Read(start, end, tag, shaped_.data()) : nullptr) {
      visit(tag, WrittenAttributes(shaped_.data(), shape.values));
      from = stop + 1;
      continue;
    }
    mark = ReadInFull(start, tag);
    if (!mark) return;
    // A "<" ends the tag and starts the next.
    if (*mark == u'<') {
      from = mark;
      continue;
    }
    visit(tag, WrittenAttributes(attributes_));
    from = mark + 1;
  }
}

}  // namespace site::detail
