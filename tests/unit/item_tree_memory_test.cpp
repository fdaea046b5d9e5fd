// What an item tree holds, as the benchmark's memory row counts it: the heap this program's own
// operator new hands out (support/HeapCounter.h). A loaded tree is its items and the characters
// of their texts, in one block; an edit moves out only what it changes; a copy is compact again.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <vector>

#include "core/PavixExtension.h"
#include "element/MenuItem.h"
#include "platform/Archive.h"
#include "support/HeapCounter.h"
#include "support/ItemRecords.h"
#include "support/TreeBuilders.h"

namespace {

using Bytes = std::vector<uint8_t>;
using test_records::StoredItems;

// What the allocator may add to a block's size: its header and rounding, for a large block a
// page.
constexpr size_t kAllocatorSlack = 4096;
constexpr size_t kSmallBlockSlack = 32;
constexpr int kItems = 1000;

size_t CharactersOf(const CMenuItemArray& items) {
  size_t characters = 0;
  VisitPreorder(items, [&](const CMenuItem& item) {
    for (const ItemText* text : {&item.m_strText, &item.m_strURL, &item.m_strTarget, &item.m_strIcon, &item.m_strTitle})
      characters += text->size();
    return true;
  });
  return characters;
}

// The bytes a tree of `items` items and `characters` characters holds in one block.
size_t OneBlock(size_t items, size_t characters) { return items * sizeof(CMenuItem) + characters * sizeof(char16_t); }

class ItemTreeMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CMenuItemArray built;
    test_trees::FillLevelByLevel(built, kItems, 10);
    record_ = StoredItems(built);
    characters_ = CharactersOf(built);
  }

  // Loads the record into `items`; returns the bytes that holds.
  size_t Load(CMenuItemArray& items) const {
    const size_t before = heap_counter::Held();
    Archive ar(record_.data(), record_.size());
    LoadItems(ar, items);
    return heap_counter::Held() - before;
  }

  Bytes record_;
  size_t characters_ = 0;
};

TEST_F(ItemTreeMemoryTest, LoadedTreeIsItsItemsAndCharactersInOneBlock) {
  CMenuItemArray loaded;
  const size_t held = Load(loaded);
  EXPECT_GE(held, OneBlock(kItems, characters_));
  EXPECT_LE(held, OneBlock(kItems, characters_) + kAllocatorSlack);
  // The row's figure: what a tree holds per item beyond its characters.
  EXPECT_LE(sizeof(CMenuItem), 64u);
}

TEST_F(ItemTreeMemoryTest, EditMovesOutOnlyWhatItChanges) {
  CMenuItemArray loaded;
  Load(loaded);
  const Text longer(100, u'l');
  size_t before = heap_counter::Held();
  loaded[3].m_SubItems[2].m_strURL = longer;
  EXPECT_LE(heap_counter::Held() - before, sizeof(uint32_t) + longer.size() * sizeof(char16_t) + kSmallBlockSlack);
  // A list that grows takes storage for its own items alone; the items below stay in the block.
  before = heap_counter::Held();
  loaded[0].m_SubItems.Add(CMenuItem());
  EXPECT_LE(heap_counter::Held() - before, 64 + 14 * sizeof(CMenuItem));
}

TEST_F(ItemTreeMemoryTest, CopyOfAnEditedTreeIsOneBlockAgain) {
  CMenuItemArray loaded;
  Load(loaded);
  for (int i = 0; i < 10; ++i) loaded[i].m_strTitle = u"a title set after loading";
  loaded[0].m_SubItems.Add(test_trees::Item(u"added", u"added.html"));
  CMenuItem holder;
  holder.m_SubItems = std::move(loaded);
  const size_t before = heap_counter::Held();
  const CMenuItem copy = holder;
  const size_t held = heap_counter::Held() - before;
  const size_t items = static_cast<size_t>(CountItems(copy.m_SubItems));
  EXPECT_EQ(items, kItems + 1u);
  EXPECT_GE(held, OneBlock(items, CharactersOf(copy.m_SubItems)));
  EXPECT_LE(held, OneBlock(items, CharactersOf(copy.m_SubItems)) + kAllocatorSlack);
}

