#pragma once

#include <vector>

#include "platform/Text.h"
#include "site/detail/MarkCursor.h"
#include "site/detail/Tag.h"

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
  explicit TagReader(TextView text) : marks_(text) {}

  // Reads on to the next tag ended by ">", its attributes into `attributes`; false when the
  // text ends first.
  bool Next(Tag& tag, std::vector<WrittenAttribute>& attributes);

 private:
  MarkCursor marks_;
};

}  // namespace site::detail
