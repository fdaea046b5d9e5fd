#pragma once

#include "platform/DeviceContext.h"

// What the palette popup has highlighted and what it will report. The highlighted cell (`Hot`)
// moves with the mouse and the arrow keys; the marked cell holds the starting colour for the
// whole life of the popup (the More Colors box when no cell does).
class PaletteSelection {
 public:
  enum class Arrow { Down, Up, Right, Left };

  explicit PaletteSelection(COLORREF start);

  // The first cell whose colour is `color`, or the More Colors box when there is none.
  static int MarkedCellFor(COLORREF color);

  int Hot() const { return m_nHot; }
  int Marked() const { return m_nMarked; }
  COLORREF Start() const { return m_crStart; }
  COLORREF Result() const { return m_crResult; }

  // Highlights `cell` and returns the colour to report for it: the cell's colour, which
  // acceptance will report, or for the More Colors box the starting colour, leaving the colour
  // acceptance reports as it was.
  COLORREF Highlight(int cell);
  // The cell an arrow key moves the highlight to. The keys walk the cells in reading order
  // (Left and Right) or by columns (Up and Down), and pass through the More Colors box where
  // they leave the grid; the first key after opening goes to the box.
  int ArrowTarget(Arrow arrow) const;

  // Acceptance of a colour from the system colour dialog.
  void AcceptColor(COLORREF color) { m_crResult = color; }
  // Cancellation reports the starting colour.
  void Cancel() { m_crResult = m_crStart; }

 private:
  int m_nHot;
  const int m_nMarked;
  const COLORREF m_crStart;
  COLORREF m_crResult;
};