// A tree whose making runs out of memory, at a text too long for the block's form, frees all it
// has made, whatever lists it has left to come back to.
TEST_F(ItemTreeMemoryTest, RunningOutOfMemoryMidTreeFreesWhatWasMade) {
  CMenuItem holder;
  test_trees::FillLevelByLevel(holder.m_SubItems, 200, 3);
  const Text tooLong(70000, u'x');
  holder.m_SubItems[0].m_SubItems[1].m_SubItems[1].m_strURL = tooLong;
  const Bytes record = StoredItems(holder.m_SubItems);
  const auto load = [&] {
    CMenuItemArray items;
    Archive ar(record.data(), record.size());
    LoadItems(ar, items);
  };
  const auto copy = [&] { const CMenuItem copied(holder); };
  for (const auto& make : {std::function<void()>(load), std::function<void()>(copy)}) {
    const size_t before = heap_counter::Held();
    heap_counter::FailAllocationOf(sizeof(uint32_t) + tooLong.size() * sizeof(char16_t));
    EXPECT_THROW(make(), std::bad_alloc);
    EXPECT_EQ(heap_counter::Held(), before);
  }
}

// A record that announces more items than it can hold is refused before anything is allocated
// for them, at any depth.
TEST_F(ItemTreeMemoryTest, HostileCountsAllocateNothing) {
  Bytes hostile = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
  hostile.resize(1 << 20);
  Bytes nested;
  for (int level = 0; level < 1000; ++level) nested.insert(nested.end(), {0xE8, 0x03, 0, 0, 0, 0, 0, 1, 0, 0, 0});
  nested.resize(nested.size() + (1 << 16));
  for (const Bytes* record : {&hostile, &nested}) {
    CMenuItemArray items;
    Archive ar(record->data(), record->size());
    const size_t before = heap_counter::Held();
    heap_counter::StartPeak();
    EXPECT_THROW(LoadItems(ar, items), ArchiveEndOfFile);
    EXPECT_LE(heap_counter::Peak() - before, size_t{64} << 10);
  }
}

// An element loaded from `record`, then edited so that its tree lies in every place a tree can:
// the loaded block, lists moved out of it into storage of their own, a list of items built one
// by one, a text too long for the block's arena.
std::unique_ptr<CPavixExtension> LoadedAndEdited(const Bytes& record) {
  auto element = std::make_unique<CPavixExtension>();
  Archive ar(record.data(), record.size());
  element->Serialize(ar);
  CMenuItemArray& items = element->m_MenuItems;
  items[1].m_SubItems.Add(test_trees::Item(u"added below"));
  CMenuItem built = test_trees::Item(u"built");
  test_trees::FillSmallTree(built.m_SubItems);
  items.Add(built);
  items[2].m_SubItems[0].m_strURL = Text(70000, u'x');
  items.RemoveAt(0);
  return element;
}

// An element must always be able to go: its destruction allocates nothing, so memory running out
// then, or at any step of loading and editing it, frees everything and ends nothing.
TEST_F(ItemTreeMemoryTest, ElementGoesWhenMemoryHasRunOut) {
  CPavixExtension stored;
  Archive storedRecord(record_.data(), record_.size());
  LoadItems(storedRecord, stored.m_MenuItems);
  test_trees::FillChain(stored.m_MenuItems[3].m_SubItems, 10000);
  const Bytes record = test_records::StoredRecord(stored);

  const size_t before = heap_counter::Held();
  std::unique_ptr<CPavixExtension> element = LoadedAndEdited(record);
  heap_counter::FailEveryAllocation(true);
  element.reset();
  heap_counter::FailEveryAllocation(false);
  EXPECT_EQ(heap_counter::Held(), before);

  int failures = 0;
  for (size_t count = 1;; ++count) {
    heap_counter::FailAllocationAfter(count);
    bool failed = false;
    try {
      LoadedAndEdited(record);
    } catch (const std::bad_alloc&) {
      failed = true;
      ++failures;
    }
    heap_counter::FailAllocationAfter(0);
    ASSERT_EQ(heap_counter::Held(), before) << "allocation " << count;
    if (!failed) break;
  }
  EXPECT_GT(failures, 5);
}

}  // namespace
