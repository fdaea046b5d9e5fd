// Whether each menu, open, stays on the page in each layout, said before publishing from the
// module's open menu: the edges, the layouts' widths, and captions wider than their buttons; and
// whether each text block and picture does.
#include <gtest/gtest.h>

#include "core/PavixExtension.h"
#include "host/module/ElementRecord.h"
#include "host/publish/OpenMenuFit.h"
#include "host/publish/PublishWarnings.h"
#include "support/LoadedModuleTest.h"

namespace {

class OpenMenuFitTest : public LoadedModuleTest {
 protected:
  // One page with one menu of the defaults (five items on a full circle of radius 250, 72-pixel
  // buttons), placed in each layout as given.
  static Project OneMenu(const LayoutRects& places) {
    CPavixExtension element;
    Project project;
    project.pages.push_back({u"Home", u"index.html", {{7, places, RecordBytes(element)}}});
    return project;
  }
};

TEST_F(OpenMenuFitTest, AMenuThatLeavesThePageInALayoutIsNamedWithItsReach) {
  // The default menu's five buttons reach 194 pixels left of its trigger's centre, 158 up and 194
  // right (the demo menu at 375 pixels: from -7 to 381).
  struct Case {
    const char* name;
    LayoutRects places;
    std::vector<std::string> expected;
  };
  const std::string where = "page \"Home\" (index.html), radial menu 7, ";
  const Case cases[] = {
      {"in the middle everywhere",
       {RECT{440, 260, 512, 332}, RECT{348, 240, 420, 312}, RECT{151, 220, 223, 292}},
       {where + "Phone layout: the open menu reaches from x -7 to 381 and from y 86, past the page's left and right "
                "edges (a page 375 pixels wide)"}},
      {"too near the top and left",
       {RECT{100, 100, 172, 172}},
       {where + "Desktop layout: the open menu reaches from x -58 to 330 and from y -34, past the page's left and top "
                "edges",
        where +
            "Tablet layout: the open menu reaches from x -58 to 330 and from y -34, past the page's left and top edges",
        where + "Phone layout: the open menu reaches from x -58 to 330 and from y -34, past the page's left and top "
                "edges"}},
      {"past the tablet's width only on the tablet",
       {RECT{600, 300, 672, 372}, std::nullopt, RECT{1000, 300, 1072, 372}},
       {where + "Tablet layout: the open menu reaches from x 442 to 830 and from y 166, past the page's right edge (a "
                "page 768 pixels wide)",
        where + "Phone layout: the open menu reaches from x 842 to 1230 and from y 166, past the page's right edge (a "
                "page 375 pixels wide)"}},
  };
  for (const Case& each : cases)
    EXPECT_EQ(OpenMenuWarnings(*module_, OneMenu(each.places)), each.expected) << each.name;
}

TEST_F(OpenMenuFitTest, ACaptionWiderThanItsButtonIsNamedInEachLayout) {
  const Project project = OneMenu({RECT{500, 300, 572, 372}});
  // A measure that takes every character for 10 pixels: "Facebook" and "Instagram" do not fit
  // in the 72-pixel circle, "Email" does.
  const CaptionWidth tenEach = [](const SpokewiseOpenMenu&, TextView caption) { return 10.0 * caption.size(); };
  size_t captions = 0;
  std::vector<std::string> desktop;
  for (const std::string& line : OpenMenuWarnings(*module_, project, tenEach)) {
    if (line.find("the caption") == std::string::npos) continue;
    ++captions;
    if (line.find("Desktop layout") != std::string::npos) desktop.push_back(line);
  }
  const std::string where = "page \"Home\" (index.html), radial menu 7, Desktop layout: the caption ";
  EXPECT_EQ(desktop,
            (std::vector<std::string>{where + "\"Facebook\" is 80 pixels wide, wider than its 72-pixel button",
                                      where + "\"Instagram\" is 90 pixels wide, wider than its 72-pixel button"}));
  EXPECT_EQ(captions, 3 * desktop.size());
}

// A new text block or picture goes on every layout's page as it is added, so it starts with no
// warning: where it would pass a narrower page it gets a place of its own there.
TEST(NewBoxPlaces, ANewBoxFitsEveryLayoutsPage) {
  struct Case {
    const char* name;
    RECT desktop;
    bool keepShape;
    LayoutRects expected;
  };
  const Case cases[] = {
      {"a text, too wide for the phone",
       RECT{40, 40, 440, 240},
       false,
       {RECT{40, 40, 440, 240}, std::nullopt, RECT{16, 40, 359, 240}}},
      {"a picture keeps its shape",
       RECT{40, 40, 440, 240},
       true,
       {RECT{40, 40, 440, 240}, std::nullopt, RECT{16, 40, 359, 211}}},
      {"narrow enough for every page", RECT{40, 40, 240, 140}, true, {RECT{40, 40, 240, 140}}},
      {"wider than the tablet's page",
       RECT{700, 60, 1220, 460},
       false,
       {RECT{700, 60, 1220, 460}, RECT{232, 60, 752, 460}, RECT{16, 60, 359, 460}}},
  };
  for (const Case& each : cases) {
    const LayoutRects places = NewBoxPlaces(each.desktop, each.keepShape);
    EXPECT_EQ(places, each.expected) << each.name;
    EXPECT_EQ(BoxWarnings(places), std::vector<std::string>{}) << each.name;
  }
}

// A text block or picture past the page's edges in a layout, which it takes from the next wider
// one until it is placed there, makes the page scroll sideways.
TEST_F(OpenMenuFitTest, ABoxThatLeavesThePageInALayoutIsNamedWithItsReach) {
  struct Case {
    const char* name;
    LayoutRects places;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"placed in every layout", {RECT{700, 60, 1220, 460}, RECT{40, 60, 728, 460}, RECT{16, 60, 359, 460}}, {}},
      {"placed on the desktop only",
       {RECT{40, 40, 440, 240}},
       {"in the Phone layout reaches from x 40 to 440 and from y 40, past the page's right edge (a page 375 pixels "
        "wide)"}},
      {"wider than the tablet, narrow on the phone",
       {RECT{700, 60, 1220, 460}, std::nullopt, RECT{16, 60, 359, 460}},
       {"in the Tablet layout reaches from x 700 to 1220 and from y 60, past the page's right edge (a page 768 "
        "pixels wide)"}},
      {"above and left of the page",
       {RECT{-10, -5, 90, 95}, std::nullopt, RECT{0, 0, 100, 100}},
       {"in the Desktop layout reaches from x -10 to 90 and from y -5, past the page's left and top edges",
        "in the Tablet layout reaches from x -10 to 90 and from y -5, past the page's left and top edges"}},
  };
  for (const Case& each : cases) EXPECT_EQ(BoxWarnings(each.places), each.expected) << each.name;

  Project project = OneMenu({RECT{440, 260, 512, 332}, RECT{348, 240, 420, 312}, RECT{151, 220, 223, 292}});
  project.pages[0].description = u"Home";
  project.pages[0].texts = {{RECT{40, 40, 440, 240}, u"Some text"}};
  project.pages[0].images = {{RECT{40, 300, 340, 500}, u"", u"", true}, {RECT{600, 300, 800, 500}, u"", u"", true}};
  const std::vector<std::string> warnings = PublishWarnings(*module_, project, "project.swp");
  const std::string past = " in the Phone layout reaches from x ";
  for (const std::string& expected :
       {"page \"Home\" (index.html), text block 1" + past + "40 to 440 and from y 40, past the page's right edge",
        "page \"Home\" (index.html), picture 2 ()" + past + "600 to 800 and from y 300, past the page's right edge"})
    EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [&](const std::string& line) { return line.starts_with(expected); }),
              1)
        << expected;
  EXPECT_FALSE(std::any_of(warnings.begin(), warnings.end(), [](const std::string& line) {
    return line.find("picture 1 () in the") != std::string::npos;
  }));
}

}  // namespace
