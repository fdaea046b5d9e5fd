#include <algorithm>

#include "core/PavixExtension.h"

// The closed trigger as the design view shows it: the round button in the main colours with
// the three-bar icon. The sub-buttons are not drawn.
void CPavixExtension::Draw(HDC dc, const RECT* rect) {
  if (!dc || !rect) return;
  const int side = std::min(rect->Width(), rect->Height());
  const RECT square{rect->left, rect->top, rect->left + side, rect->top + side};

  // A pen of width 0 still draws one pixel; in the fill's colour it does not show.
  const DeviceContext::Pen pen{m_nMainBorderWidth, m_nMainBorderWidth == 0 ? m_clrMainBackground : m_clrMainBorder};
  const DeviceContext::Pen oldPen = dc->SelectPen(pen);
  const DeviceContext::Brush oldBrush = dc->SelectBrush({m_clrMainBackground});
  dc->Ellipse(square);
  dc->SelectPen(oldPen);
  dc->SelectBrush(oldBrush);

  const int iconSize = m_nIconSize;
  const int barHeight = static_cast<int>(static_cast<float>(iconSize) * 0.2f);
  const int offset = (side - iconSize) / 2;
  RECT bar{rect->left + offset, rect->top + offset, rect->left + offset + iconSize, rect->top + offset + barHeight};
  for (int i = 0; i < 3; ++i) {
    dc->FillSolidRect(bar, m_clrIcon);
    bar.top += 2 * barHeight;
    bar.bottom += 2 * barHeight;
  }
}
