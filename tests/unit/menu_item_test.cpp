/*
 * Checks the menu tree, CMenuItem nodes holding CMenuItemArray lists, both by itself and through
 * the extension that owns it. The extension addresses items by a depth-first number, which must
 * follow every change of the tree. Other tests cover deep copies and assignment, how the arrays
 * reserve room, and a round trip through Archive. The last one repeats most of this on a chain so
 * deep that recursion would exhaust the stack.
 */
#include <gtest/gtest.h>

#include "core/PavixExtension.h"
#include "element/MenuItem.h"
#include "platform/Archive.h"
#include "support/TreeBuilders.h"

namespace {

using test_trees::FillChain;
using test_trees::FillSmallTree;
using test_trees::Item;

constexpr int kMillion = 1000000;

// The small tree is A(A1(A1a),A2),B, numbered 0 to 4 with parents before their children.
// GetURLCountMenu leaves out the item it is given: A has 3 below it.
TEST(MenuItemTest, NumbersTheTreeDepthFirst) {
  CPavixExtension extension;
  FillSmallTree(extension.m_MenuItems);
  EXPECT_EQ(extension.GetURLCount(), 5);
  EXPECT_EQ(extension.GetURLCountMenu(extension.m_MenuItems[0]), 3);
  const Text expected[] = {u"a.html", u"a1.html", u"a1a.html", u"a2.html", u"b.html"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(extension.GetURL(i), expected[i]) << i;
  EXPECT_EQ(extension.GetURL(5), u"");
  EXPECT_EQ(extension.GetURL(-1), u"");

  // Counting starts from -1 so that the first item gets number 0. The counter is set back before
  // the second search, which has to start from the top again.
  int counter = -1;
  EXPECT_EQ(extension.GetMenuItem(2, counter, nullptr), &extension.m_MenuItems[0].m_SubItems[0].m_SubItems[0]);
  counter = -1;
  EXPECT_EQ(extension.GetMenuItem(5, counter, nullptr), nullptr);
}

TEST(MenuItemTest, SetUrlChangesOnlyTheNumberedItem) {
  CPavixExtension extension;
  FillSmallTree(extension.m_MenuItems);
  extension.SetURL(2, u"new.html");
  // Numbers outside 0 to 4 are ignored, as the unchanged neighbours below show.
  extension.SetURL(5, u"ignored");
  extension.SetURL(-1, u"ignored");
  const Text expected[] = {u"a.html", u"a1.html", u"new.html", u"a2.html", u"b.html"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(extension.GetURL(i), expected[i]) << i;
}

TEST(MenuItemTest, LinkPassFollowsChangesOfTheTree) {
  CPavixExtension extension;
  FillSmallTree(extension.m_MenuItems);
  // Looked up before the first change, so that any numbering remembered from here would be out of
  // date afterwards.
  EXPECT_EQ(extension.GetURL(4), u"b.html");
  extension.m_MenuItems.InsertAt(0, Item(u"Z", u"z.html"));
  EXPECT_EQ(extension.GetURL(0), u"z.html");
  EXPECT_EQ(extension.GetURL(5), u"b.html");
  // Takes A1 and its child away together: six items become four, Z, A, A2 and B, and number 2 is
  // now A2.
  extension.m_MenuItems[1].m_SubItems.RemoveAt(0);
  EXPECT_EQ(extension.GetURL(2), u"a2.html");
  // Replaces A and its remaining sub item by a copy of B, which leaves Z, B and B.
  extension.m_MenuItems[1] = extension.m_MenuItems[2];
  EXPECT_EQ(extension.GetURL(1), u"b.html");
  EXPECT_EQ(extension.GetURLCount(), 3);
}

TEST(MenuItemTest, EmptyTreeHasNoItems) {
  CPavixExtension extension;
  extension.m_MenuItems.RemoveAll();
  EXPECT_EQ(extension.GetURLCount(), 0);
  EXPECT_EQ(extension.GetURL(0), u"");
}

TEST(MenuItemTest, CopiesAreDeep) {
  CMenuItemArray items;
  FillSmallTree(items);
  CMenuItem copy = items[0];
  copy.m_SubItems[0].m_SubItems[0].m_strText = u"changed";
  EXPECT_EQ(items[0].m_SubItems[0].m_SubItems[0].m_strText, u"A1a");

  CMenuItem& self = items[0];
  // Self-assignment must not empty the sub items before they have been read.
  self = self;
  EXPECT_EQ(self.m_SubItems.GetSize(), 2);
  EXPECT_EQ(self.m_SubItems[0].m_SubItems[0].m_strText, u"A1a");
}

TEST(MenuItemTest, AssignmentLeavesExactlyTheSourceSubItems) {
  CMenuItem two;
  two.m_SubItems.Add(Item(u"one"));
  two.m_SubItems.Add(Item(u"two"));
  // Differs from the default of 1, so the last check proves that the flag was copied too.
  two.m_bExpanded = 0;
  CMenuItem five;
  for (const char16_t* t : {u"1", u"2", u"3", u"4", u"5"}) five.m_SubItems.Add(Item(t));
  // Five sub items are replaced by two; copying over the first two alone would leave "3" to "5"
  // behind.
  five = two;
  ASSERT_EQ(five.m_SubItems.GetSize(), 2);
  EXPECT_EQ(five.m_SubItems[0].m_strText, u"one");
  EXPECT_EQ(five.m_SubItems[1].m_strText, u"two");
  EXPECT_EQ(five.m_bExpanded, 0);
}

TEST(MenuItemTest, AssigningADescendantToItsAncestorIsSafe) {
  CMenuItemArray items;
  FillSmallTree(items);
  // The source lies inside the list that the assignment replaces. Freeing the old sub items before
  // the copy is made would destroy it halfway. Afterwards A1 stands in A's place with A1a below
  // it, and A2 is gone.
  items[0] = items[0].m_SubItems[0];
  EXPECT_EQ(items[0].m_strText, u"A1");
  ASSERT_EQ(items[0].m_SubItems.GetSize(), 1);
  EXPECT_EQ(items[0].m_SubItems[0].m_strText, u"A1a");
}

TEST(MenuItemTest, DefaultItemIsExpandedAndEmpty) {
  const CMenuItem item;
  EXPECT_EQ(item.m_bExpanded, 1);
  EXPECT_TRUE(item.m_strText.empty() && item.m_strURL.empty() && item.m_strTarget.empty() && item.m_strIcon.empty() &&
              item.m_strTitle.empty());
  EXPECT_TRUE(item.m_SubItems.IsEmpty());
}

TEST(MenuItemTest, ArraysGrowInSteps) {
  CMenuItemArray items;
  // From empty the step is at least 4.
  items.Add(CMenuItem());
  EXPECT_EQ(items.Capacity(), 4u);
  // The fifth item no longer fits into 4, so one more step of 4 is added.
  for (int i = 1; i < 5; ++i) items.Add(CMenuItem());
  EXPECT_EQ(items.Capacity(), 8u);
  // An eighth of the size once that is above 4.
  items.SetSize(64);
  // The array is full at 64, and the step is 64 / 8 = 8.
  items.Add(CMenuItem());
  EXPECT_EQ(items.Capacity(), 72u);
  // A set grow step wins.
  items.SetSize(65, 100);
  // Size 65 still fitted into 72, so that call only set the step. 73 does not fit, which gives 72
  // + 100 = 172.
  items.SetSize(73);
  EXPECT_EQ(items.Capacity(), 172u);
  // Going to size 0 gives the storage back instead of keeping it for later.
  items.SetSize(0);
  EXPECT_EQ(items.Capacity(), 0u);
}

// Copied and loaded lists know their size: they hold no spare room, so a deep chain of single
// items costs one item per level.
TEST(MenuItemTest, CopiedAndLoadedListsHoldExactlyTheirItems) {
  CMenuItemArray items;
  FillSmallTree(items);
  const CMenuItem copy = items[0];
  // A list built by adding items one at a time would have room for 4 here.
  EXPECT_EQ(copy.m_SubItems.Capacity(), 2u);
  EXPECT_EQ(copy.m_SubItems[0].m_SubItems.Capacity(), 1u);

  Archive out;
  StoreItems(out, items);
  CMenuItemArray loaded;
  Archive in(out.Bytes().data(), out.Bytes().size());
  LoadItems(in, loaded);
  EXPECT_EQ(loaded.Capacity(), 2u);
  EXPECT_EQ(loaded[0].m_SubItems[0].m_SubItems.Capacity(), 1u);
}

TEST(MenuItemTest, ClipboardItemsCopyDeepWithoutFlag) {
  CMenuBarItem source;
  source.m_strText = u"top";
  source.m_SubItems.SetSize(1);
  source.m_SubItems[0].m_strURL = u"deep.html";
  CMenuBarItem copy = source;
  copy.m_SubItems[0].m_strURL = u"changed";
  EXPECT_EQ(source.m_SubItems[0].m_strURL, u"deep.html");
  EXPECT_EQ(copy.m_strText, u"top");
}

// A million levels: copied, counted, numbered, stored, loaded and destroyed with no deep recursion.
TEST(MenuItemTest, HandlesAMillionLevels) {
  CPavixExtension extension;
  FillChain(extension.m_MenuItems, kMillion);
  EXPECT_EQ(extension.GetURLCount(), kMillion);
  // The chain has one item per level, so the highest number belongs to the deepest item.
  extension.SetURL(kMillion - 1, u"deepest");
  EXPECT_EQ(extension.GetURL(kMillion - 1), u"deepest");
  int counter = -1;
  EXPECT_NE(extension.GetMenuItem(kMillion - 1, counter, nullptr), nullptr);

  CMenuItem copy = extension.m_MenuItems[0];
  EXPECT_EQ(CountDescendants(copy), kMillion - 1);

  Archive out;
  // The same Serialize stores or loads depending on how the Archive was made: empty for writing,
  // over existing bytes for reading.
  extension.Serialize(out);
  CPavixExtension loaded;
  Archive in(out.Bytes().data(), out.Bytes().size());
  loaded.Serialize(in);
  EXPECT_EQ(loaded.GetURLCount(), kMillion);
  EXPECT_EQ(loaded.GetURL(kMillion - 1), u"deepest");
}

}  // namespace
