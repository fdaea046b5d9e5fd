#include <algorithm>
#include <cmath>
#include <vector>

#include "output/StylesheetBlocks.h"

namespace stylesheet {

namespace {
// Half a degree and a whole degree in radians, and two thirds, as doubles.
constexpr double kMinusHalfDegree = -0.008726646259971648;
constexpr double kDegree = 0.017453292519943295;
constexpr double kTwoThirds = 0.6666666666666666;
}  // namespace

// The span from the start angle to the end angle (degrees, 0 straight up, clockwise) is cut
// into equal sectors, one per item; item k moves from the centre to the middle of sector k at
// two thirds of the radius. The arithmetic is double precision in a fixed order and each
// coordinate is truncated toward zero, so every published page places its buttons alike.
std::vector<OpenOffset> OpenOffsets(const ElementData& element) {
  const int sectors = std::max(element.m_MenuItems.GetSize(), 1);
  const double radius = element.m_nRadius;
  const double step = (static_cast<double>(element.m_nEndAngle) - element.m_nStartAngle) / sectors;
  const double halfStepBack = step * kMinusHalfDegree;
  std::vector<OpenOffset> offsets;
  offsets.reserve(static_cast<size_t>(sectors));
  double angle = static_cast<double>(element.m_nStartAngle) - 90;
  for (int k = 1; k <= sectors; ++k, angle += step) {
    const double theta = halfStepBack - angle * kDegree;
    offsets.push_back({static_cast<int>(std::cos(theta) * radius * kTwoThirds),
                       static_cast<int>(std::sin(theta) * radius * -kTwoThirds)});
  }
  return offsets;
}

void WriteOpenPlacements(CssWriter& css, const ElementData& element) {
  const Text prefix = OpenTransformPrefix(element.m_nAnimation);
  int k = 1;
  for (const auto [x, y] : OpenOffsets(element)) {
    css.Open(u"#$ID$ .button", k++, u".open");
    css.DeclareWithWebkit(u"transform", prefix, u"translate(", x, u"px, ", y, u"px)");
    css.Close();
    if (element.m_nAnimation == kFade) {
      css.Open(u"#$ID$ .button.open");
      css.Declare(u"opacity", u"1");
      css.Close();
    }
  }
}

}  // namespace stylesheet
