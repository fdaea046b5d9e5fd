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
  // attributes it writes; a tag of a shape read before comes with that shape. A tag of a shape
  // storedAsRead goes to `readShaped(shape, start)` first, `start` just after its "<", which
  // returns the ">" it ends at when it has dealt with the tag, else null.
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
};

namespace reader_detail {

// The address `offset` characters after `from`, which may be anywhere, as the compiler cannot
// know it: a guess that a branch checks goes on into the work after the branch as it is, so that
// the work need not wait for what the check compares it with.
[[gnu::always_inline]] inline const char16_t* Unseen(const char16_t* from, size_t offset) {
  uintptr_t at = reinterpret_cast<uintptr_t>(from) + offset * sizeof(char16_t);
  asm("" : "+r"(at));
  return reinterpret_cast<const char16_t*>(at);
}

}  // namespace reader_detail

template <typename Visit, typename ReadShaped>
void TagReader::ReadAll(Visit&& visit, ReadShaped&& readShaped) {
  const char16_t* const end = text_.data() + text_.size();
  Tag tag;
  ShapeGuess guess;
  for (const char16_t* from = text_.data();;) {
    const ShapeGuess::Guess next = guess.Next();
    const char16_t* const guessed = reader_detail::Unseen(from, next.gap);
    const char16_t* mark = characters::FindOneOf<u'<', u'>'>(from, end);
    if (mark == end) return;
    if (mark == guessed && next.shape && next.shape->storedAsRead && *mark == u'<') {
      if (const char16_t* stop = readShaped(*next.shape, guessed + 1)) {
        guess.Read(*next.shape, next.gap);
        from = stop + 1;
        continue;
      }
    }
    if (*mark == u'>') {
      guess.Forget();
      visit(Tag{TagKind::Opening, TextView()}, WrittenAttributes());
      from = mark + 1;
      continue;
    }
    const char16_t* start = mark + 1;
    TagShape& shape = shapes_.Of(start);
    if (const char16_t* stop = shape.storedAsRead ? readShaped(shape, start) : nullptr) {
      guess.Read(shape, static_cast<size_t>(mark - from));
      from = stop + 1;
      continue;
    }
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
