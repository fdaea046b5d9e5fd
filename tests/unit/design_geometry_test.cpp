/*
 * Checks the two steps of editing an element with the mouse: HitTest turns a point into a grip,
 * and Dragged turns a grip and a distance into a new frame. Both run on one frame, so the expected
 * numbers can be worked out from its edges.
 */
#include <gtest/gtest.h>

#include "host/editor/DesignGeometry.h"

namespace {

using design_geometry::Dragged;
using design_geometry::Grip;
using design_geometry::HitTest;

// 72 pixels each way. The right and bottom edges lie outside: 171 is the last column of the body
// and 136 the middle.
constexpr RECT kFrame{100, 100, 172, 172};
constexpr SIZE kMinimum{16, 16};

struct HitCase {
  POINT point;
  bool selected;
  Grip grip;
};

TEST(DesignGeometryTest, GripsOfTheSelectionComeBeforeTheBody) {
  const HitCase cases[] = {
      {{100, 100}, true, Grip::kTopLeft},
      {{136, 100}, true, Grip::kTop},
      {{171, 100}, true, Grip::kTopRight},
      {{171, 136}, true, Grip::kRight},
      {{171, 171}, true, Grip::kBottomRight},
      {{136, 171}, true, Grip::kBottom},
      {{100, 171}, true, Grip::kBottomLeft},
      {{100, 136}, true, Grip::kLeft},
      // Grips reach out of the frame by half their size.
      {{97, 97}, true, Grip::kTopLeft},
      {{96, 96}, true, Grip::kNone},
      {{136, 136}, true, Grip::kBody},
      // Without the selection there are no grips.
      {{100, 100}, false, Grip::kBody},
      {{97, 97}, false, Grip::kNone},
      {{172, 136}, false, Grip::kNone},
  };
  for (const HitCase& c : cases)
    EXPECT_EQ(HitTest(kFrame, c.point, c.selected), c.grip) << c.point.x << "," << c.point.y;
}

struct DragCase {
  Grip grip;
  int dx, dy;
  RECT after;
};

TEST(DesignGeometryTest, DragsMoveOrResizeWithinThePageAndTheMinimum) {
  // A move keeps the size, so the body dragged by -500 stops at 0,0 and still measures 72. A
  // resize stops at the minimum with the opposite edge fixed: the top left grip dragged by 500
  // ends at 172 - 16 = 156. Side grips ignore the other axis, as the 99 in two cases shows.
  const DragCase cases[] = {
      {Grip::kBody, 30, -20, {130, 80, 202, 152}},
      {Grip::kBody, -500, -500, {0, 0, 72, 72}},
      {Grip::kRight, 40, 99, {100, 100, 212, 172}},
      {Grip::kBottom, 99, 40, {100, 100, 172, 212}},
      {Grip::kBottomRight, -500, -500, {100, 100, 116, 116}},
      {Grip::kTopLeft, -20, -30, {80, 70, 172, 172}},
      {Grip::kTopLeft, 500, 500, {156, 156, 172, 172}},
      {Grip::kLeft, -500, 0, {0, 100, 172, 172}},
      {Grip::kTopRight, 10, 10, {100, 110, 182, 172}},
      {Grip::kBottomLeft, 10, 10, {110, 100, 172, 182}},
      {Grip::kNone, 10, 10, kFrame},
  };
  for (const DragCase& c : cases)
    EXPECT_EQ(Dragged(kFrame, c.grip, c.dx, c.dy, kMinimum), c.after)
        << static_cast<int>(c.grip) << " by " << c.dx << "," << c.dy;
}

}  // namespace
