/*
 * Derives the field's sizes from one number, the arrow's side, which all three rectangles take off
 * the right end along with their own margins.
 */
#include "ui/color/ColorPickerLayout.h"

#include <algorithm>

namespace {

constexpr COLORREF kNoColor = 0xFF000000;

}  // namespace

ColorPickerLayout::ColorPickerLayout(const Metrics& metrics)
    : metrics_(metrics),
      arrowSide_(std::max({5 * metrics.cxEdge, metrics.cxHThumb, 5 * metrics.cyEdge, metrics.cyVThumb})) {}

// With edges of 2 and thumbs of 17 the side is max(10, 17, 10, 17) = 17, so the field is at least
// 38 wide and exactly 21 high.
SIZE ColorPickerLayout::Size(SIZE current) const {
  return SIZE{std::max(current.cx, 2 * (arrowSide_ + metrics_.cxEdge)), arrowSide_ + 2 * metrics_.cyEdge};
}

RECT ColorPickerLayout::ArrowRect(SIZE client) const {
  return RECT{client.cx - arrowSide_ - metrics_.cxEdge, metrics_.cyEdge, client.cx - metrics_.cxEdge,
              client.cy - metrics_.cyEdge};
}

RECT ColorPickerLayout::SwatchRect(SIZE client) const { return RECT{3, 3, client.cx - arrowSide_ - 4, client.cy - 3}; }

RECT ColorPickerLayout::FocusRect(SIZE client) const { return RECT{4, 4, client.cx - arrowSide_ - 4, client.cy - 3}; }

COLORREF SwatchColor(COLORREF value, bool enabled, COLORREF buttonFace) {
  return enabled && value != kNoColor ? value : buttonFace;
}
