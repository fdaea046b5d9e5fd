/*
 * Builds the CSS that places one box on a page, widest layout first, so that a narrower layout's
 * media query comes later and overrides what stands before it. ElementStyle asks an extension
 * element for its own rules and moves it through the layouts' rectangles as it goes, while
 * BoxStyle writes the rules for texts and pictures without an element. Both take the Desktop rule
 * from BoxRule, and both depend on the rectangles LayoutRects gives for the narrower layouts.
 */
#include "host/publish/ElementStyle.h"

#include <string>
#include <string_view>

#include "core/PavixExtension.h"

namespace {

Text Number(int32_t value) { return text::FromAscii(std::to_string(value)); }

// The box's place, written as the elements write their rules.
std::string BoxRule(const Text& boxId, const RECT& rect) {
  return text::ToUtf8(u"#" + boxId + u"\r\n{\r\n   left: " + Number(rect.left) + u"px;\r\n   top: " + Number(rect.top) +
                      u"px;\r\n   width: " + Number(rect.Width()) + u"px;\r\n   height: " + Number(rect.Height()) +
                      u"px;\r\n}\r\n");
}

// For the Tablet and Phone layouts, not Desktop, whose key of -1 is no width to query. The block
// is left open, so the caller appends the closing brace.
std::string LayoutQuery(Layout layout) {
  return "@media (max-width: " + std::to_string(BreakpointKey(layout)) + "px)\r\n{\r\n";
}

bool SameSize(const RECT& a, const RECT& b) { return a.Width() == b.Width() && a.Height() == b.Height(); }

}  // namespace

std::string BoxStyle(const Text& boxId, const LayoutRects& rects, const PhoneFlow& phone, bool fitsText) {
  std::string style = BoxRule(boxId, rects.desktop);
  if (const RECT tablet = rects.In(Layout::kTablet); tablet != rects.desktop)
    style += LayoutQuery(Layout::kTablet) + BoxRule(boxId, tablet) + "}\r\n";
  // The phone block is written even when the rectangles agree, since the column needs its order
  // and margin. The rectangle's top goes unused here: marginTop takes its place.
  const RECT rect = rects.In(Layout::kPhone);
  // Relative, at no offset: the column places it, whatever the wider layouts' rules say.
  style += LayoutQuery(Layout::kPhone) + "#" + text::ToUtf8(boxId) +
           "\r\n{\r\n   position: relative;\r\n   left: 0;\r\n   top: 0;\r\n   order: " + std::to_string(phone.order) +
           ";\r\n   margin: " + std::to_string(phone.marginTop) + "px 0 0 " + std::to_string(rect.left) +
           "px;\r\n   width: " + std::to_string(rect.Width()) +
           "px;\r\n   height: " + (fitsText ? std::string("auto") : std::to_string(rect.Height()) + "px") +
           ";\r\n}\r\n}\r\n";
  return style;
}

std::string PhoneColumnStyle(bool withTexts) {
  // A text's last paragraph ends its box, as its first begins it.
  return LayoutQuery(Layout::kPhone) + "main { display: flex; flex-direction: column; align-items: flex-start; }\r\n" +
         (withTexts ? ".spokewise-text > :last-child { margin-bottom: 0; }\r\n" : "") + "}\r\n";
}

std::string Utf8WithId(Text generated, const Text& id) {
  const std::string utf8 = text::ToUtf8(generated);
  // Frees the UTF-16 text before the second UTF-8 string is allocated.
  Text().swap(generated);
  constexpr std::string_view kPlaceholder = "$ID$";
  const std::string replacement = text::ToUtf8(id);
  size_t hits = 0;
  for (size_t hit = utf8.find(kPlaceholder); hit != std::string::npos;
       hit = utf8.find(kPlaceholder, hit + kPlaceholder.size()))
    ++hits;
  std::string replaced;
  // The exact final size, so the string never regrows: 100 bytes with two placeholders and a
  // 7-byte id need 100 - 8 + 14 = 106.
  replaced.reserve(utf8.size() - hits * kPlaceholder.size() + hits * replacement.size());
  size_t start = 0;
  for (size_t hit = utf8.find(kPlaceholder); hit != std::string::npos; hit = utf8.find(kPlaceholder, start)) {
    replaced.append(utf8, start, hit - start);
    replaced += replacement;
    start = hit + kPlaceholder.size();
  }
  replaced.append(utf8, start, std::string::npos);
  return replaced;
}

std::string ElementStyle(CPavixExtension& element, const Text& id, const Text& boxId, const LayoutRects& rects) {
  std::string style = BoxRule(boxId, rects.desktop);
  // This runs before any Move, so the element has to arrive at its Desktop rectangle.
  style += Utf8WithId(element.GetCSS(), id);
  style += Utf8WithId(element.GetBreakPointCSS(0, 0, BreakpointKey(Layout::kDesktop), 0), id);
  // Compared with the next wider layout, not with Desktop, because a phone matches the Tablet
  // query too. With widths 300, 200 and 300 the phone block must state 300 again, or the tablet's
  // 200 would hold there.
  RECT wider = rects.desktop;
  for (Layout layout : {Layout::kTablet, Layout::kPhone}) {
    const RECT rect = rects.In(layout);
    style += LayoutQuery(layout);
    if (rect != wider) style += BoxRule(boxId, rect);
    if (!SameSize(rect, wider)) {
      element.Move(&rect);
      style += Utf8WithId(element.GetCSS(), id);
    }
    style += Utf8WithId(element.GetBreakPointCSS(0, 0, BreakpointKey(layout), 0), id);
    style += "}\r\n";
    wider = rect;
  }
  element.Move(&rects.desktop);
  return style;
}
