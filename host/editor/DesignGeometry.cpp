/*
 * Plain arithmetic on rectangles, without state: HitTest turns a point into a Grip, and Dragged
 * turns that Grip and the distance from the drag's start into a new rectangle. Both rely on a
 * RECT's right and bottom lying just outside it.
 */
#include "host/editor/DesignGeometry.h"

#include <algorithm>

namespace design_geometry {

namespace {

bool Contains(const RECT& rect, POINT point) {
  return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

bool MovesLeft(Grip grip) { return grip == Grip::kTopLeft || grip == Grip::kLeft || grip == Grip::kBottomLeft; }
bool MovesRight(Grip grip) { return grip == Grip::kTopRight || grip == Grip::kRight || grip == Grip::kBottomRight; }
bool MovesTop(Grip grip) { return grip == Grip::kTopLeft || grip == Grip::kTop || grip == Grip::kTopRight; }
bool MovesBottom(Grip grip) { return grip == Grip::kBottomLeft || grip == Grip::kBottom || grip == Grip::kBottomRight; }

}  // namespace

std::array<RECT, 8> GripRects(const RECT& frame) {
  // The last pixel inside is right - 1, so a frame from 10 to 110 gets grips centred on 10, 60 and
  // 109; the first one spans 7 to 14.
  const int32_t xs[] = {frame.left, (frame.left + frame.right) / 2, frame.right - 1};
  const int32_t ys[] = {frame.top, (frame.top + frame.bottom) / 2, frame.bottom - 1};
  // Clockwise from the top left corner, as Grip lists them.
  const int places[8][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
  std::array<RECT, 8> grips;
  for (int i = 0; i < 8; ++i) {
    const int32_t x = xs[places[i][0]] - kGripSize / 2;
    const int32_t y = ys[places[i][1]] - kGripSize / 2;
    grips[i] = RECT{x, y, x + kGripSize, y + kGripSize};
  }
  return grips;
}

Grip HitTest(const RECT& frame, POINT point, bool selected) {
  if (selected) {
    const auto grips = GripRects(frame);
    // On a small frame the squares overlap, and the first in Grip's order wins. The cast needs the
    // eight grips to stay consecutive in the enum.
    for (int i = 0; i < 8; ++i)
      if (Contains(grips[i], point)) return static_cast<Grip>(static_cast<int>(Grip::kTopLeft) + i);
  }
  return Contains(frame, point) ? Grip::kBody : Grip::kNone;
}

RECT Dragged(const RECT& start, Grip grip, int dx, int dy, SIZE minimum) {
  RECT rect = start;
  if (grip == Grip::kBody) {
    // The distance is cut, not the edge, so the size stays: with left at 5, a dx of -20 becomes
    // -5.
    dx = std::max(dx, -start.left);
    dy = std::max(dy, -start.top);
    return RECT{start.left + dx, start.top + dy, start.right + dx, start.bottom + dy};
  }
  // With right at 100 and a minimum of 24, left stays within 0 to 76. The inner max keeps the
  // upper bound from falling below 0, which std::clamp does not allow.
  if (MovesLeft(grip)) rect.left = std::clamp(start.left + dx, 0, std::max(0, start.right - minimum.cx));
  if (MovesRight(grip)) rect.right = std::max(start.right + dx, start.left + minimum.cx);
  if (MovesTop(grip)) rect.top = std::clamp(start.top + dy, 0, std::max(0, start.bottom - minimum.cy));
  if (MovesBottom(grip)) rect.bottom = std::max(start.bottom + dy, start.top + minimum.cy);
  return rect;
}

RECT BookmarkMarker(POINT at) {
  constexpr int kMarkerWidth = 14;
  constexpr int kMarkerHeight = 18;
  return RECT{at.x, at.y, at.x + kMarkerWidth, at.y + kMarkerHeight};
}

}  // namespace design_geometry
