#pragma once

#include <cstdint>

#include "platform/Text.h"

// The exact text forms the published page uses for setting values. None reports an error: each
// gives a result for every input.

// "#RRGGBB" from 0x00BBGGRR; bits 24 to 31 are ignored.
Text ColorToHex(uint32_t color);
// Fixed-point with `decimals` places, then trailing zeros (and a bare point) dropped from the
// fraction; the integer part is kept whole, so -0.001 gives -0.
Text FloatToString(float value, int decimals);
// The pixel size of a font size in points, by the size list's table.
Text PointsToPixels(int points);
