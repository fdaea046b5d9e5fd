/*
 * Turns cell numbers into rectangles and mouse points back into cell numbers, for a grid with a
 * caption box under it. The constructor fixes all sizes once and the queries only read them. The
 * two point lookups differ at the margins: HitTest tolerates points slightly left of or above the
 * grid, CellContaining does not.
 */
#include "ui/color/PaletteLayout.h"

#include <algorithm>

namespace {

constexpr int kPreferredCellSize = 18;
// A cell keeps at least this much swatch inside its edges.
constexpr int kMinimumSwatch = 5;

bool Contains(const RECT& rect, POINT point) {
  return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

}  // namespace

PaletteLayout::PaletteLayout(int edge, SIZE moreText) : cellSize_(kPreferredCellSize), edge_(edge) {
  // An edge of 2 leaves 18 - 4 - 2 = 12, so the cell stays 18; an edge of 6 leaves only 4, so it
  // grows to 19, which leaves exactly 5.
  if (cellSize_ - 2 * edge_ - 2 < kMinimumSwatch) cellSize_ = 2 * edge_ + 7;
  const int boxWidth = moreText.cx + 2 * edge_;
  const int boxHeight = moreText.cy + 4 * edge_ + 2;
  const int width = std::max(kColumns * cellSize_ + 2 * edge_, boxWidth);
  const int gridHeight = kRows * cellSize_ + 2 * edge_;
  moreBox_ = RECT{edge_, gridHeight, width - edge_, gridHeight + edge_ + boxHeight};
  size_ = SIZE{width, gridHeight + 2 * edge_ + edge_ + boxHeight};
}

std::optional<RECT> PaletteLayout::CellRect(int cell) const {
  // The box's number is negative, so it has to be caught before the range check.
  if (cell == kMoreColorsBox) return moreBox_;
  if (cell < 0 || cell >= kColumns * kRows) return std::nullopt;
  const int left = (cell % kColumns) * cellSize_ + edge_;
  const int top = (cell / kColumns) * cellSize_ + edge_;
  return RECT{left, top, left + cellSize_, top + cellSize_};
}

std::optional<int> PaletteLayout::HitTest(POINT point) const {
  const POINT inner{point.x - edge_, point.y - edge_};
  if (Contains(moreBox_, inner)) return kMoreColorsBox;
  // At cell size 18 an inner x of -17 still gives column 0, while -18 gives -1 and no cell.
  const int column = inner.x / cellSize_;
  const int row = inner.y / cellSize_;
  if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return std::nullopt;
  return row * kColumns + column;
}

std::optional<int> PaletteLayout::CellContaining(POINT point) const {
  // Division would truncate -1 / 18 to 0 and report the first column or row, so points in the
  // margin are turned away first.
  if (point.x < edge_ || point.y < edge_) return std::nullopt;
  const int column = (point.x - edge_) / cellSize_;
  const int row = (point.y - edge_) / cellSize_;
  if (row >= kRows || column >= kColumns) return std::nullopt;
  return row * kColumns + column;
}

RECT PaletteLayout::PlaceOnScreen(POINT origin, const RECT& screen, int pickerHeight) const {
  RECT bounds{origin.x, origin.y, origin.x + size_.cx, origin.y + size_.cy};
  const auto shift = [&bounds](int dx, int dy) {
    bounds = RECT{bounds.left + dx, bounds.top + dy, bounds.right + dx, bounds.bottom + dy};
  };
  if (bounds.right > screen.right) shift(screen.right - bounds.right, 0);
  if (bounds.left < screen.left) shift(screen.left - bounds.left, 0);
  // Rising by both heights puts the popup's bottom on the picker's top: a popup 213 high at 1000,
  // under a picker 21 high, moves to 766 and ends at 979.
  if (bounds.bottom > screen.bottom) shift(0, -(bounds.Height() + pickerHeight));
  return bounds;
}
