#pragma once

#include "platform/Text.h"

// A tag of a site structure text as the tag reader hands it out: views into the text.
namespace site::detail {

enum class TagKind { Ignored, Opening, Closing, SelfClosing };

struct Tag {
  TagKind kind = TagKind::Ignored;
  // Up to the first blank; kept as written.
  TextView name;
};

// An attribute as a tag writes it.
struct WrittenAttribute {
  TextView name;
  TextView value;
};

}  // namespace site::detail
