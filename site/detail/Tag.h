#pragma once

#include <vector>

#include "platform/Text.h"

// One tag of a site structure text, read as the parser meets its marks: from its "<" through
// each '"' in it to its ">"; the "=" before a value is looked for from the quote after it. What it says are views into
// the text.
namespace site::detail {

enum class TagKind { Ignored, Opening, Closing, SelfClosing };

// An attribute as a tag writes it.
struct WrittenAttribute {
  TextView name;
  TextView value;
};

struct Tag {
  TagKind kind = TagKind::Ignored;
  // Up to the first blank, kept as written.
  TextView name;
};

// A tag starting with "!" or "?" is ignored; a "/" at its start makes it closing and one at its
// end self-closing, and neither slash belongs to its name or its attributes. The name runs up to
// the first blank; after it, each attribute name, trimmed, runs up to an "="; its value lies
// between the next two double quotes, is empty when no quote follows (and ends the attributes),
// and runs to the end of the tag, trimmed, when no closing quote does.
class TagReader {
 public:
  // A tag starting just after `open`, its "<", in a text ending at `end`; null for a ">" with no
  // "<" before it.
  void Start(const char16_t* open, const char16_t* end);
  // The '"' at `quote`, inside the tag.
  void Quote(const char16_t* quote);
  // The tag, which ends at its ">" at `close`; its attributes in Written().
  Tag Finish(const char16_t* close);
  std::vector<WrittenAttribute>& Written() { return written_; }

 private:
  // What the attributes wait for next.
  enum class Seek { Equals, OpeningQuote, ClosingQuote, Nothing };

  // The first blank of the name from `searched_` to `before`, which is remembered; null when
  // there is none yet.
  const char16_t* FindNameEnd(const char16_t* before);
  // Whether an attribute's "=" lies before `before`, looking on from `equalsSearched_`, which is
  // remembered; once it is found, the attribute's name is known and its value is sought.
  bool FindEquals(const char16_t* before);

  // Just after the "<"; null for a tag with none.
  const char16_t* start_ = nullptr;
  // The blank after the name once found, and how far it has been looked for.
  const char16_t* nameEnd_ = nullptr;
  const char16_t* searched_ = nullptr;
  // Where the name of the next attribute starts; null until the name's end is found.
  const char16_t* at_ = nullptr;
  // How far from at_ the next "=" has been looked for.
  const char16_t* equalsSearched_ = nullptr;
  Seek seek_ = Seek::Equals;
  TextView name_;
  const char16_t* quote_ = nullptr;
  std::vector<WrittenAttribute> written_;
};

// Inline: they run for every mark of the text, and a call costs more than most of their work.
namespace tag_text {

inline bool IsWhite(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

inline TextView TrimmedEnd(const char16_t* first, const char16_t* last) {
  while (last > first && IsWhite(last[-1])) --last;
  return TextView(first, static_cast<size_t>(last - first));
}

inline TextView Trimmed(const char16_t* first, const char16_t* last) {
  while (first < last && IsWhite(*first)) ++first;
  return TrimmedEnd(first, last);
}

inline bool IsIgnored(const char16_t* start) { return *start == u'!' || *start == u'?'; }

}  // namespace tag_text

inline void TagReader::Start(const char16_t* open, const char16_t* end) {
  start_ = open ? open + 1 : nullptr;
  nameEnd_ = nullptr;
  searched_ = start_;
  at_ = nullptr;
  // Neither a ">" alone nor an ignored tag has attributes.
  seek_ = start_ && start_ != end && !tag_text::IsIgnored(start_) ? Seek::Equals : Seek::Nothing;
  written_.clear();
}

inline const char16_t* TagReader::FindNameEnd(const char16_t* before) {
  while (searched_ < before && *searched_ != u' ') ++searched_;
  if (searched_ < before) nameEnd_ = searched_;
  return nameEnd_;
}

// An "=" in the tag's name is part of it: the attributes' first "=" follows the name's blank.
inline bool TagReader::FindEquals(const char16_t* before) {
  if (!at_) {
    if (!FindNameEnd(before)) return false;
    at_ = nameEnd_ + 1;
    equalsSearched_ = at_;
  }
  while (equalsSearched_ < before && *equalsSearched_ != u'=') ++equalsSearched_;
  if (equalsSearched_ == before) return false;
  name_ = tag_text::Trimmed(at_, equalsSearched_);
  seek_ = Seek::OpeningQuote;
  return true;
}

inline void TagReader::Quote(const char16_t* quote) {
  if (seek_ == Seek::Equals && !FindEquals(quote)) return;
  if (seek_ == Seek::OpeningQuote) {
    quote_ = quote;
    seek_ = Seek::ClosingQuote;
  } else if (seek_ == Seek::ClosingQuote) {
    written_.push_back({name_, TextView(quote_ + 1, static_cast<size_t>(quote - quote_ - 1))});
    at_ = quote + 1;
    equalsSearched_ = at_;
    seek_ = Seek::Equals;
  }
}

inline Tag TagReader::Finish(const char16_t* close) {
  if (!start_ || start_ == close) return {TagKind::Opening, {}};
  if (tag_text::IsIgnored(start_)) return {};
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
  // A closing tag's name and attributes are never used.
  if (tag.kind == TagKind::Closing) return tag;
  if (seek_ == Seek::Equals) FindEquals(close);
  if (!nameEnd_) FindNameEnd(contentEnd);
  tag.name = TextView(nameStart, static_cast<size_t>((nameEnd_ ? nameEnd_ : contentEnd) - nameStart));
  if (seek_ == Seek::OpeningQuote) written_.push_back({name_, TextView()});
  if (seek_ == Seek::ClosingQuote) written_.push_back({name_, tag_text::TrimmedEnd(quote_ + 1, contentEnd)});
  return tag;
}

}  // namespace site::detail
