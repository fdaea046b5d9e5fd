#pragma once

#include <cstdint>

#include "platform/Text.h"

// The exact text forms the published page uses for setting values, and two file chores of
// publishing. None reports an error: each gives a result for every input.

// "%d".
Text IntToString(int32_t value);
// "#RRGGBB" from 0x00BBGGRR; bits 24 to 31 are ignored.
Text ColorToHex(uint32_t color);
// Fixed-point with `decimals` places, then trailing zeros (and a bare point) dropped from the
// fraction; the integer part is kept whole, so -0.001 gives -0.
Text FloatToString(float value, int decimals);
// The pixel size of a font size in points, by the size list's table.
Text PointsToPixels(int points);
// Field `index` of `text` divided at every `separator`; empty past the last field.
Text ExtractField(TextView text, int index, char16_t separator);
// Appends `entry` unless an entry with exactly the same characters is there.
void AddUnique(TextList& list, const Text& entry);

// On POSIX hosts both "\" and "/" separate path components; paths are joined with the
// native one.
bool IsPathSeparator(char16_t c);
inline constexpr char16_t kPathSeparator = u'/';
// The position of the last separator of either kind, or TextView::npos.
size_t FindLastPathSeparator(TextView path);
// `path` with every separator the native one.
Text WithNativeSeparators(TextView path);
// Everything after the last separator (the whole path when there is none).
Text FileNameFromPath(TextView path);
// Creates every folder along `path` (separators from the second character on), ignoring each
// outcome, then `path` itself; returns whether that last creation succeeded.
bool CreateFolderPath(TextView path);
