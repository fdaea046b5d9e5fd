#include "output/CssWriter.h"
#include "output/Format.h"
#include "output/Stylesheet.h"
#include "platform/TextFormat.h"

// The item buttons' font size in one layout: the size recorded for that breakpoint, or the
// current one when none (or 0) is recorded. The host decides where the rule goes.
Text BreakpointCss(const ElementData& element, int key) {
  int points = 0;
  if (const Text* value = element.m_BreakpointData.Find(IntToString(key)))
    points = text::ParseLeadingInt(ExtractField(*value, 0, u'|'));
  if (points == 0) points = element.m_nFontSize;
  CssWriter css;
  css.Open(u"#$ID$ .button");
  css.Declare(u"font-size", PointsToPixels(points), u"px");
  css.Close();
  return css.Take();
}
