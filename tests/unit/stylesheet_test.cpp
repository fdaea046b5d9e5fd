/*
 * Checks the CSS text that an element's GetCSS returns, down to single blanks and line ends. The
 * usual path is to build a CPavixExtension, give it a rectangle, change some members, cut the
 * generated text into rule blocks and compare those with text built by Lines. One test pins the
 * complete default stylesheet; the parameterised suites vary one group of settings each and
 * compare just the blocks it touches. ButtonsBlock holds the default button rule, which several
 * tests adjust and render through Text. The stylesheet is generated anew for each lookup, so
 * settings must be in place before a block is asked for.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/PavixExtension.h"
#include "support/CaseName.h"
#include "support/PageTextLines.h"

namespace {

// Converts to UTF-8 so that the tests can compare with plain string literals. Each call runs
// GetCSS again, so the result reflects the members as they are at that moment.
std::string Css(CPavixExtension& element) { return text::ToUtf8(element.GetCSS()); }

// Keeps the order and any repeats of the blocks, so comparing the result checks position and count
// as well as presence. Selectors are taken as SplitBlocks gives them, and a blank at the end
// counts.
std::vector<std::string> Selectors(CPavixExtension& element) {
  std::vector<std::string> selectors;
  for (const RuleBlock& block : SplitBlocks(Css(element))) selectors.push_back(block.selector);
  return selectors;
}

// The whole text of every block with this selector, in order.
std::string BlocksNamed(CPavixExtension& element, const std::string& selector) {
  // Stays empty when no block has the selector, which is how tests assert that a block is absent.
  // Repeated blocks are joined, so an unexpected second copy makes a comparison with a single
  // block fail.
  std::string found;
  for (const RuleBlock& block : SplitBlocks(Css(element)))
    if (block.selector == selector) found += block.text;
  return found;
}

// Pins every line of the output for an element that only got its size. The other tests look at
// chosen blocks, so a stray line between blocks or a change in an untested declaration shows up
// here.
TEST(Stylesheet, DefaultElementGivesTheWholeStylesheet) {
  CPavixExtension element;
  PlaceOnSquare(element, 72);
  // The numbers follow from the 72px square and the defaults. The 32px icon gives bars 32 / 5 =
  // 6.4px thick, a left margin of (72 - 32) / 2 = 20px and a top margin of (72 - 6.4) / 2 = 32.8,
  // cut to 32px. Each of the five buttons starts 200ms after the one before. Closed buttons have
  // z-index 19 and the trigger 21, so the trigger is painted over them until they move out.
  // "#$ID$" is expected literally in the output.
  EXPECT_EQ(Css(element), Lines({
                              "#$ID$",
                              "{",
                              "   top: 0;",
                              "   left: 0;",
                              "   position: relative;",
                              "   display: block;",
                              "   width: 72px;",
                              "   height: 72px;",
                              "   background-color: transparent;",
                              "   border-radius: 50%;",
                              "   z-index: 20;",
                              "}",
                              "#$ID$ .button",
                              "{",
                              "   width: 72px;",
                              "   height: 72px;",
                              "   background-color: #424242;",
                              "   border: 0px solid #424242;",
                              "   color: #FFFFFF;",
                              "   border-radius: 50%;",
                              "   position: absolute;",
                              "   text-align: center;",
                              "   font-family: Arial;",
                              "   font-size: 13px;",
                              "   font-weight: normal;",
                              "   font-style: normal;",
                              "   line-height: 72px;",
                              "   text-decoration: none;",
                              "   top: 0px;",
                              "   left: 0px;",
                              "   z-index: 19;",
                              "}",
                              "#$ID$ .button:hover",
                              "{",
                              "   background-color: #A9A9A9;",
                              "   border-color: #A9A9A9;",
                              "   color: #000000;",
                              "}",
                              "#$ID$ .button1",
                              "{",
                              "   -webkit-transition: all 500ms cubic-bezier(0.680, -0.550, 0.265, 1.550) 0ms;",
                              "   transition: all 500ms cubic-bezier(0.680, -0.550, 0.265, 1.550) 0ms;",
                              "}",
                              "#$ID$ .button2",
                              "{",
                              "   -webkit-transition: all 500ms cubic-bezier(0.680, -0.550, 0.265, 1.550) 200ms;",
                              "   transition: all 500ms cubic-bezier(0.680, -0.550, 0.265, 1.550) 200ms;",
                              "}",
                              "#$ID$ .button3",
                              "{",
                              "   -webkit-transition: all 500ms cubic-bezier(0.680, -0.550, 0.265, 1.550) 400ms;",
                              "   transition: all 500ms cubic-bezier(0.680, -0.550, 0.265, 1.550) 400ms;",
                              "}",
                              "#$ID$ .button4",
                              "{",
                              "   -webkit-transition: all 500ms cubic-bezier(0.680, -0.550, 0.265, 1.550) 600ms;",
                              "   transition: all 500ms cubic-bezier(0.680, -0.550, 0.265, 1.550) 600ms;",
                              "}",
                              "#$ID$ .button5",
                              "{",
                              "   -webkit-transition: all 500ms cubic-bezier(0.680, -0.550, 0.265, 1.550) 800ms;",
                              "   transition: all 500ms cubic-bezier(0.680, -0.550, 0.265, 1.550) 800ms;",
                              "}",
                              "#$ID$ .menu-trigger",
                              "{",
                              "   width: 72px;",
                              "   height: 72px;",
                              "   background-color: #424242;",
                              "   border-radius: 50%;",
                              "   position: absolute;",
                              "   z-index: 21;",
                              "   border: 0px solid #424242;",
                              "   color: #FFFFFF;",
                              "   text-align :center;",
                              "   cursor: pointer;",
                              "}",
                              "#$ID$ .menu-icon, #$ID$ .menu-icon::before, #$ID$ .menu-icon::after",
                              "{",
                              "   -webkit-transition: all 500ms linear;",
                              "   transition: all 500ms linear;",
                              "}",
                              "#$ID$ .menu-icon",
                              "{",
                              "   background-color: #FFFFFF;",
                              "   width: 32px;",
                              "   height: 6.4px;",
                              "   margin-left: 20px;",
                              "   margin-top: 32px;",
                              "}",
                              "#$ID$ .menu-icon::before, #$ID$ .menu-icon::after ",
                              "{",
                              "   background-color: #FFFFFF;",
                              "   content: \"\";",
                              "   display: block;",
                              "   height: 6.4px;",
                              "   width: 32px;",
                              "}",
                              "#$ID$ .menu-icon::before ",
                              "{",
                              "   -webkit-transform: translateY(-12.8px);",
                              "   -ms-transform: translateY(-12.8px);",
                              "   transform: translateY(-12.8px);",
                              "}",
                              "#$ID$ .menu-icon::after ",
                              "{",
                              "   -webkit-transform: translateY(6.4px);",
                              "   -ms-transform: translateY(6.4px);",
                              "   transform: translateY(6.4px);",
                              "}",
                              "#$ID$ .menu-icon.open ",
                              "{",
                              "   background: transparent;",
                              "}",
                              "#$ID$ .menu-icon.open::before ",
                              "{",
                              "   -webkit-transform: translateY(0px) rotate(-45deg);",
                              "   -ms-transform: translateY(0px) rotate(-45deg);",
                              "   transform: translateY(0px) rotate(-45deg);",
                              "}",
                              "#$ID$ .menu-icon.open::after ",
                              "{",
                              "   -webkit-transform: translateY(-6.4px) translateX(0px) rotate(45deg);",
                              "   -ms-transform: translateY(-6.4px) translateX(0px) rotate(45deg);",
                              "   transform: translateY(-6.4px) translateX(0px) rotate(45deg);",
                              "}",
                              "#$ID$ .button1.open",
                              "{",
                              "   -webkit-transform: translate(97px, -134px);",
                              "   transform: translate(97px, -134px);",
                              "}",
                              "#$ID$ .button2.open",
                              "{",
                              "   -webkit-transform: translate(158px, 51px);",
                              "   transform: translate(158px, 51px);",
                              "}",
                              "#$ID$ .button3.open",
                              "{",
                              "   -webkit-transform: translate(0px, 166px);",
                              "   transform: translate(0px, 166px);",
                              "}",
                              "#$ID$ .button4.open",
                              "{",
                              "   -webkit-transform: translate(-158px, 51px);",
                              "   transform: translate(-158px, 51px);",
                              "}",
                              "#$ID$ .button5.open",
                              "{",
                              "   -webkit-transform: translate(-97px, -134px);",
                              "   transform: translate(-97px, -134px);",
                              "}",
                              "#$ID$ .radialmenu-icon",
                              "{",
                              "   font-size: 32px;",
                              "   line-height: 72px;",
                              "   width: 32px;",
                              "}",
                          }));
}

// Which blocks appear, and in which order, as the settings switch the optional ones on and off.
struct BlockOrderCase {
  // Becomes the end of the test's name through the lambda passed at instantiation. GoogleTest
  // accepts only letters, digits and underscores there, and each name must be unique within its
  // suite.
  const char* name;
  // Runs on an element that already has its 72px square and otherwise default members, so a case
  // states only what differs from the default.
  std::function<void(CPavixExtension&)> change;
  // The complete expected list, not a subset: a block that appears without being listed fails the
  // case just as a missing one does.
  std::vector<std::string> selectors;
};

// These eight blocks stand together in every block order case, whatever the items, hover colours
// or animation. The blanks that end some selectors are part of the expected text, because
// selectors are compared exactly.
const std::vector<std::string> kIconSelectors = {
    "#$ID$ .menu-icon, #$ID$ .menu-icon::before, #$ID$ .menu-icon::after",
    "#$ID$ .menu-icon",
    "#$ID$ .menu-icon::before, #$ID$ .menu-icon::after ",
    "#$ID$ .menu-icon::before ",
    "#$ID$ .menu-icon::after ",
    "#$ID$ .menu-icon.open ",
    "#$ID$ .menu-icon.open::before ",
    "#$ID$ .menu-icon.open::after ",
};

// Flattens the parts in the order given, so a case can put the shared icon selectors between its
// own leading and trailing blocks. An empty part adds nothing.
std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Each parameter is one BlockOrderCase; the fixture keeps no state, and each test builds its own
// element.
class StylesheetBlockOrder : public testing::TestWithParam<BlockOrderCase> {};

// Compares selectors only. What the blocks contain is left to the other suites, so a failure here
// means a block was added, lost, repeated or moved.
TEST_P(StylesheetBlockOrder, WritesTheBlocksInTheirFixedOrder) {
  CPavixExtension element;
  PlaceOnSquare(element, 72);
  GetParam().change(element);
  EXPECT_EQ(Selectors(element), GetParam().selectors);
}

// The optional blocks depend on three things. A hover block appears only if a hover colour differs
// from its normal one; by default that holds for the buttons but not for the trigger. Transition
// blocks follow the item count, while placement blocks number at least one, so an empty menu has
// ".button1.open" without ".button1". With animation 2, a ".button.open" block follows each
// placement block, giving two for two items.
INSTANTIATE_TEST_SUITE_P(
    Cases, StylesheetBlockOrder,
    testing::Values(BlockOrderCase{"TwoItemsWithBothHoverBlocks",
                                   [](CPavixExtension& e) {
                                     // The two captions stand for two items, replacing the five of
                                     // a default element, so the list ends at ".button2".
                                     SetCaptions(e, {u"A", u"B"});
                                     // A single differing trigger colour is enough to bring in
                                     // ".menu-trigger:hover", which the default stylesheet does
                                     // not have.
                                     e.m_clrIconHover = 0x0000FF;
                                   },
                                   Join({{"#$ID$", "#$ID$ .button", "#$ID$ .button:hover", "#$ID$ .button1",
                                          "#$ID$ .button2", "#$ID$ .menu-trigger", "#$ID$ .menu-trigger:hover"},
                                         kIconSelectors,
                                         {"#$ID$ .button1.open", "#$ID$ .button2.open", "#$ID$ .radialmenu-icon"}})},
                    BlockOrderCase{"NoItemsStillPlaceButtonOne", [](CPavixExtension& e) { e.m_MenuItems.RemoveAll(); },
                                   Join({{"#$ID$", "#$ID$ .button", "#$ID$ .button:hover", "#$ID$ .menu-trigger"},
                                         kIconSelectors,
                                         {"#$ID$ .button1.open", "#$ID$ .radialmenu-icon"}})},
                    BlockOrderCase{"NoHoverChangeNoHoverBlocks",
                                   [](CPavixExtension& e) {
                                     SetCaptions(e, {u"A"});
                                     // Copies each normal colour into its hover partner. All three
                                     // pairs must match, since one remaining difference would
                                     // bring the ".button:hover" block back.
                                     e.m_clrBackgroundHover = e.m_clrBackground;
                                     e.m_clrBorderHover = e.m_clrBorder;
                                     e.m_clrTextHover = e.m_clrText;
                                   },
                                   Join({{"#$ID$", "#$ID$ .button", "#$ID$ .button1", "#$ID$ .menu-trigger"},
                                         kIconSelectors,
                                         {"#$ID$ .button1.open", "#$ID$ .radialmenu-icon"}})},
                    BlockOrderCase{"FadeShowsTheButtonsAfterEachPlacement",
                                   [](CPavixExtension& e) {
                                     SetCaptions(e, {u"A", u"B"});
                                     // Value 2 is the one that makes the closed buttons
                                     // transparent, so the open state needs a rule that sets their
                                     // opacity back to 1.
                                     e.m_nAnimation = 2;
                                   },
                                   Join({{"#$ID$", "#$ID$ .button", "#$ID$ .button:hover", "#$ID$ .button1",
                                          "#$ID$ .button2", "#$ID$ .menu-trigger"},
                                         kIconSelectors,
                                         {"#$ID$ .button1.open", "#$ID$ .button.open", "#$ID$ .button2.open",
                                          "#$ID$ .button.open", "#$ID$ .radialmenu-icon"}})}),
    [](const auto& info) { return std::string(info.param.name); });

// Where each item lands on the arc.
struct PlacementCase {
  const char* name;
  // Sets the size of the menu only; the items get no captions, because the placement depends on
  // their number alone.
  int items;
  // Angles are in degrees, with 0 pointing straight up and growing clockwise: 90 is to the right
  // and 180 is down, since a positive y in a CSS translate moves downwards.
  int startAngle;
  int endAngle;
  // The buttons do not travel the full radius. The expected distances fit two thirds of it, so 250
  // gives about 166.67px, and a negative value sends the button the opposite way.
  int radius;
  int animation;
  std::vector<std::string> transforms;  // one per placed button, k = 1, 2, ...
};

// Builds the expected text for consecutive buttons starting at 1. Each transform is written twice,
// first with the -webkit- prefix and then without, in the order the stylesheet uses.
std::string PlacementBlocks(const PlacementCase& c) {
  std::string blocks;
  int k = 0;
  for (const std::string& transform : c.transforms) {
    // The counter is raised before use, so the first transform belongs to ".button1.open".
    const std::string selector = "#$ID$ .button" + std::to_string(++k) + ".open";
    blocks +=
        Lines({selector, "{", "   -webkit-transform: " + transform + ";", "   transform: " + transform + ";", "}"});
  }
  return blocks;
}

// One PlacementCase per test; the number of transforms also tells the test how many placement
// blocks to expect.
class StylesheetPlacement : public testing::TestWithParam<PlacementCase> {};

// Collects the blocks button by button, so their order in the stylesheet plays no part here. The
// ".button.open" blocks of animation 2 have another selector and are therefore left out of the
// comparison.
TEST_P(StylesheetPlacement, PutsEachItemInTheMiddleOfItsSector) {
  const PlacementCase& c = GetParam();
  CPavixExtension element;
  PlaceOnSquare(element, 72);
  // Resizes the list directly, which also allows the case with 0 items, where one button is still
  // placed.
  element.m_MenuItems.SetSize(c.items);
  element.m_nStartAngle = c.startAngle;
  element.m_nEndAngle = c.endAngle;
  element.m_nRadius = c.radius;
  element.m_nAnimation = c.animation;
  std::string placed;
  for (size_t k = 1; k <= c.transforms.size(); ++k)
    placed += BlocksNamed(element, "#$ID$ .button" + std::to_string(k) + ".open");
  EXPECT_EQ(placed, PlacementBlocks(c));
  // Asks for the number after the last expected one, so a surplus placement block is caught. With
  // 0 items and one transform, this checks that ".button2.open" does not exist.
  EXPECT_EQ(BlocksNamed(element, "#$ID$ .button" + std::to_string(c.transforms.size() + 1) + ".open"), "");
}

// The arc is split into equal sectors and each button goes to the middle of one, at x = d * sin(a)
// and y = -d * cos(a), with d about 166.67 for radius 250 and fractions cut off. For two items
// from 90 to 180 degrees a sector is 45 wide and the first middle is 112.5, so x = 153.98 becomes
// 153 and y = 63.78 becomes 63. Rounding would give 154 and 64 and fail. From 180 to 0 the step is
// -90, so the middles are 135 and then 45.
INSTANTIATE_TEST_SUITE_P(
    Cases, StylesheetPlacement,
    testing::Values(PlacementCase{"FullCircleFiveItems",
                                  5,
                                  0,
                                  360,
                                  250,
                                  1,
                                  {"translate(97px, -134px)", "translate(158px, 51px)", "translate(0px, 166px)",
                                   "translate(-158px, 51px)", "translate(-97px, -134px)"}},
                    PlacementCase{
                        "QuarterArcTwoItems", 2, 90, 180, 250, 1, {"translate(153px, 63px)", "translate(63px, 153px)"}},
                    PlacementCase{"NoItemsPlaceOneButtonMidSpan", 0, 0, 360, 250, 1, {"translate(0px, 166px)"}},
                    PlacementCase{"EqualAnglesPointAlongTheStart", 1, 0, 0, 250, 1, {"translate(0px, -166px)"}},
                    PlacementCase{"EndBeforeStartRunsCounterClockwise",
                                  2,
                                  180,
                                  0,
                                  250,
                                  1,
                                  {"translate(117px, 117px)", "translate(117px, -117px)"}},
                    PlacementCase{"RotateTurnsBeforeMoving",
                                  2,
                                  90,
                                  180,
                                  250,
                                  3,
                                  {"rotate(360deg) translate(153px, 63px)", "rotate(360deg) translate(63px, 153px)"}},
                    PlacementCase{"ScaleGrowsBeforeMoving", 1, 0, 0, 250, 4, {"scale(1) translate(0px, -166px)"}},
                    PlacementCase{"FadeMovesOnly", 1, 0, 0, 250, 2, {"translate(0px, -166px)"}},
                    PlacementCase{"NegativeRadiusMirrors", 1, 0, 0, -250, 1, {"translate(0px, 166px)"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The middle bar and the bars' moves follow the icon size: a fifth of it thick.
struct IconCase {
  const char* name;
  int iconSize;
  // Texts rather than numbers, so a case also fixes the formatting: 6.4px keeps its decimal, while
  // a whole 2 is written as 2px and not 2.0px.
  std::string width, thickness, doubleThickness, marginLeft, marginTop;
};

// One IconCase per icon size, on the same 72px square throughout, so the margins change with the
// icon alone.
class StylesheetIcon : public testing::TestWithParam<IconCase> {};

// Checks the closed bars, the open cross and the glyph rule, which takes the same icon size as its
// font size and width.
TEST_P(StylesheetIcon, DrawsThreeBarsThatCross) {
  const IconCase& c = GetParam();
  CPavixExtension element;
  PlaceOnSquare(element, 72);
  element.m_nIconSize = c.iconSize;
  EXPECT_EQ(BlocksNamed(element, "#$ID$ .menu-icon"),
            Lines({"#$ID$ .menu-icon", "{", "   background-color: #FFFFFF;", "   width: " + c.width + ";",
                   "   height: " + c.thickness + ";", "   margin-left: " + c.marginLeft + ";",
                   "   margin-top: " + c.marginTop + ";", "}"}));
  EXPECT_EQ(BlocksNamed(element, "#$ID$ .menu-icon::before, #$ID$ .menu-icon::after "),
            Lines({"#$ID$ .menu-icon::before, #$ID$ .menu-icon::after ", "{", "   background-color: #FFFFFF;",
                   "   content: \"\";", "   display: block;", "   height: " + c.thickness + ";",
                   "   width: " + c.width + ";", "}"}));
  // The top bar starts where the middle bar starts and moves up by two thicknesses, which leaves a
  // gap of one thickness between them.
  const std::string up = "translateY(-" + c.doubleThickness + ")";
  EXPECT_EQ(BlocksNamed(element, "#$ID$ .menu-icon::before "),
            Lines({"#$ID$ .menu-icon::before ", "{", "   -webkit-transform: " + up + ";",
                   "   -ms-transform: " + up + ";", "   transform: " + up + ";", "}"}));
  // The lower bar comes after the top one in normal flow, so it already starts one thickness down.
  // Moving it one more puts it at twice the thickness and leaves the same gap as above the middle
  // bar.
  const std::string down = "translateY(" + c.thickness + ")";
  EXPECT_EQ(BlocksNamed(element, "#$ID$ .menu-icon::after "),
            Lines({"#$ID$ .menu-icon::after ", "{", "   -webkit-transform: " + down + ";",
                   "   -ms-transform: " + down + ";", "   transform: " + down + ";", "}"}));
  // Moves the lower bar up by the one thickness that the flow pushed it down, so it lies exactly
  // on the other bar before turning 45 degrees. Without that step the two strokes would not share
  // a centre.
  const std::string cross = "translateY(-" + c.thickness + ") translateX(0px) rotate(45deg)";
  EXPECT_EQ(BlocksNamed(element, "#$ID$ .menu-icon.open::after "),
            Lines({"#$ID$ .menu-icon.open::after ", "{", "   -webkit-transform: " + cross + ";",
                   "   -ms-transform: " + cross + ";", "   transform: " + cross + ";", "}"}));
  EXPECT_EQ(BlocksNamed(element, "#$ID$ .radialmenu-icon"),
            Lines({"#$ID$ .radialmenu-icon", "{", "   font-size: " + c.width + ";", "   line-height: 72px;",
                   "   width: " + c.width + ";", "}"}));
}

// Thickness is size / 5, marginLeft is (72 - size) / 2 and marginTop is (72 - thickness) / 2, with
// margins cut to whole pixels. Size 7 gives 1.4px, 32.5 cut to 32px and 35.3 cut to 35px. Size 100
// exceeds the square, so its left margin is (72 - 100) / 2 = -14px. A negative size is not
// clamped: -10 gives -2px bars and a left margin of 41px.
INSTANTIATE_TEST_SUITE_P(Cases, StylesheetIcon,
                         testing::Values(IconCase{"Default", 32, "32px", "6.4px", "12.8px", "20px", "32px"},
                                         IconCase{"WholeThickness", 10, "10px", "2px", "4px", "31px", "35px"},
                                         IconCase{"OneDecimal", 7, "7px", "1.4px", "2.8px", "32px", "35px"},
                                         IconCase{"Zero", 0, "0px", "0px", "0px", "36px", "36px"},
                                         IconCase{"LargerThanTheSquare", 100, "100px", "20px", "40px", "-14px", "26px"},
                                         IconCase{"NegativeKeepsItsSign", -10, "-10px", "-2px", "-4px", "41px",
                                                  "37px"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Block 2 as the tests expect it; every field is one that a case changes.
struct ButtonsBlock {
  // Also serves as the line height in Text, which centres a single-line caption vertically in the
  // button.
  std::string diameter = "72px";
  std::string background = "#424242";
  std::string border = "0px solid #424242";
  std::string color = "#FFFFFF";
  std::string fontFamily = "Arial";
  std::string fontSize = "13px";
  std::string weight = "normal";
  std::string style = "normal";
  // Used for both top and left, since the button is centred in a square. It is 0px when button and
  // square are both 72px.
  std::string offset = "0px";
  // Complete lines, with indentation and semicolon but no line end; empty for the animations that
  // leave the closed buttons alone.
  std::vector<std::string> animationLines;
};

// Renders the whole rule, fixed declarations included, so a test that changes one field also
// checks that the rest of the block stayed the same.
std::string Text(const ButtonsBlock& b) {
  std::string text = Lines(
      {"#$ID$ .button", "{", "   width: " + b.diameter + ";", "   height: " + b.diameter + ";",
       "   background-color: " + b.background + ";", "   border: " + b.border + ";", "   color: " + b.color + ";",
       "   border-radius: 50%;", "   position: absolute;", "   text-align: center;",
       "   font-family: " + b.fontFamily + ";", "   font-size: " + b.fontSize + ";",
       "   font-weight: " + b.weight + ";", "   font-style: " + b.style + ";", "   line-height: " + b.diameter + ";",
       "   text-decoration: none;", "   top: " + b.offset + ";", "   left: " + b.offset + ";", "   z-index: 19;"});
  // The extra lines come after z-index and before the closing brace, which is why the brace is
  // added separately at the end.
  for (const std::string& line : b.animationLines) text += Lines({line});
  return text + Lines({"}"});
}

// What each animation value adds to the closed buttons, the item transitions and the placement.
struct AnimationCase {
  const char* name;
  int animation;
  std::vector<std::string> closedLines;
  // Empty means that the block for the second button is still expected, but with nothing between
  // its braces.
  std::vector<std::string> secondItemTransition;
  // Goes directly in front of the translate, so a prefix that is not empty must end with a blank.
  std::string placementPrefix;
};

// Feeds each AnimationCase through the three places where the animation setting shows in the
// output.
class StylesheetAnimation : public testing::TestWithParam<AnimationCase> {};

// Uses the second of the five default buttons, since its delay is 200ms and not 0. A delay that is
// lost or counted from the wrong item changes the text, which the first button could not show.
TEST_P(StylesheetAnimation, ChangesTheClosedStateTransitionsAndPlacement) {
  const AnimationCase& c = GetParam();
  CPavixExtension element;
  PlaceOnSquare(element, 72);
  element.m_nAnimation = c.animation;
  ButtonsBlock buttons;
  buttons.animationLines = c.closedLines;
  EXPECT_EQ(BlocksNamed(element, "#$ID$ .button"), Text(buttons));

  std::string transition = Lines({"#$ID$ .button2", "{"});
  for (const std::string& line : c.secondItemTransition) transition += Lines({line});
  EXPECT_EQ(BlocksNamed(element, "#$ID$ .button2"), transition + Lines({"}"}));

  // The second of five sectors on a full circle has its middle at 72 + 36 = 108 degrees, which
  // gives this position for the default radius. The animation adds only the prefix and leaves the
  // target unchanged.
  const std::string placement = c.placementPrefix + "translate(158px, 51px)";
  EXPECT_EQ(BlocksNamed(element, "#$ID$ .button2.open"),
            Lines({"#$ID$ .button2.open", "{", "   -webkit-transform: " + placement + ";",
                   "   transform: " + placement + ";", "}"}));
}

// Must equal what the default easing writes. It is a char array, so the cases wrap the text before
// it in std::string; two character pointers cannot be joined with +.
const char kBezier[] = "cubic-bezier(0.680, -0.550, 0.265, 1.550)";

// Only value 1 staggers the buttons with a delay; 2, 3 and 4 start them together. Values 2 and 4
// also add lines to the closed state, and 3 and 4 put a function before the translate. The values
// -1 and 5 lie just outside the list and must give the same text as 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, StylesheetAnimation,
    testing::Values(
        AnimationCase{"None", 0, {}, {}, ""},
        AnimationCase{"Slide",
                      1,
                      {},
                      {std::string("   -webkit-transition: all 500ms ") + kBezier + " 200ms;",
                       std::string("   transition: all 500ms ") + kBezier + " 200ms;"},
                      ""},
        AnimationCase{"Fade",
                      2,
                      {"   opacity: 0;"},
                      {std::string("   -webkit-transition: opacity 500ms linear, transform 500ms ") + kBezier + ";",
                       std::string("   transition: opacity 500ms linear, transform 500ms ") + kBezier + ";"},
                      ""},
        AnimationCase{"Rotate",
                      3,
                      {},
                      {std::string("   -webkit-transition: all 500ms ") + kBezier + ";",
                       std::string("   transition: all 500ms ") + kBezier + ";"},
                      "rotate(360deg) "},
        AnimationCase{"Scale",
                      4,
                      {"   -webkit-transform: scale(0) translate(0, 0);", "   transform: scale(0) translate(0, 0);"},
                      {std::string("   -webkit-transition: all 500ms ") + kBezier + ";",
                       std::string("   transition: all 500ms ") + kBezier + ";"},
                      "scale(1) "},
        AnimationCase{"NothingSelected", -1, {}, {}, ""}, AnimationCase{"BeyondTheList", 5, {}, {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Complements the block order case with two items by checking the content: the same rule is
// repeated once for each of the five default items.
TEST(Stylesheet, FadeShowsEveryOpenButtonOncePerItem) {
  CPavixExtension element;
  PlaceOnSquare(element, 72);
  element.m_nAnimation = 2;
  const std::string show = Lines({"#$ID$ .button.open", "{", "   opacity: 1;", "}"});
  EXPECT_EQ(BlocksNamed(element, "#$ID$ .button.open"), show + show + show + show + show);
}

struct EasingCase {
  int easing;
  const char* text;
};

// The cases have no name field and no name function is passed, so GoogleTest numbers these tests
// by their position in the list.
class StylesheetEasing : public testing::TestWithParam<EasingCase> {};

// Calls GetEasing directly instead of reading a block, so no rectangle is needed.
TEST_P(StylesheetEasing, NamesTheTimingFunction) {
  CPavixExtension element;
  element.m_nEasing = GetParam().easing;
  EXPECT_EQ(text::ToUtf8(element.GetEasing()), GetParam().text);
}

// Covers each index from 0 to 5 and the neighbours on both sides, -1 and 6, for which an empty
// text is expected and not a default curve.
INSTANTIATE_TEST_SUITE_P(Table, StylesheetEasing,
                         testing::Values(EasingCase{0, "linear"}, EasingCase{1, "ease"}, EasingCase{2, "ease-in"},
                                         EasingCase{3, "ease-out"}, EasingCase{4, "ease-in-out"},
                                         EasingCase{5, "cubic-bezier(0.680, -0.550, 0.265, 1.550)"}, EasingCase{-1, ""},
                                         EasingCase{6, ""}));

// The empty easing leaves its surrounding blanks in place, hence two blanks between "0ms" and
// "400ms". The delay of the third button is still 2 * 200 = 400ms, so it does not depend on the
// duration.
TEST(Stylesheet, UnknownEasingAndZeroDurationAreWrittenAsTheyAre) {
  CPavixExtension element;
  PlaceOnSquare(element, 72);
  element.m_nEasing = -1;
  element.m_nDuration = 0;
  EXPECT_EQ(
      BlocksNamed(element, "#$ID$ .button3"),
      Lines({"#$ID$ .button3", "{", "   -webkit-transition: all 0ms  400ms;", "   transition: all 0ms  400ms;", "}"}));
  // The same element can be reused because the next lookup generates the stylesheet again. This
  // animation writes no delay, so only the blank in front of the empty easing is left.
  element.m_nAnimation = 4;
  EXPECT_EQ(BlocksNamed(element, "#$ID$ .button3"),
            Lines({"#$ID$ .button3", "{", "   -webkit-transition: all 0ms ;", "   transition: all 0ms ;", "}"}));
  // The icon's transition takes the duration but not the easing: it stays linear although the
  // easing index is unknown.
  EXPECT_EQ(BlocksNamed(element, "#$ID$ .menu-icon, #$ID$ .menu-icon::before, #$ID$ .menu-icon::after"),
            Lines({"#$ID$ .menu-icon, #$ID$ .menu-icon::before, #$ID$ .menu-icon::after", "{",
                   "   -webkit-transition: all 0ms linear;", "   transition: all 0ms linear;", "}"}));
}

// The square is the smaller side of the element; the closed buttons sit in its centre.
struct SquareCase {
  const char* name;
  // The order is left, top, right, bottom, so {10, 20, 70, 120} is 60 wide and 100 high. A
  // position away from the origin shows that differences are used and not the right and bottom
  // edges themselves.
  RECT rect;
  int buttonSize;
  int mainBorderWidth;
  // The offset is (side - buttonSize) / 2, cut towards zero; the glyph's line height is side - 2 *
  // mainBorderWidth, the height left inside the trigger's border.
  std::string side, offset, glyphLineHeight;
};

class StylesheetSquare : public testing::TestWithParam<SquareCase> {};

// Moves the element to an arbitrary rectangle instead of a ready square, then reads the four
// blocks whose sizes depend on the smaller side, the button size or the trigger's border.
TEST_P(StylesheetSquare, SizesContainerTriggerAndButtonsFromTheSmallerSide) {
  const SquareCase& c = GetParam();
  CPavixExtension element;
  element.Move(&c.rect);
  element.m_nButtonSize = c.buttonSize;
  element.m_nMainBorderWidth = c.mainBorderWidth;
  EXPECT_EQ(BlocksNamed(element, "#$ID$"),
            Lines({"#$ID$", "{", "   top: 0;", "   left: 0;", "   position: relative;", "   display: block;",
                   "   width: " + c.side + ";", "   height: " + c.side + ";", "   background-color: transparent;",
                   "   border-radius: 50%;", "   z-index: 20;", "}"}));
  ButtonsBlock buttons;
  buttons.diameter = std::to_string(c.buttonSize) + "px";
  buttons.offset = c.offset;
  EXPECT_EQ(BlocksNamed(element, "#$ID$ .button"), Text(buttons));
  const std::string border = std::to_string(c.mainBorderWidth) + "px solid #424242";
  EXPECT_EQ(BlocksNamed(element, "#$ID$ .menu-trigger"),
            Lines({"#$ID$ .menu-trigger", "{", "   width: " + c.side + ";", "   height: " + c.side + ";",
                   "   background-color: #424242;", "   border-radius: 50%;", "   position: absolute;",
                   "   z-index: 21;", "   border: " + border + ";", "   color: #FFFFFF;", "   text-align :center;",
                   "   cursor: pointer;", "}"}));
  EXPECT_EQ(BlocksNamed(element, "#$ID$ .radialmenu-icon"),
            Lines({"#$ID$ .radialmenu-icon", "{", "   font-size: 32px;", "   line-height: " + c.glyphLineHeight + ";",
                   "   width: 32px;", "}"}));
}

// A 60px side with a 72px button gives an offset of -6px, so the button overhangs evenly. A 71px
// side gives -0.5, which is cut to 0px. A border of 3 shrinks the glyph line from 60 to 54px,
// while -2 widens it from 50 to 54px. An empty rectangle still gives a complete set of blocks,
// with sides of 0px and an offset of -36px.
INSTANTIATE_TEST_SUITE_P(
    Cases, StylesheetSquare,
    testing::Values(SquareCase{"WiderThanHigh", {0, 0, 100, 60}, 72, 0, "60px", "-6px", "60px"},
                    SquareCase{"HigherThanWide", {10, 20, 70, 120}, 40, 3, "60px", "10px", "54px"},
                    SquareCase{"OddDifferenceLosesItsHalfPixel", {0, 0, 71, 71}, 72, 0, "71px", "0px", "71px"},
                    SquareCase{"ButtonLargerThanTheSquare", {0, 0, 50, 50}, 72, -2, "50px", "-11px", "54px"},
                    SquareCase{"NothingMovedYet", {0, 0, 0, 0}, 72, 0, "0px", "-36px", "0px"}),
    [](const auto& info) { return std::string(info.param.name); });

struct FontCase {
  const char* name;
  int fontStyle;
  int fontSize;
  const char16_t* fontName;
  // Holds the full button rule, so each font case also checks that colours, sizes and position are
  // not affected by the font settings.
  ButtonsBlock expected;
};

// Sets the four font fields and leaves the rest at the defaults for a 72px square, which is what
// the font test uses.
ButtonsBlock Font(std::string family, std::string size, std::string weight, std::string style) {
  ButtonsBlock block;
  block.fontFamily = std::move(family);
  block.fontSize = std::move(size);
  block.weight = std::move(weight);
  block.style = std::move(style);
  return block;
}

// Each FontCase sets style, size and name together, so one comparison covers all the font
// declarations.
class StylesheetFont : public testing::TestWithParam<FontCase> {};

TEST_P(StylesheetFont, WritesFamilySizeWeightAndStyle) {
  const FontCase& c = GetParam();
  CPavixExtension element;
  PlaceOnSquare(element, 72);
  element.m_nFontStyle = c.fontStyle;
  element.m_nFontSize = c.fontSize;
  element.m_strFontName = c.fontName;
  EXPECT_EQ(BlocksNamed(element, "#$ID$ .button"), Text(c.expected));
}

// Styles 0 to 3 are normal, italic, bold and both; -1 falls back to normal. The sizes do not
// follow a single factor: 10 gives 13px and 96 gives 128px, but 17 gives 24px where 17 * 4 / 3
// would be about 22.7. At the edges, 0 gives 8px and 97, one above 96, gives 12px.
INSTANTIATE_TEST_SUITE_P(
    Cases, StylesheetFont,
    testing::Values(FontCase{"Normal", 0, 10, u"Arial", Font("Arial", "13px", "normal", "normal")},
                    FontCase{"Italic", 1, 7, u"Arial", Font("Arial", "9.3px", "normal", "italic")},
                    FontCase{"Bold", 2, 17, u"Arial", Font("Arial", "24px", "bold", "normal")},
                    FontCase{"BoldItalic", 3, 96, u"Arial", Font("Arial", "128px", "bold", "italic")},
                    FontCase{"NothingSelected", -1, 97, u"Arial", Font("Arial", "12px", "normal", "normal")},
                    FontCase{"NameWithBlanksUnquoted", 0, 0, u"Times New Roman",
                             Font("Times New Roman", "8px", "normal", "normal")}),
    [](const auto& info) { return std::string(info.param.name); });

// Returns just the value of the font-family declaration in the button block, so a name can be
// compared without repeating the whole rule. An empty name gives an empty result, as the
// declaration itself is still written.
std::string FamilyWritten(const std::u16string& name) {
  CPavixExtension element;
  PlaceOnSquare(element, 72);
  element.m_strFontName = name;
  const std::string block = BlocksNamed(element, "#$ID$ .button");
  const std::string start = "   font-family: ";
  const size_t from = block.find(start) + start.size();
  // Searches for the semicolon together with the line end. A semicolon that stayed inside the name
  // would then appear in the result and fail the comparison, where a search for ";" alone would
  // cut the text before it and hide it.
  return block.substr(from, block.find(";\r\n", from) - from);
}

// Guards against filtering too much. Digits, plus signs, brackets, an apostrophe, commas between
// fallback families, characters beyond ASCII and one outside the 16-bit range must come through
// unchanged, without added quotes.
TEST(Stylesheet, WritesRealFontNamesAsTheyAre) {
  for (const char16_t* name :
       {u"Arial", u"Times New Roman", u"Segoe UI Semibold", u"Font Awesome 5 Free", u"Noto Sans CJK JP",
        u"MS \u30B4\u30B7\u30C3\u30AF", u"\u5FAE\u8F6F\u96C5\u9ED1", u"M+ 1p", u"Arial (Hebrew)",
        u"Lucida Sans Unicode", u"Bodoni 72 Oldstyle", u"Gill Sans MT Condensed", u"Harrington's Hand",
        u"Fira Code, monospace", u"sans-serif", u"Apple Color Emoji", u"\U0001F600 Emoji One", u""})
    EXPECT_EQ(FamilyWritten(name), text::ToUtf8(name)) << text::ToUtf8(name);
}

// What could end the declaration, the block or the page's <style> is dropped, nothing else.
TEST(Stylesheet, DropsFromTheFamilyWhatCouldEndItsDeclaration) {
  using namespace std::string_literals;
  // In the first case ";", "}" and "{" go but the blanks between them stay, giving "Arial
  // bodybackground:red .x". Control characters such as line ends, tabs and 0x7F go too, while the
  // ordinary "[2J" after the escape character remains. The name with a zero character needs the s
  // suffix, because its length would otherwise end at that character.
  const struct {
    std::u16string name;
    const char* written;
  } cases[] = {
      {u"Arial;} body{background:red} .x{", "Arial bodybackground:red .x"},
      {u"Arial</style><script>alert(1)</script>", "Arial/stylescriptalert(1)/script"},
      {u"\"Arial\"", "Arial"},
      {u"Ari\\al", "Arial"},
      {u"Arial\n}\r\t\x7F\x85\x1B[2J", "Arial[2J"},
      {u"Arial\0; color: red"s, "Arial color: red"},
      {u";{}<>\"\\", ""},
  };
  // The expected text is added to the message so that a failure tells which entry of the table it
  // came from.
  for (const auto& c : cases) EXPECT_EQ(FamilyWritten(c.name), c.written) << c.written;
}

// Gives every colour member its own value, so a rule that reads the wrong member cannot match by
// accident. The members hold red in the lowest byte, as a Windows COLORREF does, so 0x010203 is
// written as #030201 with the bytes reversed.
TEST(Stylesheet, WritesEveryColourAndKeepsTheSignOfWidths) {
  CPavixExtension element;
  PlaceOnSquare(element, 72);
  element.m_clrText = 0x010203;
  element.m_clrBackground = 0x040506;
  element.m_clrBorder = 0x070809;
  element.m_clrTextHover = 0x0A0B0C;
  element.m_clrBackgroundHover = 0xFF0D0E0F;  // bits above the colour are not written
  element.m_clrBorderHover = 0x101112;
  element.m_clrMainBackground = 0x131415;
  element.m_clrMainBorder = 0x161718;
  element.m_clrIcon = 0x191A1B;
  element.m_clrMainBackgroundHover = 0x1C1D1E;
  element.m_clrMainBorderHover = 0x1F2021;
  element.m_clrIconHover = 0x222324;
  // Written as -3px without clamping. It differs from the trigger's width of 4, which shows that
  // each border takes its own member.
  element.m_nBorderWidth = -3;
  element.m_nMainBorderWidth = 4;
  ButtonsBlock buttons;
  buttons.background = "#060504";
  buttons.border = "-3px solid #090807";
  buttons.color = "#030201";
  EXPECT_EQ(BlocksNamed(element, "#$ID$ .button"), Text(buttons));
  EXPECT_EQ(BlocksNamed(element, "#$ID$ .button:hover"),
            Lines({"#$ID$ .button:hover", "{", "   background-color: #0F0E0D;", "   border-color: #121110;",
                   "   color: #0C0B0A;", "}"}));
  EXPECT_EQ(
      BlocksNamed(element, "#$ID$ .menu-trigger"),
      Lines({"#$ID$ .menu-trigger", "{", "   width: 72px;", "   height: 72px;", "   background-color: #151413;",
             "   border-radius: 50%;", "   position: absolute;", "   z-index: 21;", "   border: 4px solid #181716;",
             "   color: #1B1A19;", "   text-align :center;", "   cursor: pointer;", "}"}));
  EXPECT_EQ(BlocksNamed(element, "#$ID$ .menu-trigger:hover"),
            Lines({"#$ID$ .menu-trigger:hover", "{", "   background-color: #1E1D1C;", "   border-color: #21201F;",
                   "   color: #242322;", "}"}));
}

// One differing colour of a pair brings back the whole hover block, equal pairs included.
struct HoverCase {
  const char* name;
  std::function<void(CPavixExtension&)> change;
  // An empty text means that the block must be absent, since BlocksNamed returns an empty string
  // when it finds none.
  std::string buttonHover;
  std::string triggerHover;
};

class StylesheetHover : public testing::TestWithParam<HoverCase> {};

// Makes the three button pairs equal. The trigger needs no such step, because its default hover
// colours already equal the normal ones, as the NothingChanges case confirms.
void NoHoverChange(CPavixExtension& e) {
  e.m_clrBackgroundHover = e.m_clrBackground;
  e.m_clrBorderHover = e.m_clrBorder;
  e.m_clrTextHover = e.m_clrText;
}

// Looks at both hover blocks in every case, so a changed button colour must not bring in the
// trigger's block, nor the other way round.
TEST_P(StylesheetHover, WritesTheWholeBlockWhenOneColourChanges) {
  CPavixExtension element;
  PlaceOnSquare(element, 72);
  // Has to run before the case's own change; afterwards it would overwrite a changed button hover
  // colour and the block would not appear.
  NoHoverChange(element);
  GetParam().change(element);
  EXPECT_EQ(BlocksNamed(element, "#$ID$ .button:hover"), GetParam().buttonHover);
  EXPECT_EQ(BlocksNamed(element, "#$ID$ .menu-trigger:hover"), GetParam().triggerHover);
}

// The changed colour appears with red first, so 0x0000FF becomes #FF0000, and the two unchanged
// colours are written with their normal values. For the trigger, the icon colour takes the place
// of the text colour.
INSTANTIATE_TEST_SUITE_P(
    Cases, StylesheetHover,
    testing::Values(HoverCase{"NothingChanges", [](CPavixExtension&) {}, "", ""},
                    HoverCase{"ButtonText", [](CPavixExtension& e) { e.m_clrTextHover = 0x0000FF; },
                              Lines({"#$ID$ .button:hover", "{", "   background-color: #424242;",
                                     "   border-color: #424242;", "   color: #FF0000;", "}"}),
                              ""},
                    HoverCase{"ButtonBorder", [](CPavixExtension& e) { e.m_clrBorderHover = 0x00FF00; },
                              Lines({"#$ID$ .button:hover", "{", "   background-color: #424242;",
                                     "   border-color: #00FF00;", "   color: #FFFFFF;", "}"}),
                              ""},
                    HoverCase{"TriggerBackground", [](CPavixExtension& e) { e.m_clrMainBackgroundHover = 0xFF0000; },
                              "",
                              Lines({"#$ID$ .menu-trigger:hover", "{", "   background-color: #0000FF;",
                                     "   border-color: #424242;", "   color: #FFFFFF;", "}"})},
                    HoverCase{"TriggerBorder", [](CPavixExtension& e) { e.m_clrMainBorderHover = 0x000000; }, "",
                              Lines({"#$ID$ .menu-trigger:hover", "{", "   background-color: #424242;",
                                     "   border-color: #000000;", "   color: #FFFFFF;", "}"})},
                    HoverCase{"Icon", [](CPavixExtension& e) { e.m_clrIconHover = 0x00FFFF; }, "",
                              Lines({"#$ID$ .menu-trigger:hover", "{", "   background-color: #424242;",
                                     "   border-color: #424242;", "   color: #FFFF00;", "}"})}),
    [](const auto& info) { return std::string(info.param.name); });

// Compares the serialised element from before and after the generation, so a member that GetCSS
// altered would show up if Serialize stores it. The second call to Css also covers state that is
// not stored but would change the next output.
TEST(Stylesheet, ChangesNothingInTheElement) {
  CPavixExtension element;
  PlaceOnSquare(element, 72);
  Archive before;
  // Must run before the first call to Css; otherwise both archives would already contain the
  // effect of generating the stylesheet and would agree regardless.
  element.Serialize(before);
  const std::string first = Css(element);
  Archive after;
  element.Serialize(after);
  EXPECT_EQ(before.TakeBytes(), after.TakeBytes());
  EXPECT_EQ(Css(element), first);
}

}  // namespace
