#include "preview/Draw.h"

#include <algorithm>
#include <cstdint>

namespace {

// A record can hold any icon size and the host can hand over any rectangle: the geometry is
// worked out in 64 bits and clamped to device coordinates, so extreme values clip instead of
// overflowing.
int32_t ToDevice(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

RECT DeviceRect(int64_t left, int64_t top, int64_t right, int64_t bottom) {
  return {ToDevice(left), ToDevice(top), ToDevice(right), ToDevice(bottom)};
}

}  // namespace

// The closed trigger as the design view shows it: the round button in the main colours with
// the three-bar icon. The sub-buttons are not drawn.
void DrawElement(const ElementData& element, HDC dc, const RECT* rect) {
  if (!dc || !rect) return;
  const int64_t left = rect->left;
  const int64_t top = rect->top;
  const int64_t side = std::min(rect->right - left, rect->bottom - top);

  // A pen of width 0 still draws one pixel; in the fill's colour it does not show.
  const DeviceContext::Pen pen{element.m_nMainBorderWidth,
                               element.m_nMainBorderWidth == 0 ? element.m_clrMainBackground : element.m_clrMainBorder};
  const DeviceContext::Pen oldPen = dc->SelectPen(pen);
  const DeviceContext::Brush oldBrush = dc->SelectBrush({element.m_clrMainBackground});
  dc->Ellipse(DeviceRect(left, top, left + side, top + side));
  dc->SelectPen(oldPen);
  dc->SelectBrush(oldBrush);

  // One fifth of the icon size, worked out in single precision and truncated.
  const int64_t iconSize = element.m_nIconSize;
  const auto barHeight = static_cast<int64_t>(static_cast<float>(element.m_nIconSize) * 0.2f);
  const int64_t offset = (side - iconSize) / 2;
  for (int64_t barTop = top + offset, bar = 0; bar < 3; ++bar, barTop += 2 * barHeight)
    dc->FillSolidRect(DeviceRect(left + offset, barTop, left + offset + iconSize, barTop + barHeight),
                      element.m_clrIcon);
}
