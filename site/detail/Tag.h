#pragma once

#include <vector>

#include "platform/Text.h"
#include "site/SiteAttributes.h"
#include "site/detail/Marks.h"

// The tags of a site structure text, read one after the other from the marks between and within
// them. What they say are views into the text.
namespace site::detail {

enum class TagKind { Ignored, Opening, Closing, SelfClosing };

struct Tag {
  TagKind kind = TagKind::Ignored;
  // Up to the first blank, kept as written.
  TextView name;
};

namespace tag_text {

inline bool IsWhite(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

inline TextView View(const char16_t* first, const char16_t* last) {
  return TextView(first, static_cast<size_t>(last - first));
}

inline TextView TrimmedEnd(const char16_t* first, const char16_t* last) {
  while (last > first && IsWhite(last[-1])) --last;
  return View(first, last);
}

inline TextView Trimmed(const char16_t* first, const char16_t* last) {
  while (first < last && IsWhite(*first)) ++first;
  return TrimmedEnd(first, last);
}

inline bool IsIgnored(char16_t first) { return first == u'!' || first == u'?'; }

}  // namespace tag_text

// A tag starting with "!" or "?" is ignored; a "/" at its start makes it closing and one at its
// end self-closing, and neither slash belongs to its name. The tag runs from `start`, just after
// its "<", to `close`, its ">"; its name ends at `blank` when that is a blank.
inline Tag KindAndName(const char16_t* start, const char16_t* blank, const char16_t* close) {
  if (start == close) return {TagKind::Opening, {}};
  if (tag_text::IsIgnored(*start)) return {};
  Tag tag{TagKind::Opening, {}};
  const char16_t* nameStart = start;
  if (*start == u'/') {
    tag.kind = TagKind::Closing;
    ++nameStart;
  }
  const char16_t* contentEnd = close;
  if (close[-1] == u'/') {
    tag.kind = TagKind::SelfClosing;
    // In "</>" one slash is both.
    if (contentEnd > nameStart) --contentEnd;
  }
  tag.name = tag_text::View(nameStart, *blank == u' ' ? blank : contentEnd);
  return tag;
}

// The attributes of one tag, read from its "=" and '"' marks as they come: each attribute's name,
// trimmed, runs from `at` up to an "="; its value lies between the next two double quotes, is
// empty when no quote follows (and ends the attributes), and runs to the end of the tag,
// trimmed, when no closing quote does.
class AttributeReader {
 public:
  // Attributes from `at` on, written into `written`.
  AttributeReader(const char16_t* at, std::vector<SiteAttribute>& written) : at_(at), written_(written) {
    written_.clear();
  }

  // The "=" or '"' at `mark`.
  void Take(const char16_t* mark) {
    if (*mark == u'=') {
      if (seek_ == Seek::Equals && mark >= at_) {
        name_ = tag_text::Trimmed(at_, mark);
        seek_ = Seek::OpeningQuote;
      }
    } else if (seek_ == Seek::OpeningQuote) {
      quote_ = mark;
      seek_ = Seek::ClosingQuote;
    } else if (seek_ == Seek::ClosingQuote) {
      written_.emplace_back(name_, tag_text::View(quote_ + 1, mark));
      at_ = mark + 1;
      seek_ = Seek::Equals;
    }
  }

  // The tag's content ends at `end`.
  void Finish(const char16_t* end) {
    if (seek_ == Seek::OpeningQuote) written_.emplace_back(name_, TextView());
    if (seek_ == Seek::ClosingQuote) written_.emplace_back(name_, tag_text::TrimmedEnd(quote_ + 1, end));
  }

 private:
  // What comes next: the "=" after an attribute's name, the quote that opens its value, the one
  // that closes it.
  enum class Seek { Equals, OpeningQuote, ClosingQuote };

  const char16_t* at_;
  Seek seek_ = Seek::Equals;
  TextView name_;
  const char16_t* quote_ = nullptr;
  std::vector<SiteAttribute>& written_;
};

// The marks a text's tags are read from.
using TagMarks = Marks<u'<', u'>', u'=', u'"'>;

// Reads the tags of the text from `begin` to `end`, which kMarkPadding characters follow, and
// calls `onTag(tag)` for each in turn, with its attributes in `written`. A "<" starts a tag
// afresh, a ">" ends one, even where none started; a tag still open at the end is dropped.
// One function for the whole text, so that where it is in the text and in a tag stay in
// registers.
template <typename OnTag>
void ReadTags(const char16_t* begin, const char16_t* end, std::vector<SiteAttribute>& written, OnTag&& onTag) {
  TagMarks marks(begin, end);
  const char16_t* mark = marks.Next();
  while (mark != end) {
    Tag tag{TagKind::Opening, {}};
    if (*mark == u'<') {
      const char16_t* const start = mark + 1;
      // The name ends at the first blank, if one comes before the tag's end; the attributes
      // follow it, so an "=" or '"' in the name is part of it.
      const char16_t* const blank = FindMark<u' ', u'<', u'>'>(start, end);
      AttributeReader attributes(*blank == u' ' && !tag_text::IsIgnored(*start) ? blank + 1 : end, written);
      for (mark = marks.Next(); mark != end && *mark != u'<' && *mark != u'>'; mark = marks.Next())
        attributes.Take(mark);
      if (mark == end || *mark == u'<') continue;
      tag = KindAndName(start, blank, mark);
      // The self-closing slash is no part of a value that runs to the end.
      attributes.Finish(tag.kind == TagKind::SelfClosing && mark > start ? mark - 1 : mark);
    } else if (*mark == u'>') {
      // A ">" alone ends an empty tag.
      written.clear();
    } else {
      mark = marks.Next();
      continue;
    }
    onTag(tag);
    mark = marks.Next();
  }
}

}  // namespace site::detail
