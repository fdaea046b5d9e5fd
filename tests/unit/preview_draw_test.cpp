/*
 * Runs the element's Draw against a device context that paints nothing and writes each drawing
 * call down as text, then compares the list with the one a case expects. The context keeps the
 * selected pen and brush itself, so an ellipse is recorded with the colours in force at that
 * moment, and the test can check afterwards that the first pen and brush are back. The table
 * covers geometry, rounding and the ends of the integer range. Separate tests check which setting
 * each colour comes from, and that drawing leaves the element's serialized bytes as they were.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/PavixExtension.h"
#include "output/Format.h"
#include "support/CaseName.h"

namespace {

// COLORREF holds red in its lowest byte, while the text puts red first: 0x0000FF reads #FF0000 and
// 0x112233 reads #332211.
std::string Hex(COLORREF color) { return text::ToUtf8(ColorToHex(color)); }

std::string Corners(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

// Writes down every drawing call with what was selected at the time.
class RecordingDeviceContext : public DeviceContext {
 public:
  // Hands back the pen selected until now, as the caller needs it to select it again when the
  // drawing is done.
  Pen SelectPen(const Pen& pen) override { return std::exchange(pen_, pen); }
  Brush SelectBrush(const Brush& brush) override { return std::exchange(brush_, brush); }
  // Records the pen and brush as they are at the call, so a colour selected too late shows up as a
  // wrong line.
  void Ellipse(const RECT& bounds) override {
    calls.push_back("ellipse " + Corners(bounds) + " pen " + std::to_string(pen_.width) + " " + Hex(pen_.color) +
                    " brush " + Hex(brush_.color));
  }
  // The colour comes with the call, so the selected pen and brush play no part and are left out of
  // the line.
  void FillSolidRect(const RECT& area, COLORREF color) override {
    calls.push_back("fill " + Corners(area) + " " + Hex(color));
  }

  // Selected before the drawing, to be selected again after it.
  static constexpr Pen kFirstPen{7, 0x123456};
  // No case draws with these colours or with a pen 7 wide, so a selection that is not put back
  // cannot pass for the first one.
  static constexpr Brush kFirstBrush{0x654321};
  Pen pen_ = kFirstPen;
  Brush brush_ = kFirstBrush;
  std::vector<std::string> calls;
};

// The expected numbers follow from the shorter side. For 100 by 80 the circle is 80 wide and
// starts at the rectangle's top left corner; an icon of 32 starts at (80 - 32) / 2 = 24. A bar is
// a fifth of the icon high, 6.4 cut to 6, and the bars begin two heights apart, at 24, 36 and 48.
// An icon of 81 gives -1 / 2, which is cut to 0 and not lowered to -1.
struct DrawCase {
  const char* name;
  RECT rect;
  int iconSize;
  int borderWidth;
  std::vector<std::string> calls;
};

// The default main colours: background and border 0x424242, icon white, border colour red where
// the case sets a border.
const DrawCase kDrawCases[] = {
    {"DefaultElement100x80",
     {0, 0, 100, 80},
     32,
     0,
     {"ellipse 0,0,80,80 pen 0 #424242 brush #424242", "fill 24,24,56,30 #FFFFFF", "fill 24,36,56,42 #FFFFFF",
      "fill 24,48,56,54 #FFFFFF"}},
    {"ElementAwayFromTheOrigin",
     {10, 20, 110, 100},
     32,
     0,
     {"ellipse 10,20,90,100 pen 0 #424242 brush #424242", "fill 34,44,66,50 #FFFFFF", "fill 34,56,66,62 #FFFFFF",
      "fill 34,68,66,74 #FFFFFF"}},
    {"TallElementUsesTheWidth",
     {0, 0, 50, 120},
     32,
     0,
     {"ellipse 0,0,50,50 pen 0 #424242 brush #424242", "fill 9,9,41,15 #FFFFFF", "fill 9,21,41,27 #FFFFFF",
      "fill 9,33,41,39 #FFFFFF"}},
    {"Square72",
     {0, 0, 72, 72},
     32,
     0,
     {"ellipse 0,0,72,72 pen 0 #424242 brush #424242", "fill 20,20,52,26 #FFFFFF", "fill 20,32,52,38 #FFFFFF",
      "fill 20,44,52,50 #FFFFFF"}},
    {"BorderTakesTheBorderColour",
     {0, 0, 72, 72},
     32,
     3,
     {"ellipse 0,0,72,72 pen 3 #FF0000 brush #424242", "fill 20,20,52,26 #FFFFFF", "fill 20,32,52,38 #FFFFFF",
      "fill 20,44,52,50 #FFFFFF"}},
    {"IconSize5GivesOnePixelBars",
     {0, 0, 100, 80},
     5,
     0,
     {"ellipse 0,0,80,80 pen 0 #424242 brush #424242", "fill 37,37,42,38 #FFFFFF", "fill 37,39,42,40 #FFFFFF",
      "fill 37,41,42,42 #FFFFFF"}},
    {"IconSize4GivesEmptyBars",
     {0, 0, 100, 80},
     4,
     0,
     {"ellipse 0,0,80,80 pen 0 #424242 brush #424242", "fill 38,38,42,38 #FFFFFF", "fill 38,38,42,38 #FFFFFF",
      "fill 38,38,42,38 #FFFFFF"}},
    {"OffsetIsTruncatedTowardZero",
     {0, 0, 100, 80},
     81,
     0,
     {"ellipse 0,0,80,80 pen 0 #424242 brush #424242", "fill 0,0,81,16 #FFFFFF", "fill 0,32,81,48 #FFFFFF",
      "fill 0,64,81,80 #FFFFFF"}},
    {"IconLargerThanTheCircleStartsOutside",
     {0, 0, 100, 80},
     100,
     0,
     {"ellipse 0,0,80,80 pen 0 #424242 brush #424242", "fill -10,-10,90,10 #FFFFFF", "fill -10,30,90,50 #FFFFFF",
      "fill -10,70,90,90 #FFFFFF"}},
    // 16777219 is not a single-precision number: it becomes 16777220 before the multiplication.
    {"BarHeightInSinglePrecision",
     {0, 0, 100, 80},
     16777219,
     0,
     {"ellipse 0,0,80,80 pen 0 #424242 brush #424242", "fill -8388569,-8388569,8388650,-5033125 #FFFFFF",
      "fill -8388569,-1677681,8388650,1677763 #FFFFFF", "fill -8388569,5033207,8388650,8388651 #FFFFFF"}},
    {"WholeDeviceRangeDoesNotOverflow",
     {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
     32,
     0,
     {"ellipse -2147483648,-2147483648,2147483647,2147483647 pen 0 #424242 brush #424242",
      "fill -17,-17,15,-11 #FFFFFF", "fill -17,-5,15,1 #FFFFFF", "fill -17,7,15,13 #FFFFFF"}},
    {"FarOffBarsAreClampedToTheDevice",
     {2147483600, 0, 2147483647, 47},
     INT_MAX,
     0,
     {"ellipse 2147483600,0,2147483647,47 pen 0 #424242 brush #424242",
      "fill 1073741800,-1073741800,2147483647,-644245064 #FFFFFF",
      "fill 1073741800,-214748328,2147483647,214748408 #FFFFFF",
      "fill 1073741800,644245144,2147483647,1073741880 #FFFFFF"}},
};

class DrawCalls : public testing::TestWithParam<DrawCase> {};

// The lists are compared whole, so a missing, extra or reordered call fails: the circle has to
// come first, or it would cover the bars.
TEST_P(DrawCalls, DrawsTheCircleAndThreeBarsAndRestoresTheSelection) {
  const DrawCase& each = GetParam();
  CPavixExtension element;
  element.m_nIconSize = each.iconSize;
  element.m_nMainBorderWidth = each.borderWidth;
  // Without a border the element keeps its default colour; with one it gets red, which differs
  // from the background and so proves which setting the pen took.
  element.m_clrMainBorder = each.borderWidth ? 0x0000FF : element.m_clrMainBorder;
  RecordingDeviceContext dc;
  element.Draw(&dc, &each.rect);
  EXPECT_EQ(dc.calls, each.calls);
  EXPECT_EQ(dc.pen_.width, RecordingDeviceContext::kFirstPen.width);
  EXPECT_EQ(dc.pen_.color, RecordingDeviceContext::kFirstPen.color);
  EXPECT_EQ(dc.brush_.color, RecordingDeviceContext::kFirstBrush.color);
}

// The case's name becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Preview, DrawCalls, testing::ValuesIn(kDrawCases),
                         [](const testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

// Gives background, border and icon three different colours, since the defaults for background and
// border are equal and could be mixed up unnoticed.
TEST(PreviewColours, ComeFromTheMainButtonSettings) {
  const struct {
    int borderWidth;
    const char* ellipse;
  } cases[] = {
      // Width 0 still draws a pixel: in the background's colour, so the border colour never shows.
      {0, "ellipse 0,0,72,72 pen 0 #332211 brush #332211"},
      {2, "ellipse 0,0,72,72 pen 2 #0000FF brush #332211"},
  };
  for (const auto& each : cases) {
    CPavixExtension element;
    element.m_nMainBorderWidth = each.borderWidth;
    element.m_clrMainBorder = 0xFF0000;
    element.m_clrMainBackground = 0x112233;
    element.m_clrIcon = 0x00FF00;
    RecordingDeviceContext dc;
    const RECT rect{0, 0, 72, 72};
    element.Draw(&dc, &rect);
    // Stops the test here if calls are missing, because the lines below would index past the end
    // of the list.
    ASSERT_EQ(dc.calls.size(), 4u);
    EXPECT_EQ(dc.calls[0], each.ellipse);
    EXPECT_EQ(dc.calls[1], "fill 20,20,52,26 #00FF00");
  }
}

TEST(PreviewColours, DrawingChangesNothingInTheElement) {
  CPavixExtension element;
  // A size other than the default 32, so that a drawing which reset the element would change the
  // bytes too.
  element.m_nIconSize = 40;
  Archive before;
  element.Serialize(before);
  RecordingDeviceContext dc;
  const RECT rect{0, 0, 100, 80};
  element.Draw(&dc, &rect);
  // A null context or a null rectangle draws nothing: the count of 4 below is the circle and three
  // bars of the first call alone.
  element.Draw(nullptr, &rect);
  element.Draw(&dc, nullptr);
  Archive after;
  element.Serialize(after);
  EXPECT_EQ(before.TakeBytes(), after.TakeBytes());
  EXPECT_EQ(dc.calls.size(), 4u);
}

}  // namespace
