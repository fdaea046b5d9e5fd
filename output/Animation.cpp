#include <iterator>

#include "output/Stylesheet.h"
#include "output/StylesheetBlocks.h"

namespace stylesheet {

void DeclareClosedButtons(CssWriter& css, int animation) {
  if (animation == kFade) css.Declare(u"opacity", u"0");
  if (animation == kScale) css.DeclareWithWebkit(u"transform", u"scale(0) translate(0, 0)");
}

Text OpenTransformPrefix(int animation) {
  if (animation == kRotate) return u"rotate(360deg) ";
  if (animation == kScale) return u"scale(1) ";
  return {};
}

// The transitions carry the buttons between the centre and the arc, both ways. Only slide
// staggers them, 200 ms apart; fade fades linearly and moves with the easing. Without an
// animation each block stays empty.
void WriteTransitions(CssWriter& css, const ElementData& element) {
  const int duration = element.m_nDuration;
  const Text easing = Easing(element);
  for (int k = 1; k <= element.m_MenuItems.GetSize(); ++k) {
    css.Open(u"#$ID$ .button", k);
    if (element.m_nAnimation == kSlide)
      css.DeclareWithWebkit(u"transition", u"all ", duration, u"ms ", easing, u" ", 200 * (k - 1), u"ms");
    else if (element.m_nAnimation == kFade)
      css.DeclareWithWebkit(u"transition", u"opacity ", duration, u"ms linear, transform ", duration, u"ms ", easing);
    else if (element.m_nAnimation == kRotate || element.m_nAnimation == kScale)
      css.DeclareWithWebkit(u"transition", u"all ", duration, u"ms ", easing);
    css.Close();
  }
}

}  // namespace stylesheet

Text Easing(const ElementData& element) {
  static constexpr const char16_t* kEasings[] = {
      u"linear", u"ease", u"ease-in", u"ease-out", u"ease-in-out", u"cubic-bezier(0.680, -0.550, 0.265, 1.550)",
  };
  if (element.m_nEasing < 0 || element.m_nEasing >= static_cast<int>(std::size(kEasings))) return {};
  return kEasings[element.m_nEasing];
}
