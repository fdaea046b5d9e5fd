// The order a page paints its menus, text blocks and pictures in, and the order commands.
#include <gtest/gtest.h>

#include <climits>

#include "host/project/PaintOrder.h"

namespace {

constexpr PageObject kText{PageObjectKind::Text, 0};
constexpr PageObject kImage{PageObjectKind::Image, 0};
constexpr PageObject kFirstMenu{PageObjectKind::Element, 0};
constexpr PageObject kSecondMenu{PageObjectKind::Element, 1};

// A page of one text block, one picture and two menus, every one in layer 0, as old files open.
ProjectPage Page() {
  ProjectPage page{u"Home", u"index.html", {{1, RECT{0, 0, 72, 72}, {}}, {2, RECT{80, 0, 152, 72}, {}}}};
  page.texts = {{RECT{0, 0, 300, 100}, u"# Hi"}};
  page.images = {{RECT{0, 0, 50, 50}, u"a.png"}};
  return page;
}

// Every object's rank agrees with its place in the paint order.
void ExpectRanksFollowTheOrder(const ProjectPage& page) {
  const std::vector<PageObject> order = PaintOrder(page);
  const PaintRanks ranks(page);
  for (size_t rank = 0; rank < order.size(); ++rank) EXPECT_EQ(ranks.Of(order[rank]), rank);
}

TEST(PaintOrderTest, APageNobodyReorderedPaintsTextsThenPicturesThenMenus) {
  const ProjectPage page = Page();
  EXPECT_EQ(PaintOrder(page), (std::vector<PageObject>{kText, kImage, kFirstMenu, kSecondMenu}));
  ExpectRanksFollowTheOrder(page);
  EXPECT_EQ(TopLayer(page), 0);
  EXPECT_EQ(TopLayer(ProjectPage{}), 0);
}

TEST(PaintOrderTest, EachMoveTakesTheObjectWhereItSaysOnce) {
  const struct {
    PageObject object;
    OrderMove move;
    std::vector<PageObject> order;  // empty: it is there already, and nothing changes
  } cases[] = {
      {kText, OrderMove::ToFront, {kImage, kFirstMenu, kSecondMenu, kText}},
      {kSecondMenu, OrderMove::ToBack, {kSecondMenu, kText, kImage, kFirstMenu}},
      {kText, OrderMove::Forward, {kImage, kText, kFirstMenu, kSecondMenu}},
      {kFirstMenu, OrderMove::Backward, {kText, kFirstMenu, kImage, kSecondMenu}},
      {kSecondMenu, OrderMove::ToFront, {}},
      {kSecondMenu, OrderMove::Forward, {}},
      {kText, OrderMove::ToBack, {}},
      {kText, OrderMove::Backward, {}},
  };
  for (const auto& c : cases) {
    ProjectPage page = Page();
    std::optional<PageLayers> layers = Reordered(page, c.object, c.move);
    ASSERT_EQ(layers.has_value(), !c.order.empty()) << static_cast<int>(c.move);
    if (!layers) continue;
    SwapLayers(page, *layers);
    EXPECT_EQ(layers, LayersOf(Page())) << "the layers the page had";
    EXPECT_EQ(PaintOrder(page), c.order) << static_cast<int>(c.move);
    ExpectRanksFollowTheOrder(page);
    // The layers count from 0 up, one per object; a new object goes in the top one.
    EXPECT_EQ(TopLayer(page), 3);
  }
  EXPECT_FALSE(Reordered(Page(), {PageObjectKind::Image, 1}, OrderMove::ToFront));
}

// Layers of any value (a file made by hand) order the page, and a move numbers them anew from 0,
// so they never grow.
TEST(PaintOrderTest, LayersAtTheEndsOfTheirRangeAreNumberedAnewByAMove) {
  ProjectPage page = Page();
  page.texts[0].layer = INT_MAX;
  page.elements[0].layer = INT_MIN;
  EXPECT_EQ(PaintOrder(page), (std::vector<PageObject>{kFirstMenu, kImage, kSecondMenu, kText}));
  ExpectRanksFollowTheOrder(page);
  std::optional<PageLayers> layers = Reordered(page, kText, OrderMove::Backward);
  ASSERT_TRUE(layers);
  EXPECT_EQ(*layers, (PageLayers{{2}, {1}, {0, 3}}));
}

}  // namespace
