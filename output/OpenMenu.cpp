#include "output/OpenMenu.h"

#include "output/Format.h"
#include "output/StylesheetBlocks.h"

namespace {

// The stylesheet's font size ("9.3", "16") as a number.
double PixelsOf(TextView written) {
  double whole = 0, fraction = 0, scale = 1;
  bool afterPoint = false;
  for (char16_t c : written) {
    if (c == u'.')
      afterPoint = true;
    else if (c >= u'0' && c <= u'9') {
      if (afterPoint)
        fraction += (c - u'0') * (scale /= 10);
      else
        whole = whole * 10 + (c - u'0');
    }
  }
  return whole + fraction;
}

}  // namespace

OpenMenu OpenMenuOf(const ElementData& element) {
  const int side = stylesheet::SquareSide(element.m_rect);
  const int border = element.m_nBorderWidth;
  // Closed, a button's border box starts at the offset; its circle's centre lies a border and
  // half the diameter further in. Open, it moves by the arc's offset.
  const double closedCentre = stylesheet::ClosedButtonOffset(element, side) + border + element.m_nButtonSize / 2.0;
  OpenMenu menu{side,
                element.m_nMainBorderWidth,
                element.m_clrMainBackground,
                element.m_clrMainBorder,
                element.m_clrIcon,
                element.m_strFontName,
                PixelsOf(PointsToPixels(element.m_nFontSize)),
                element.m_nFontStyle >= 2,
                element.m_nFontStyle == 1 || element.m_nFontStyle == 3,
                {}};
  const std::vector<stylesheet::OpenOffset> offsets = stylesheet::OpenOffsets(element);
  menu.buttons.reserve(static_cast<size_t>(element.m_MenuItems.GetSize()));
  for (int k = 0; k < element.m_MenuItems.GetSize(); ++k) {
    const stylesheet::OpenOffset offset = offsets[static_cast<size_t>(k)];
    menu.buttons.push_back({closedCentre + offset.x, closedCentre + offset.y, element.m_nButtonSize + 2 * border,
                            border, element.m_MenuItems[k].m_strText, element.m_clrText, element.m_clrBackground,
                            element.m_clrBorder});
  }
  return menu;
}
