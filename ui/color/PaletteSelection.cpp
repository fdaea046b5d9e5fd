/*
 * Keeps the popup's highlight apart from the colour it will report. The marked cell is looked up
 * once from the starting colour; ArrowTarget only computes a destination, and Highlight is what
 * moves there.
 */
#include "ui/color/PaletteSelection.h"

#include "ui/color/NamedColorTable.h"
#include "ui/color/PaletteLayout.h"

namespace {

constexpr int kLastCell = kNamedColorCount - 1;
constexpr int kColumns = PaletteLayout::kColumns;

}  // namespace

PaletteSelection::PaletteSelection(COLORREF start)
    : m_nHot(PaletteLayout::kNoCell), m_nMarked(MarkedCellFor(start)), m_crStart(start), m_crResult(start) {}

int PaletteSelection::MarkedCellFor(COLORREF color) {
  for (int cell = 0; cell < kNamedColorCount; ++cell)
    if (NamedColorTable[cell].color == color) return cell;
  return PaletteLayout::kMoreColorsBox;
}

COLORREF PaletteSelection::Highlight(int cell) {
  m_nHot = cell;
  if (cell == PaletteLayout::kMoreColorsBox) return m_crStart;
  // The cell must be 0 to 139 here; kNoCell would index outside the table.
  m_crResult = NamedColorTable[cell].color;
  return m_crResult;
}

int PaletteSelection::ArrowTarget(Arrow arrow) const {
  constexpr int box = PaletteLayout::kMoreColorsBox;
  if (m_nHot == PaletteLayout::kNoCell) return box;
  const bool forward = arrow == Arrow::Down || arrow == Arrow::Right;
  if (m_nHot == box) return forward ? 0 : kLastCell;
  int target = m_nHot;
  switch (arrow) {
    case Arrow::Down: target += kColumns; break;
    case Arrow::Up: target -= kColumns; break;
    case Arrow::Right: target += 1; break;
    case Arrow::Left: target -= 1; break;
  }
  // Down from 130 gives 144 and Left from 0 gives -1; both go to the box.
  return target < 0 || target > kLastCell ? box : target;
}
