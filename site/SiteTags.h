#pragma once

#include <vector>

#include "platform/Text.h"
#include "site/SiteAttributes.h"
#include "site/SiteMarks.h"

// The tags of the site structure text and their attributes, read in one forward pass. Everything
// read is a view into the text.
namespace site_tags {

enum class TagKind { Ignored, Opening, Closing, SelfClosing };

struct Tag {
  TagKind kind = TagKind::Ignored;
  // Up to the first blank; kept as written.
  TextView name;
  // Where the tag ends: at its ">", at a "<" that starts another tag first, or at the end of the
  // text. Only a tag ended by ">" counts.
  const char16_t* stop = nullptr;
};

// The tag whose characters follow a "<" at `start`, up to the next "<" or ">" of `marks`. A
// declaration ("<?") or comment ("<!") is ignored, "</" closes, a "/" before ">" makes the tag
// self-closing (also for "</>": the slash before ">" wins).
//
// Appends name and value of every attribute written after the first blank to `attributes`, in
// text order: from one "=" to the next, the name before it trimmed of blanks, tabs, carriage
// returns and line feeds, the value between the next two double quotes. A value without its
// opening quote takes the quoted value of a later attribute; one without its closing quote
// runs to the end of the tag, trimmed, and one without any quote is empty; either ends the
// attributes.
Tag ReadTag(SiteMarks& marks, const char16_t* start, std::vector<WrittenAttribute>& attributes);

// The empty, nameless element a ">" at `bracket` outside any tag stands for.
Tag StrayClosingBracket(const char16_t* bracket);

}  // namespace site_tags
