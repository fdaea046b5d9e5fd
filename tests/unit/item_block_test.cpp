// Trees as a loaded or copied record holds them: every item in one block, texts in its arena.
// Every edit a host, the item dialog or the General page makes of such a tree gives the same
// tree, item for item and byte for byte in its record, as the same edit of a tree built item by
// item; copies and moves out of it stand on their own once the tree is gone.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include "core/PavixExtension.h"
#include "element/ItemFields.h"
#include "platform/Archive.h"
#include "support/ItemRecords.h"
#include "support/TreeBuilders.h"

namespace {

using Bytes = std::vector<uint8_t>;
using test_records::LoadedItems;
using test_records::StoredItems;
using test_trees::FillSmallTree;
using test_trees::Item;

// The record of an element that holds `items`, whose room is worked out before it is written:
// for a tree as loaded, from what its block holds, which edits may have outgrown.
Bytes ElementRecordOf(CMenuItemArray items) {
  CPavixExtension element;
  element.m_MenuItems = std::move(items);
  return test_records::StoredRecord(element);
}

// A (A1 (A1a), A2), B, built item by item, so in storage of each list's own.
CMenuItemArray Built() {
  CMenuItemArray items;
  FillSmallTree(items);
  return items;
}

// The same tree as a record loads it, in one block.
CMenuItemArray LoadedTree() { return LoadedItems<CMenuItemArray>(StoredItems(Built())); }

// Holds `items` as an item's sub-items, for copying them as a whole.
CMenuItem Holding(CMenuItemArray items) {
  CMenuItem holder;
  holder.m_SubItems = std::move(items);
  return holder;
}

struct Edit {
  const char* name;
  std::function<void(CMenuItemArray&)> apply;
};

const Edit kEdits[] = {
    {"TextSet", [](CMenuItemArray& t) { t[0].m_SubItems[0].m_strURL = u"new.html"; }},
    {"TextSetLongerThenShorter",
     [](CMenuItemArray& t) {
       t[1].m_strText = Text(300, u'x');
       t[1].m_strText = u"y";
     }},
    {"TextEmptied", [](CMenuItemArray& t) { t[0].m_strURL = u""; }},
    {"TextSetFromAnotherOfTheTree",
     [](CMenuItemArray& t) { t[1].m_strTitle = t[0].m_SubItems[0].m_SubItems[0].m_strText; }},
    {"SubItemAppended", [](CMenuItemArray& t) { t[0].m_SubItems.Add(Item(u"A3", u"a3.html")); }},
    {"SubItemInsertedFirst", [](CMenuItemArray& t) { t[0].m_SubItems.InsertAt(0, Item(u"A0", u"a0.html")); }},
    {"ItemOfTheTreeAppendedToItsOwnList", [](CMenuItemArray& t) { t[0].m_SubItems.Add(t[0].m_SubItems[0]); }},
    {"SubItemRemoved", [](CMenuItemArray& t) { t[0].m_SubItems.RemoveAt(0); }},
    {"ListGrownThenShrunk",
     [](CMenuItemArray& t) {
       t[0].m_SubItems[0].m_SubItems.SetSize(3);
       t[0].m_SubItems[0].m_SubItems[2].m_strText = u"third";
       t[0].m_SubItems.SetSize(1);
     }},
    {"TopReservedThenCleared",
     [](CMenuItemArray& t) {
       t.Reserve(100);
       t[0].m_SubItems.Add(Item(u"A3"));
       t.RemoveAll();
       t.Add(Item(u"Only"));
     }},
    {"ItemCopiedOverAnother", [](CMenuItemArray& t) { t[1] = t[0]; }},
    {"DescendantAssignedToItsAncestor", [](CMenuItemArray& t) { t[0] = t[0].m_SubItems[0]; }},
    {"AncestorAssignedIntoItsDescendant", [](CMenuItemArray& t) { t[0].m_SubItems[0] = t[0]; }},
    {"DescendantMovedIntoItsAncestor", [](CMenuItemArray& t) { t[0] = std::move(t[0].m_SubItems[0]); }},
    {"SubItemsMovedToAnotherItem", [](CMenuItemArray& t) { t[1].m_SubItems = std::move(t[0].m_SubItems); }},
    {"ItemsSwapped", [](CMenuItemArray& t) { std::swap(t[0], t[1]); }},
    {"FlagCleared", [](CMenuItemArray& t) { t[0].m_SubItems[0].m_bExpanded = 0; }},
    {"EveryTextMadeLong",
     [](CMenuItemArray& t) {
       VisitPreorder(t, [](CMenuItem& item) {
         for (ItemText* text : item_fields::TextsOf(item)) *text = Text(3000, u'w');
         return true;
       });
     }},
};

class ItemBlockEdit : public ::testing::TestWithParam<Edit> {};

TEST_P(ItemBlockEdit, GivesTheTreeTheSameEditOfABuiltTreeGives) {
  CMenuItemArray built = Built();
  CMenuItemArray loaded = LoadedTree();
  GetParam().apply(built);
  GetParam().apply(loaded);
  const Bytes expected = StoredItems(built);
  EXPECT_EQ(StoredItems(loaded), expected);
  // Edited again, in the shape the first edit left (every edit above has what it edits there).
  GetParam().apply(built);
  GetParam().apply(loaded);
  EXPECT_EQ(StoredItems(loaded), StoredItems(built));
}

TEST_P(ItemBlockEdit, GivesTheElementTheRecordOfTheBuiltTree) {
  CMenuItemArray built = Built();
  CMenuItemArray loaded = LoadedTree();
  GetParam().apply(built);
  GetParam().apply(loaded);
  EXPECT_EQ(ElementRecordOf(std::move(loaded)), ElementRecordOf(std::move(built)));
}

TEST_P(ItemBlockEdit, CopyOfTheEditedTreeStandsOnItsOwn) {
  CMenuItemArray loaded = LoadedTree();
  GetParam().apply(loaded);
  const Bytes expected = StoredItems(loaded);
  CMenuItem copy = Holding(std::move(loaded));
  {
    const CMenuItem original = copy;
    copy.m_SubItems[0].m_strText = u"changed";
    EXPECT_EQ(StoredItems(original.m_SubItems), expected);
  }
  // The copy's own copy, made after its source went, is the same tree.
  const CMenuItem again = copy;
  EXPECT_EQ(StoredItems(again.m_SubItems), StoredItems(copy.m_SubItems));
}

INSTANTIATE_TEST_SUITE_P(Edits, ItemBlockEdit, ::testing::ValuesIn(kEdits),
                         [](const ::testing::TestParamInfo<Edit>& info) { return info.param.name; });

// What is moved out of a loaded tree keeps its texts and sub-items when the tree goes.
TEST(ItemBlockTest, WhatIsMovedOutOutlivesTheTree) {
  const Bytes subtreeOfA = StoredItems(Built()[0].m_SubItems);
  CMenuItem item;
  CMenuItemArray subItems;
  CMenuItemArray grown;
  {
    CMenuItemArray loaded = LoadedTree();
    item = std::move(loaded[0]);
    loaded = LoadedTree();
    subItems = std::move(loaded[0].m_SubItems);
    loaded = LoadedTree();
    // A list that left the block to grow still reaches into it below.
    loaded[0].m_SubItems.Add(Item(u"A3"));
    grown = std::move(loaded[0].m_SubItems);
  }
  EXPECT_EQ(item.m_strText, u"A");
  EXPECT_EQ(item.m_strURL, u"a.html");
  EXPECT_EQ(StoredItems(item.m_SubItems), subtreeOfA);
  EXPECT_EQ(StoredItems(subItems), subtreeOfA);
  ASSERT_EQ(grown.GetSize(), 3);
  EXPECT_EQ(grown[0].m_SubItems[0].m_strText, u"A1a");
  EXPECT_EQ(grown[2].m_strText, u"A3");
}

// A text longer than the arena's form holds (65 535 characters) keeps a block of its own, in a
// loaded tree as in a copy, and is stored as it was.
TEST(ItemBlockTest, TextsTooLongForTheArenaKeepTheirCharacters) {
  CMenuItemArray built = Built();
  const Text longest(70000, u'w');
  built[0].m_SubItems[0].m_strTitle = longest;
  const Bytes record = StoredItems(built);
  CMenuItemArray loaded = LoadedItems<CMenuItemArray>(record);
  EXPECT_EQ(loaded[0].m_SubItems[0].m_strTitle, longest);
  EXPECT_EQ(StoredItems(loaded), record);
  const CMenuItem copy = Holding(std::move(loaded));
  EXPECT_EQ(StoredItems(copy.m_SubItems), record);
}

// A loaded tree's texts are stored in wide moves that may read and write past a text's end: the
// record is the one the built tree gives, for lengths all around those moves and the one-byte
// length, for texts side by side in the arena and for the last one in it. Each text has
// characters of its own, so that one copied from the wrong place shows.
TEST(ItemBlockTest, StoresTextsOfEveryLengthAsTheBuiltTreeDoes) {
  const size_t kLengths[] = {0, 1, 2, 7, 8, 9, 15, 16, 17, 31, 32, 33, 63, 64, 65, 127, 128, 129, 254, 255, 256};
  const size_t kCount = std::size(kLengths);
  // Every text of a length of its own, then texts of mixed lengths in each item.
  const std::function<size_t(size_t, size_t)> lengthsOf[] = {
      [&](size_t length, size_t) { return kLengths[length]; },
      [&](size_t length, size_t text) { return kLengths[(length + text) % kCount]; },
  };
  for (const auto& lengthOf : lengthsOf) {
    for (size_t length = 0; length < kCount; ++length) {
      CMenuItemArray built = Built();
      size_t text = 0;
      VisitPreorder(built, [&](CMenuItem& item) {
        for (ItemText* field : item_fields::TextsOf(item))
          *field = Text(lengthOf(length, text), static_cast<char16_t>(u'a' + text % 26)), ++text;
        return true;
      });
      const Bytes record = StoredItems(built);
      EXPECT_EQ(StoredItems(LoadedItems<CMenuItemArray>(record)), record) << kLengths[length];
    }
  }
}

// Loaded lists hold exactly their items; one that grows moves to storage of its own in the
// array's usual steps.
TEST(ItemBlockTest, ListsOfABlockGrowInTheUsualSteps) {
  CMenuItemArray loaded = LoadedTree();
  CMenuItemArray& subItems = loaded[0].m_SubItems;
  EXPECT_EQ(subItems.Capacity(), 2u);
  subItems.Add(Item(u"A3"));
  EXPECT_EQ(subItems.Capacity(), 6u);
  subItems.RemoveAt(0);
  subItems.RemoveAt(0);
  EXPECT_EQ(subItems.Capacity(), 6u);
  EXPECT_EQ(subItems[0].m_strText, u"A3");
}

// The host's link pass over a loaded element numbers the items as they are after every edit.
TEST(ItemBlockTest, LinkNumbersFollowEditsOfALoadedTree) {
  CPavixExtension source;
  FillSmallTree(source.m_MenuItems);
  Archive stored;
  source.Serialize(stored);
  CPavixExtension element;
  Archive loading(stored.Bytes().data(), stored.Bytes().size());
  element.Serialize(loading);
  const std::function<void(CMenuItemArray&)> edits[] = {
      [](CMenuItemArray& t) { t[0].m_SubItems.Add(Item(u"A3", u"a3.html")); },
      [](CMenuItemArray& t) { t[0].m_SubItems.RemoveAt(0); },
      [](CMenuItemArray& t) { t.InsertAt(1, t[0]); },
      [](CMenuItemArray& t) { t[0] = t[0].m_SubItems[0]; },
  };
  for (const auto& edit : edits) {
    ASSERT_EQ(element.GetURL(0), element.m_MenuItems[0].m_strURL);
    edit(element.m_MenuItems);
    std::vector<Text> walked;
    VisitPreorder(element.m_MenuItems, [&](const CMenuItem& item) { return walked.push_back(item.m_strURL), true; });
    ASSERT_EQ(element.GetURLCount(), static_cast<int>(walked.size()));
    for (int i = 0; i < element.GetURLCount(); ++i) {
      EXPECT_EQ(element.GetURL(i), walked[static_cast<size_t>(i)]) << i;
      element.SetURL(i, (u"u" + walked[static_cast<size_t>(i)]).c_str());
    }
  }
}

}  // namespace
