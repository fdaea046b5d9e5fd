#pragma once

#include "element/ElementData.h"
#include "platform/Text.h"

// The element's stylesheet.

// Every rule block of the element, in its fixed order.
Text MenuCss(const ElementData& element);
// The item buttons' font size in one layout: the size recorded for breakpoint `key`, or the
// current one when none (or 0) is recorded.
Text BreakpointCss(const ElementData& element, int key);
// The CSS timing function of the element's easing; empty for an easing out of range.
Text Easing(const ElementData& element);
