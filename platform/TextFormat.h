#pragma once

#include <cstdint>

#include "platform/Text.h"

// The small text forms every layer of the module shares: a decimal integer, a field of a
// divided text, a list without repeats.

// "%d".
Text IntToString(int32_t value);
// Field `index` of `text` divided at every `separator`; empty past the last field.
Text ExtractField(TextView text, int index, char16_t separator);
// Appends `entry` unless an entry with exactly the same characters is there.
void AddUnique(TextList& list, const Text& entry);
