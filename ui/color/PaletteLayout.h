#pragma once

#include <optional>

#include "platform/Geometry.h"

// Where the cells and the More Colors box of the palette popup lie, in client coordinates, and
// where the popup goes on the screen. Cell i (0 to 139) lies in row i / 14, column i % 14; the
// More Colors box under the grid counts as cell kMoreColorsBox.
class PaletteLayout {
 public:
  static constexpr int kColumns = 14;
  static constexpr int kRows = 10;
  static constexpr int kMoreColorsBox = -2;
  static constexpr int kNoCell = -1;

  // `edge` is the system's 3-D edge width; `moreText` the size of the More Colors caption in
  // the popup's font.
  PaletteLayout(int edge, SIZE moreText);

  int CellSize() const { return cellSize_; }
  int Edge() const { return edge_; }
  // The popup's client size: the grid with its edges, or the caption's width when wider, and
  // the More Colors box below.
  SIZE WindowSize() const { return size_; }
  const RECT& MoreBox() const { return moreBox_; }
  // The rectangle of a cell or of the More Colors box; none for other numbers.
  std::optional<RECT> CellRect(int cell) const;

  // The cell that a mouse at `point` highlights, or none when the move is to be ignored. The
  // popup holds the mouse, so the point may lie outside it; the grid is hit-tested with
  // truncating division, so up to a cell size left of or above the grid still hits it.
  std::optional<int> HitTest(POINT point) const;
  // The cell whose own rectangle holds `point` (where its tooltip shows), or none.
  std::optional<int> CellContaining(POINT point) const;

  // The popup's window rectangle for a top-left corner at `origin` under a picker
  // `pickerHeight` high, kept on `screen`: moved left to end at the screen's right edge, right
  // to start at its left edge, and above the picker when it would pass the bottom.
  RECT PlaceOnScreen(POINT origin, const RECT& screen, int pickerHeight) const;

 private:
  int cellSize_;
  int edge_;
  SIZE size_;
  RECT moreBox_;
};
