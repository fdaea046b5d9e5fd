#pragma once

#include "platform/Text.h"

// The stored form of the URL field's history, kept in the host application's settings beside
// its own: values named section + index from 0, oldest first, each "URL|second text".
namespace url_history {

struct Entry {
  Text url;
  Text second;
};

// The name of the value at `index`: the section name followed by the decimal index.
Text ValueName(TextView section, int index);
// Splits a stored value at its first "|"; the second text runs to a further "|" if there is
// one. A value without "|" is a URL with an empty second text.
Entry ParseValue(TextView value);
Text FormatValue(const Entry& entry);
// Whether a field text, trimmed, is worth remembering: page links ("./") and the bare scheme
// that a new external link starts with are not.
bool Qualifies(TextView url);

}  // namespace url_history
