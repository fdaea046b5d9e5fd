#include "site/detail/TagReader.h"

#include "site/detail/Characters.h"

namespace site::detail {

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

bool Is(const char16_t* at, const char16_t* end, char16_t c) { return at != end && *at == c; }
bool Is(const char16_t* mark, char16_t c) { return mark && *mark == c; }
bool IsBracket(char16_t c) { return c == u'<' || c == u'>'; }

// The next mark that is a bracket or `wanted` at or after `notBefore`; null at the end. Inlined
// always, so that `marks` stays in registers.
[[gnu::always_inline]] inline const char16_t* NextOf(MarkCursor& marks, char16_t wanted, const char16_t* notBefore) {
  const char16_t* mark = marks.NextMark();
  while (mark && !IsBracket(*mark) && !(*mark == wanted && mark >= notBefore)) mark = marks.NextMark();
  return mark;
}

const char16_t* NextBracket(MarkCursor& marks) { return NextOf(marks, u'<', nullptr); }

struct AttributeScan {
  // The bracket the tag ends at, or null at the end of the text.
  const char16_t* stop;
  // Whether the last value lacks its closing quote, so that it runs to the end of the tag.
  bool lastValueOpen;
};

// The attributes from `position` on, just after the blank that ends the name.
AttributeScan ReadAttributes(MarkCursor& marks, const char16_t* position, std::vector<WrittenAttribute>& out) {
  for (;;) {
    // An "=" or quote before `position` is part of the name.
    const char16_t* equals = NextOf(marks, u'=', position);
    if (!Is(equals, u'=')) return {equals, false};
    const TextView name = Trim(position, equals);
    const char16_t* open = NextOf(marks, u'"', equals);
    if (!Is(open, u'"')) {
      out.push_back({name, TextView()});
      return {open, false};
    }
    const char16_t* close = NextOf(marks, u'"', open);
    if (!Is(close, u'"')) {
      out.push_back({name, View(open + 1, close ? close : marks.End())});
      return {close, true};
    }
    out.push_back({name, View(open + 1, close)});
    position = close + 1;
  }
}

// Reads the tag whose characters start at `start`, just after its "<"; returns the bracket it
// ends at, or null at the end of the text. Only a tag ended by ">" is complete.
const char16_t* ReadTag(MarkCursor& marks, const char16_t* start, Tag& tag, std::vector<WrittenAttribute>& attributes) {
  const char16_t* const end = marks.End();
  if (Is(start, end, u'!') || Is(start, end, u'?')) {
    tag = {TagKind::Ignored, TextView()};
    return NextBracket(marks);
  }
  const char16_t* nameStart = Is(start, end, u'/') ? start + 1 : start;
  const char16_t* nameEnd = marks.NameEnd(nameStart);
  const AttributeScan scan =
      Is(nameEnd, end, u' ') ? ReadAttributes(marks, nameEnd + 1, attributes) : AttributeScan{NextBracket(marks), false};
  const char16_t* const stop = scan.stop;
  if (!Is(stop, u'>')) return stop;

  tag.kind = nameStart != start ? TagKind::Closing : TagKind::Opening;
  tag.stepsFit = static_cast<size_t>(end - stop) >= characters::kStep;
  const bool selfClosing = stop != start && stop[-1] == u'/';
  if (selfClosing) tag.kind = TagKind::SelfClosing;
  // The slash of a self-closing tag belongs to neither its name nor its attributes.
  const char16_t* contentEnd = selfClosing && stop != nameStart ? stop - 1 : stop;
  // Without a blank the name is all there is.
  tag.name = View(nameStart, nameEnd == stop ? contentEnd : nameEnd);
  if (scan.lastValueOpen) {
    TextView& value = attributes.back().value;
    value = TrimEnd(value.data(), contentEnd);
  }
  return stop;
}

}  // namespace

const char16_t* TagReader::ReadInFull(const char16_t* start, Tag& tag) {
  // Read through a local copy, which the compiler can keep in registers: the marks kept in the
  // reader might, for all it knows, be written through `attributes_`.
  MarkCursor marks = marks_;
  marks.SkipTo(start);
  attributes_.clear();
  const char16_t* stop = ReadTag(marks, start, tag, attributes_);
  marks_ = marks;
  if (Is(stop, u'>')) {
    tag.shape = nullptr;
    tag.valuesLength = Tag::kUncounted;
    shapes_.Learn(start, stop, tag, attributes_);
  }
  return stop;
}

}  // namespace site::detail
