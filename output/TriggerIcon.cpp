#include "output/Format.h"
#include "output/StylesheetBlocks.h"

namespace stylesheet {

// The icon element is the middle bar; its ::before and ::after are the outer bars, each a
// fifth of the icon size thick (single precision, as the sizes are written with two decimals).
// Closed, the three bars lie one bar's thickness apart; open, the middle one vanishes and the
// outer two cross over its place.
void WriteTriggerIcon(CssWriter& css, const ElementData& element, int size) {
  const float thickness = element.m_nIconSize * 0.2f;
  const float doubleThickness = thickness + thickness;
  const Text thicknessText = FloatToString(thickness, 2);
  const Text doubleThicknessText = FloatToString(doubleThickness, 2);
  const int width = element.m_nIconSize;
  const Text color = ColorToHex(element.m_clrIcon);

  css.Open(u"#$ID$ .menu-icon, #$ID$ .menu-icon::before, #$ID$ .menu-icon::after");
  css.DeclareWithWebkit(u"transition", u"all ", element.m_nDuration, u"ms linear");
  css.Close();

  css.Open(u"#$ID$ .menu-icon");
  css.Declare(u"background-color", color);
  css.Declare(u"width", width, u"px");
  css.Declare(u"height", thicknessText, u"px");
  css.Declare(u"margin-left", (size - element.m_nIconSize) / 2, u"px");
  css.Declare(u"margin-top", static_cast<int>((size - thickness) * 0.5), u"px");
  css.Close();

  css.Open(u"#$ID$ .menu-icon::before, #$ID$ .menu-icon::after ");
  css.Declare(u"background-color", color);
  css.Declare(u"content", u"\"\"");
  css.Declare(u"display", u"block");
  css.Declare(u"height", thicknessText, u"px");
  css.Declare(u"width", width, u"px");
  css.Close();

  css.Open(u"#$ID$ .menu-icon::before ");
  css.DeclareWithWebkitAndMs(u"transform", u"translateY(-", doubleThicknessText, u"px)");
  css.Close();

  css.Open(u"#$ID$ .menu-icon::after ");
  css.DeclareWithWebkitAndMs(u"transform", u"translateY(", thicknessText, u"px)");
  css.Close();

  css.Open(u"#$ID$ .menu-icon.open ");
  css.Declare(u"background", u"transparent");
  css.Close();

  css.Open(u"#$ID$ .menu-icon.open::before ");
  css.DeclareWithWebkitAndMs(u"transform", u"translateY(0px) rotate(-45deg)");
  css.Close();

  css.Open(u"#$ID$ .menu-icon.open::after ");
  css.DeclareWithWebkitAndMs(u"transform", u"translateY(-", thicknessText, u"px) translateX(0px) rotate(45deg)");
  css.Close();
}

}  // namespace stylesheet
