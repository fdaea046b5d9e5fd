#pragma once

#include <array>

#include "platform/Geometry.h"

// Where the design view's mouse acts on an element, and what a drag makes of its rectangle. A
// selected element shows eight grips on its frame: dragging one moves those edges, dragging the
// element elsewhere moves it whole.
namespace design_geometry {

enum class Grip { kNone, kBody, kTopLeft, kTop, kTopRight, kRight, kBottomRight, kBottom, kBottomLeft, kLeft };

// The side of a grip's square, in pixels.
inline constexpr int kGripSize = 7;

// The grips' squares, centred on the frame's corners and edge middles, in the order of Grip
// from kTopLeft.
std::array<RECT, 8> GripRects(const RECT& frame);

// What `point` is on: a grip of a selected element's frame (grips lie partly outside the frame,
// so they come first), else its body, else nothing.
Grip HitTest(const RECT& frame, POINT point, bool selected);

// The marker of a bookmark placed at `at` (its top left), which the view draws and the mouse drags.
RECT BookmarkMarker(POINT at);

// `start` dragged by (dx, dy) at `grip`. Moving keeps the element on the page (its left and top
// at 0 or more); resizing keeps the opposite edges where they were and the size at least
// `minimum`, and keeps the moved edges on the page.
RECT Dragged(const RECT& start, Grip grip, int dx, int dy, SIZE minimum);

}  // namespace design_geometry
