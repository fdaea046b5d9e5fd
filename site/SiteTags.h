#pragma once

#include <vector>

#include "platform/Text.h"
#include "site/SiteAttributes.h"

// The pieces of the site structure text: tags and their attributes. Everything read is a view
// into the text.
namespace site_tags {

enum class TagKind { Ignored, Opening, Closing, SelfClosing };

struct Tag {
  TagKind kind = TagKind::Ignored;
  // Up to the first blank; kept as written.
  TextView name;
  // After the first blank, trimmed.
  TextView attributeText;
};

// The tag whose characters between "<" and ">" are `inner`; a ">" outside any tag reads as an
// empty tag. A declaration ("<?") or comment ("<!") is ignored, "</" closes, a "/" before ">"
// makes the tag self-closing.
Tag ReadTag(TextView inner);

// Appends name and value of every attribute written in `attributeText`, in text order: from
// one "=" to the next, the name before it trimmed, the value between the next two double quotes.
// A value without its opening quote takes the quoted value of a later attribute; one without
// its closing quote, or without any quote, ends the text.
void ReadAttributes(TextView attributeText, std::vector<SiteAttribute>& out);

// Without blanks, tabs, carriage returns and line feeds at either end.
TextView Trim(TextView text);

}  // namespace site_tags
