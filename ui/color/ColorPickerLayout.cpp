/*
 * Computes the sizes and rectangles of the colour field from system metrics and the client size,
 * and picks the swatch colour.
 */
#include "ui/color/ColorPickerLayout.h"

#include <algorithm>

namespace {

constexpr COLORREF kNoColor = 0xFF000000;

}  // namespace

// The arrow takes the largest candidate: edges of 2 and thumbs of 17 compare 10, 17, 10, 17 and
// give 17.
ColorPickerLayout::ColorPickerLayout(const Metrics& metrics)
    : m_Metrics(metrics),
      m_nArrowSide(std::max({5 * metrics.cxEdge, metrics.cxHThumb, 5 * metrics.cyEdge, metrics.cyVThumb})) {}

SIZE ColorPickerLayout::Size(SIZE current) const {
  return SIZE{std::max(current.cx, 2 * (m_nArrowSide + m_Metrics.cxEdge)), m_nArrowSide + 2 * m_Metrics.cyEdge};
}

// With that side of 17, a 100 by 21 client gives left 81, top 2, right 98, bottom 19.
RECT ColorPickerLayout::ArrowRect(SIZE client) const {
  return RECT{client.cx - m_nArrowSide - m_Metrics.cxEdge, m_Metrics.cyEdge, client.cx - m_Metrics.cxEdge,
              client.cy - m_Metrics.cyEdge};
}

RECT ColorPickerLayout::SwatchRect(SIZE client) const {
  return RECT{3, 3, client.cx - m_nArrowSide - 4, client.cy - 3};
}

RECT ColorPickerLayout::FocusRect(SIZE client) const {
  return RECT{4, 4, client.cx - m_nArrowSide - 4, client.cy - 3};
}

COLORREF SwatchColor(COLORREF value, bool enabled, COLORREF buttonFace) {
  return enabled && value != kNoColor ? value : buttonFace;
}
