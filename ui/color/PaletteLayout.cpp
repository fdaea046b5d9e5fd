/*
 * Works out the sizes of the palette popup once, from the edge width and the caption size, and
 * derives cell rectangles, hit tests and the popup's place on the screen from them. The
 * constructor settles the cell size first, because the grid, the box under it and the window size
 * build on it.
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

PaletteLayout::PaletteLayout(int edge, SIZE moreText) : m_nCellSize(kPreferredCellSize), m_nEdge(edge) {
  // An edge of 2 leaves 18 - 4 - 2 = 12 and keeps 18; an edge of 6 leaves only 4, so the cell
  // grows to 19, which leaves exactly 5.
  if (m_nCellSize - 2 * m_nEdge - 2 < kMinimumSwatch) m_nCellSize = 2 * m_nEdge + 7;
  const int boxWidth = moreText.cx + 2 * m_nEdge;
  const int boxHeight = moreText.cy + 4 * m_nEdge + 2;
  const int width = std::max(kColumns * m_nCellSize + 2 * m_nEdge, boxWidth);
  const int gridHeight = kRows * m_nCellSize + 2 * m_nEdge;
  m_rcMoreBox = RECT{m_nEdge, gridHeight, width - m_nEdge, gridHeight + m_nEdge + boxHeight};
  m_Size = SIZE{width, gridHeight + 2 * m_nEdge + m_nEdge + boxHeight};
}

std::optional<RECT> PaletteLayout::CellRect(int cell) const {
  if (cell == kMoreColorsBox) return m_rcMoreBox;
  if (cell < 0 || cell >= kColumns * kRows) return std::nullopt;
  const int left = (cell % kColumns) * m_nCellSize + m_nEdge;
  const int top = (cell / kColumns) * m_nCellSize + m_nEdge;
  return RECT{left, top, left + m_nCellSize, top + m_nCellSize};
}

std::optional<int> PaletteLayout::HitTest(POINT point) const {
  const POINT inner{point.x - m_nEdge, point.y - m_nEdge};
  if (Contains(m_rcMoreBox, inner)) return kMoreColorsBox;
  const int column = inner.x / m_nCellSize;
  const int row = inner.y / m_nCellSize;
  if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return std::nullopt;
  return row * kColumns + column;
}

std::optional<int> PaletteLayout::CellContaining(POINT point) const {
  // Tested before dividing, since a small negative offset would truncate to column or row 0.
  if (point.x < m_nEdge || point.y < m_nEdge) return std::nullopt;
  const int column = (point.x - m_nEdge) / m_nCellSize;
  const int row = (point.y - m_nEdge) / m_nCellSize;
  if (row >= kRows || column >= kColumns) return std::nullopt;
  return row * kColumns + column;
}

RECT PaletteLayout::PlaceOnScreen(POINT origin, const RECT& screen, int pickerHeight) const {
  RECT bounds{origin.x, origin.y, origin.x + m_Size.cx, origin.y + m_Size.cy};
  const auto shift = [&bounds](int dx, int dy) {
    bounds = RECT{bounds.left + dx, bounds.top + dy, bounds.right + dx, bounds.bottom + dy};
  };
  // The left edge is tested after the right, so a popup wider than the screen starts at the
  // screen's left edge.
  if (bounds.right > screen.right) shift(screen.right - bounds.right, 0);
  if (bounds.left < screen.left) shift(screen.left - bounds.left, 0);
  // With the origin at 700, a popup 210 high and a picker 20 high, the bottom moves from 910 to
  // 680, the picker's top.
  if (bounds.bottom > screen.bottom) shift(0, -(bounds.Height() + pickerHeight));
  return bounds;
}
