#pragma once

#include <span>

#include "platform/Text.h"

// A tag of a site structure text as the tag reader hands it out: views into the text.
namespace site::detail {

struct TagShape;

enum class TagKind { Ignored, Opening, Closing, SelfClosing };

struct Tag {
  TagKind kind = TagKind::Ignored;
  // Up to the first blank; kept as written.
  TextView name;
  // The shape the tag has, shared with the tags of its shape before and after it; null for a tag
  // whose shape is not remembered.
  TagShape* shape = nullptr;
  // Whether the text goes on for a step past the tag's ">", so that its name and values, which
  // lie before it, may be copied in whole steps.
  bool stepsFit = false;
  // How many characters the values written take together, where the reader has counted them
  // anyway; kUncounted where it has not.
  static constexpr size_t kUncounted = ~size_t{0};
  size_t valuesLength = kUncounted;
};

// An attribute as a tag writes it.
struct WrittenAttribute {
  TextView name;
  TextView value;
};

// The attributes of a tag in text order.
using WrittenAttributes = std::span<const WrittenAttribute>;

}  // namespace site::detail
