#include "host/publish/ElementStyle.h"

#include <string>

#include "core/PavixExtension.h"

namespace {

Text Number(int32_t value) { return text::FromAscii(std::to_string(value)); }

Text WithId(Text generated, const Text& id) {
  text::ReplaceAll(generated, u"$ID$", id);
  return generated;
}

// The box's place, written as the elements write their rules.
Text BoxRule(const Text& boxId, const RECT& rect) {
  return u"#" + boxId + u"\r\n{\r\n   left: " + Number(rect.left) + u"px;\r\n   top: " + Number(rect.top) +
         u"px;\r\n   width: " + Number(rect.Width()) + u"px;\r\n   height: " + Number(rect.Height()) + u"px;\r\n}\r\n";
}

bool SameSize(const RECT& a, const RECT& b) { return a.Width() == b.Width() && a.Height() == b.Height(); }

}  // namespace

Text BoxStyle(const Text& boxId, const LayoutRects& rects) {
  Text style = BoxRule(boxId, rects.desktop);
  RECT wider = rects.desktop;
  for (Layout layout : {Layout::kTablet, Layout::kPhone}) {
    const RECT rect = rects.In(layout);
    if (rect != wider)
      style += u"@media (max-width: " + Number(BreakpointKey(layout)) + u"px)\r\n{\r\n" + BoxRule(boxId, rect) + u"}\r\n";
    wider = rect;
  }
  return style;
}

Text ElementStyle(CPavixExtension& element, const Text& id, const Text& boxId, const LayoutRects& rects) {
  Text style = BoxRule(boxId, rects.desktop) + WithId(element.GetCSS(), id) +
               WithId(element.GetBreakPointCSS(0, 0, BreakpointKey(Layout::kDesktop), 0), id);
  RECT wider = rects.desktop;
  for (Layout layout : {Layout::kTablet, Layout::kPhone}) {
    const RECT rect = rects.In(layout);
    style += u"@media (max-width: " + Number(BreakpointKey(layout)) + u"px)\r\n{\r\n";
    if (rect != wider) style += BoxRule(boxId, rect);
    if (!SameSize(rect, wider)) {
      element.Move(&rect);
      style += WithId(element.GetCSS(), id);
    }
    style += WithId(element.GetBreakPointCSS(0, 0, BreakpointKey(layout), 0), id) + u"}\r\n";
    wider = rect;
  }
  element.Move(&rects.desktop);
  return style;
}
