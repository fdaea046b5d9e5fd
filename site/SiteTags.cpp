/*
 * Reads one tag at a time by going from mark to mark: ReadTag finds the name, hands what follows a
 * blank to ReadAttributes, then settles kind and name from where that scan stopped. Names and
 * values are views, so the text must outlive them. Attributes are appended to the caller's vector,
 * which is not cleared here.
 */
#include "site/SiteTags.h"

namespace site_tags {

namespace {

bool IsTrimmed(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

TextView View(const char16_t* first, const char16_t* last) { return TextView(first, static_cast<size_t>(last - first)); }

TextView TrimEnd(const char16_t* first, const char16_t* last) {
  while (last > first && IsTrimmed(last[-1])) --last;
  return View(first, last);
}

TextView Trim(const char16_t* first, const char16_t* last) {
  while (first < last && IsTrimmed(*first)) ++first;
  return TrimEnd(first, last);
}

// Tests for the end first, as the character there must not be read.
bool Is(const char16_t* at, const char16_t* end, char16_t c) { return at != end && *at == c; }

struct AttributeScan {
  // Where the tag ends.
  const char16_t* stop;
  // Whether the last value lacks its closing quote, so that it runs to the end of the tag.
  bool lastValueOpen;
};

AttributeScan ReadAttributes(SiteMarks& marks, const char16_t* position, std::vector<WrittenAttribute>& out) {
  const char16_t* const end = marks.End();
  for (;;) {
    const char16_t* equals = marks.Next<SiteMarks::kBrackets | SiteMarks::kEquals>(position);
    // What follows the last value without an equals sign is dropped.
    if (!Is(equals, end, u'=')) return {equals, false};
    const TextView name = Trim(position, equals);
    // Mostly the quote follows at once.
    const char16_t* open = Is(equals + 1, end, u'"') ? equals + 1 : marks.Next<SiteMarks::kBrackets | SiteMarks::kQuotes>(equals + 1);
    if (!Is(open, end, u'"')) {
      out.push_back({name, TextView()});
      return {open, false};
    }
    // A bracket ends the search as a quote does, so one inside a quoted value ends the tag.
    const char16_t* close = marks.Next<SiteMarks::kBrackets | SiteMarks::kQuotes>(open + 1);
    out.push_back({name, View(open + 1, close)});
    if (!Is(close, end, u'"')) return {close, true};
    position = close + 1;
  }
}

}  // namespace

Tag ReadTag(SiteMarks& marks, const char16_t* start, std::vector<WrittenAttribute>& attributes) {
  const char16_t* const end = marks.End();
  if (Is(start, end, u'!') || Is(start, end, u'?')) return {TagKind::Ignored, TextView(), marks.Next<SiteMarks::kBrackets>(start)};
  const char16_t* nameStart = Is(start, end, u'/') ? start + 1 : start;
  const char16_t* nameEnd = marks.Next<SiteMarks::kBrackets | SiteMarks::kBlanks>(nameStart);
  const AttributeScan scan =
      Is(nameEnd, end, u' ') ? ReadAttributes(marks, nameEnd + 1, attributes) : AttributeScan{nameEnd, false};

  Tag tag;
  tag.stop = scan.stop;
  tag.kind = nameStart != start ? TagKind::Closing : TagKind::Opening;
  // In an empty tag the stop is the start, and the character before it lies outside the tag.
  const bool selfClosing = scan.stop != start && scan.stop[-1] == u'/';
  if (selfClosing) tag.kind = TagKind::SelfClosing;
  // The slash of a self-closing tag belongs to neither its name nor its attributes.
  const char16_t* contentEnd = selfClosing && scan.stop != nameStart ? scan.stop - 1 : scan.stop;
  // Without a blank the name is all there is.
  tag.name = View(nameStart, nameEnd == scan.stop ? contentEnd : nameEnd);
  if (scan.lastValueOpen) {
    // An open value was pushed last, so back() exists. For a tag written a b="x / the value was
    // read as "x /"; cutting it at the content end and trimming leaves "x".
    TextView& value = attributes.back().value;
    value = TrimEnd(value.data(), contentEnd);
  }
  return tag;
}

Tag StrayClosingBracket(const char16_t* bracket) { return {TagKind::Opening, TextView(), bracket}; }

}  // namespace site_tags
