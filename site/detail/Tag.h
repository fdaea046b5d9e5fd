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

// Reads the tags of a text from its marks as they come: a "<" starts a tag afresh, each '"' in it
// shapes its attributes, and a ">" ends it, even where none started. Of the attributes,
// each name, trimmed, runs up to an "="; its value lies between the next two double quotes, is
// empty when no quote follows (and ends the attributes), and runs to the end of the tag,
// trimmed, when no closing quote does.
class TagReader {
 public:
  // Reads tags of a text ending at `end`, which kMarkPadding characters follow, writing their
  // attributes into `written`.
  TagReader(const char16_t* end, std::vector<SiteAttribute>& written) : end_(end), written_(written) {}

  // The "<" at `open`.
  void Open(const char16_t* open);
  // The '"' at `quote`.
  void Quote(const char16_t* quote);
  // The ">" at `close`: the tag it ends, its attributes in the list the reader writes.
  Tag Close(const char16_t* close);

 private:
  // The kind and name of the tag that `close` ends.
  Tag KindAndName(const char16_t* close);
  // Where the tag's name ends: its first blank, or the tag's end when it has none.
  const char16_t* Blank();
  // Whether the "=" after the next attribute's name comes before `before`, looked for on from
  // where the last search stopped, so that a tag of many quotes is read in linear time; once it
  // is found, the attribute's name is known.
  bool FindEquals(const char16_t* before);

  // What the tag's attributes wait for next: the "=" after an attribute's name with the quote
  // after it that opens its value, the quote that closes the value, or nothing, outside a tag or
  // in an ignored one.
  enum class Seek { Equals, ClosingQuote, Nothing };

  const char16_t* const end_;
  std::vector<SiteAttribute>& written_;
  // Just after the "<" of the tag being read; null outside a tag.
  const char16_t* start_ = nullptr;
  // Where the tag's name ends once looked for; null before.
  const char16_t* blank_ = nullptr;
  Seek seek_ = Seek::Nothing;
  // Where the next attribute's name starts, null before the tag's name's end is looked for; how
  // far its "=" has been looked for; its name once the "=" is found, and the quote that opens its
  // value.
  const char16_t* at_ = nullptr;
  const char16_t* searched_ = nullptr;
  TextView name_;
  const char16_t* quote_ = nullptr;
};

inline void TagReader::Open(const char16_t* open) {
  written_.clear();
  start_ = open + 1;
  blank_ = nullptr;
  at_ = nullptr;
  seek_ = tag_text::IsIgnored(*start_) ? Seek::Nothing : Seek::Equals;
}

// The attributes follow the name's blank, so an "=" or '"' in the name is part of it. Looked for
// only once the tag needs it: a closing tag never does.
inline const char16_t* TagReader::Blank() {
  if (!blank_) blank_ = FindMark<u' ', u'<', u'>'>(start_, end_);
  return blank_;
}

inline bool TagReader::FindEquals(const char16_t* before) {
  if (!at_) searched_ = at_ = Blank() + 1;
  if (searched_ >= before) return false;
  const char16_t* equals = FindMark<u'='>(searched_, before);
  searched_ = equals;
  if (equals == before) return false;
  name_ = tag_text::Trimmed(at_, equals);
  return true;
}

inline void TagReader::Quote(const char16_t* quote) {
  if (seek_ == Seek::Equals && FindEquals(quote)) {
    quote_ = quote;
    seek_ = Seek::ClosingQuote;
  } else if (seek_ == Seek::ClosingQuote) {
    written_.emplace_back(name_, tag_text::View(quote_ + 1, quote));
    searched_ = at_ = quote + 1;
    seek_ = Seek::Equals;
  }
}

inline Tag TagReader::Close(const char16_t* close) {
  if (!start_) {
    written_.clear();
    return {TagKind::Opening, {}};
  }
  const Tag tag = KindAndName(close);
  // The self-closing slash is no part of a value that runs to the end; a closing tag's attributes
  // are never used.
  const char16_t* contentEnd = tag.kind == TagKind::SelfClosing && close > start_ ? close - 1 : close;
  if (tag.kind == TagKind::Closing) seek_ = Seek::Nothing;
  if (seek_ == Seek::Equals && FindEquals(contentEnd)) written_.emplace_back(name_, TextView());
  if (seek_ == Seek::ClosingQuote) written_.emplace_back(name_, tag_text::TrimmedEnd(quote_ + 1, contentEnd));
  start_ = nullptr;
  seek_ = Seek::Nothing;
  return tag;
}

// A tag starting with "!" or "?" is ignored; a "/" at its start makes it closing and one at its
// end self-closing, and neither slash belongs to its name.
inline Tag TagReader::KindAndName(const char16_t* close) {
  if (start_ == close) return {TagKind::Opening, {}};
  if (tag_text::IsIgnored(*start_)) return {};
  Tag tag{TagKind::Opening, {}};
  const char16_t* nameStart = start_;
  if (*start_ == u'/') {
    tag.kind = TagKind::Closing;
    ++nameStart;
  }
  const char16_t* contentEnd = close;
  if (close[-1] == u'/') {
    tag.kind = TagKind::SelfClosing;
    // In "</>" one slash is both.
    if (contentEnd > nameStart) --contentEnd;
  }
  // A closing tag's name is never used.
  if (tag.kind == TagKind::Closing) return tag;
  tag.name = tag_text::View(nameStart, *Blank() == u' ' ? blank_ : contentEnd);
  return tag;
}

// Reads the tags of the text from `begin` to `end`, which kMarkPadding characters follow, and
// calls `onTag(tag)` for each in turn, with its attributes in `written`; a tag still open at the
// end is dropped. One function for the whole text, so that where the reader is stays in
// registers.
template <typename OnTag>
void ReadTags(const char16_t* begin, const char16_t* end, std::vector<SiteAttribute>& written, OnTag&& onTag) {
  TagReader reader(end, written);
  ForEachMark<u'<', u'>', u'"'>(begin, end, [&](const char16_t* mark) {
    if (*mark == u'<')
      reader.Open(mark);
    else if (*mark == u'>')
      onTag(reader.Close(mark));
    else
      reader.Quote(mark);
  });
}

}  // namespace site::detail
