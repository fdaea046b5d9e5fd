#pragma once

#include <vector>

#include "platform/Text.h"
#include "site/SiteAttributes.h"
#include "site/SiteMarks.h"

enum class SiteTagKind { Ignored, Opening, Closing, SelfClosing };

struct SiteTag {
  SiteTagKind kind = SiteTagKind::Ignored;
  // Up to the first blank; kept as written.
  TextView name;
};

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
class SiteTagReader {
 public:
  explicit SiteTagReader(TextView text) : marks_(text) {}

  // Reads on to the next tag ended by ">", its attributes into `attributes`; false when the
  // text ends first.
  bool Next(SiteTag& tag, std::vector<WrittenAttribute>& attributes);

 private:
  SiteMarks marks_;
};
