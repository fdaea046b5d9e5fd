#include "element/MenuItem.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

#include "element/ItemFields.h"
#include "element/ItemTreeBuilder.h"
#include "platform/Archive.h"

namespace {

using item_fields::kHasExpandedFlag;
using item_fields::TextsOf;

// Smallest item records: five empty texts of one length byte each, the flag, the sub-item count.
constexpr size_t kMinimumMenuItemBytes = 5 + 4 + 2;
constexpr size_t kMinimumMenuBarItemBytes = 5 + 2;

size_t MinimumRecordBytes(const CMenuItem*) { return kMinimumMenuItemBytes; }
size_t MinimumRecordBytes(const CMenuBarItem*) { return kMinimumMenuBarItemBytes; }

// Every field of `from` into `to`: the texts and the sub-items as they are, no copy.
template <typename Item>
void MoveFields(Item& to, Item& from) {
  const auto textsOfTo = TextsOf(to);
  const auto textsOfFrom = TextsOf(from);
  for (size_t i = 0; i < textsOfTo.size(); ++i) *textsOfTo[i] = std::move(*textsOfFrom[i]);
  if constexpr (kHasExpandedFlag<Item>) to.m_bExpanded = from.m_bExpanded;
  to.m_SubItems = std::move(from.m_SubItems);
}

// Whether every text of `item` can be read past its end and is short, as the texts of a loaded
// or copied tree mostly are: such an item is sized and stored with no branch on a text's length
// or place.
template <typename Item>
bool HasShortTextsReadablePastEnd(const Item& item) {
  return ItemText::ReadablePastEndAndShorterThan(TextsOf(item), Archive::kShortTextLimit);
}

// The bytes of an item's flag and, when `withCount`, of the count of its sub-items.
template <typename Item>
size_t FieldBytes(const Item& item, bool withCount) {
  const size_t countBytes = withCount ? Archive::CountBytes(static_cast<uint32_t>(item.m_SubItems.GetSize())) : 0;
  return countBytes + (kHasExpandedFlag<Item> ? sizeof(int32_t) : 0);
}

// The bytes of the texts of an item that HasShortTextsReadablePastEnd.
template <typename Item>
size_t ShortTextBytes(const Item& item) {
  size_t bytes = 0;
  for (const ItemText* text : TextsOf(item)) bytes += Archive::ShortTextBytes(text->ViewReadablePastEnd().size());
  return bytes;
}

// The bytes of an item's record without its sub-items: its texts, its flag and, when
// `withCount`, the count of its sub-items. Inline in the walk that sizes a tree.
template <typename Item>
[[gnu::always_inline]] inline size_t StoredSize(const Item& item, bool withCount) {
  if (HasShortTextsReadablePastEnd(item)) return ShortTextBytes(item) + FieldBytes(item, withCount);
  size_t bytes = FieldBytes(item, withCount);
  for (const ItemText* text : TextsOf(item)) bytes += Archive::TextBytes(text->size());
  return bytes;
}

// The record of one item, its sub-items' excepted, in one piece put at `to`; returns where it
// ends. Inline in the walk over a tree: an item is little work, of which a call for each would
// be a good part.
template <typename Item>
[[gnu::always_inline]] inline uint8_t* StoreTexts(Archive::Writer& writer, uint8_t* to, const Item& item,
                                                  bool withCount) {
  if (HasShortTextsReadablePastEnd(item)) {
    to = writer.Room(to, ShortTextBytes(item) + FieldBytes(item, withCount));
    // Unrolled: each text's length and place are then worked out in registers.
#pragma GCC unroll 5
    for (const ItemText* text : TextsOf(item)) to = Archive::PutShortTextReadingPast(to, text->ViewReadablePastEnd());
  } else {
    to = writer.Room(to, StoredSize(item, withCount));
    for (const ItemText* text : TextsOf(item)) to = Archive::PutText(to, *text);
  }
  if constexpr (kHasExpandedFlag<Item>) to = Archive::PutInt(to, item.m_bExpanded);
  if (withCount) to = Archive::PutCount(to, static_cast<uint32_t>(item.m_SubItems.GetSize()));
  return to;
}

template <typename Item>
void LoadTexts(Archive& ar, Item& item) {
  for (ItemText* text : TextsOf(item)) *text = ar.ReadText();
  if constexpr (kHasExpandedFlag<Item>) item.m_bExpanded = ar.ReadInt();
}

// Pre-order, each item followed by the count of its sub-items.
template <typename Item>
uint8_t* StoreTree(Archive::Writer& writer, uint8_t* to, const ItemArray<Item>& top) {
  const auto count = static_cast<uint32_t>(top.GetSize());
  to = Archive::PutCount(writer.Room(to, Archive::CountBytes(count)), count);
  VisitPreorder(top, [&](const Item& item) { return to = StoreTexts(writer, to, item, true), true; });
  return to;
}

template <typename Item>
void StoreTree(Archive& ar, const ItemArray<Item>& top) {
  Archive::Writer writer(ar);
  writer.MovedTo(StoreTree(writer, writer.Start(), top));
}

// The items of a list record in pre-order, each its texts, its flag and its own list's count,
// read into `builder`. MeasureTree has read the record through with these very reads.
template <typename Item>
void ReadTree(Archive::Rereader& ar, ItemTreeBuilder<Item>& builder) {
  builder.Top(ar.ReadCount());
  while (builder.HasNext()) {
    Item& item = builder.Next();
    // Unrolled, so that each text's branches are told apart: their lengths differ by field.
#pragma GCC unroll 5
    for (ItemText* text : TextsOf(item)) builder.Text(*text, ar);
    if constexpr (kHasExpandedFlag<Item>) item.m_bExpanded = ar.ReadInt();
    builder.SubItems(item, ar.ReadCount());
  }
}

// Reads a list record ahead without keeping it: how many items and characters it holds. In
// pre-order the items follow one another, so the record ends when every item announced has been
// read. Each count is checked against the bytes left for all the items announced and not yet
// read, so a hostile count is refused before anything is allocated for it. Every value is a
// local, so that the chain of reads, each at the place the one before left, runs in registers.
template <typename Item>
ItemTreeSize MeasureTree(Archive ar) {
  Archive::Reader reader(ar);
  const size_t minimumBytes = MinimumRecordBytes(static_cast<const Item*>(nullptr));
  ItemTreeSize size;
  uint64_t announced = 0;
  const auto announce = [&](uint32_t count) {
    reader.RequireRoomFor(announced + count, minimumBytes);
    announced += count;
    size.items += count;
  };
  announce(reader.ReadCount());
  while (announced > 0) {
    --announced;
    for (size_t text = 0; text < item_fields::kTextCount; ++text) size.characters += reader.ReadTextExtent().length;
    if constexpr (kHasExpandedFlag<Item>) reader.ReadInt();
    // Most items have no sub-items, which leave every test as it was.
    if (const uint32_t count = reader.ReadCount()) announce(count);
  }
  return size;
}

template <typename Item>
void LoadTree(Archive& ar, ItemArray<Item>& top) {
  const ItemTreeSize size = MeasureTree<Item>(ar);
  ItemTreeBuilder<Item> builder(size.items, size.characters);
  Archive::Rereader reading(ar);
  ReadTree<Item>(reading, builder);
  top = builder.Finish();
}

// The bodies the two kinds of item share.
template <typename Item>
void RelocateItem(Item* to, Item& from) {
  Item* moved = new (to) Item();
  const auto toTexts = item_fields::TextsOf(*moved);
  const auto fromTexts = item_fields::TextsOf(from);
  for (size_t i = 0; i < toTexts.size(); ++i) toTexts[i]->RelocateFrom(*fromTexts[i]);
  if constexpr (item_fields::kHasExpandedFlag<Item>) moved->m_bExpanded = from.m_bExpanded;
  moved->m_SubItems.TakeHeld(from.m_SubItems);
}

template <typename Item>
void CopyConstruct(Item& self, const Item& other) {
  CopyItemTexts(self, other);
  if constexpr (kHasExpandedFlag<Item>) self.m_bExpanded = other.m_bExpanded;
  self.m_SubItems = CopyTree(other.m_SubItems);
}

template <typename Item>
Item& AssignCopy(Item& self, const Item& other) {
  if (&self == &other) return self;
  // A full copy first: `other` may lie inside this item's own subtree.
  Item copy(other);
  MoveFields(self, copy);
  return self;
}

template <typename Item>
Item& AssignMoved(Item& self, Item&& other) {
  if (&self == &other) return self;
  Item taken(std::move(other));
  MoveFields(self, taken);
  return self;
}

template <typename Item>
void SerializeItem(Item& self, Archive& ar) {
  if (ar.IsStoring()) {
    Archive::Writer writer(ar);
    writer.MovedTo(StoreTree(writer, StoreTexts(writer, writer.Start(), self, false), self.m_SubItems));
  } else {
    // Read into a fresh item, so that a record that ends early leaves this one as it was.
    Item loaded;
    LoadTexts(ar, loaded);
    LoadTree(ar, loaded.m_SubItems);
    MoveFields(self, loaded);
  }
}

// Sizing needs no order, so the walk takes a list at a time, all its items before any of their
// own: the places of the lists to come are then known well ahead, where a walk in pre-order
// waits at every item that has sub-items for the place of their list.
size_t StoredSize(const CMenuItemArray& items) {
  size_t bytes = Archive::CountBytes(static_cast<uint32_t>(items.GetSize()));
  std::vector<const CMenuItemArray*> lists{&items};
  while (!lists.empty()) {
    const CMenuItemArray& list = *lists.back();
    lists.pop_back();
    const size_t pushed = lists.size();
    for (const CMenuItem& item : list) {
      bytes += StoredSize(item, true);
      if (!item.m_SubItems.IsEmpty()) lists.push_back(&item.m_SubItems);
    }
    std::reverse(lists.begin() + static_cast<ptrdiff_t>(pushed), lists.end());
  }
  return bytes;
}

// The most bytes StoreItems writes for a tree of `size`: each item's texts short and its count
// short, but for a long text, whose length takes more, in every kShortTextLimit characters and
// a long count in every 0xFFFF items.
size_t MostStoredBytes(const ItemTreeSize& size) {
  constexpr size_t kItemBytes =
      item_fields::kTextCount * Archive::ShortTextBytes(0) + sizeof(int32_t) + Archive::CountBytes(0);
  constexpr size_t kMoreForLongText = Archive::TextBytes(0xFFFFFFFF) - Archive::ShortTextBytes(0xFFFFFFFF);
  constexpr size_t kMoreForLongCount = Archive::CountBytes(0xFFFF) - Archive::CountBytes(0);
  return Archive::CountBytes(0xFFFF) + size.items * kItemBytes + size.characters * sizeof(char16_t) +
         (size.characters / Archive::kShortTextLimit) * kMoreForLongText + (size.items / 0xFFFF) * kMoreForLongCount;
}

}  // namespace

CMenuItem::CMenuItem(const CMenuItem& other) { CopyConstruct(*this, other); }
CMenuItem& CMenuItem::operator=(const CMenuItem& other) { return AssignCopy(*this, other); }
CMenuItem& CMenuItem::operator=(CMenuItem&& other) { return AssignMoved(*this, std::move(other)); }
CMenuItem::~CMenuItem() = default;
CMenuItemArray CMenuItem::CopyOfList(const CMenuItemArray& list) { return CopyTree(list); }
void CMenuItem::Relocate(CMenuItem* to, CMenuItem& from) noexcept { RelocateItem(to, from); }
void CMenuItem::Serialize(Archive& ar) { SerializeItem(*this, ar); }

CMenuBarItem::CMenuBarItem(const CMenuBarItem& other) { CopyConstruct(*this, other); }
CMenuBarItem& CMenuBarItem::operator=(const CMenuBarItem& other) { return AssignCopy(*this, other); }
CMenuBarItem& CMenuBarItem::operator=(CMenuBarItem&& other) { return AssignMoved(*this, std::move(other)); }
CMenuBarItem::~CMenuBarItem() = default;
CMenuBarItemArray CMenuBarItem::CopyOfList(const CMenuBarItemArray& list) { return CopyTree(list); }
void CMenuBarItem::Relocate(CMenuBarItem* to, CMenuBarItem& from) noexcept { RelocateItem(to, from); }
void CMenuBarItem::Serialize(Archive& ar) { SerializeItem(*this, ar); }

void StoreItems(Archive& ar, const CMenuItemArray& items) { StoreTree(ar, items); }
void LoadItems(Archive& ar, CMenuItemArray& items) { LoadTree(ar, items); }
void StoreItems(Archive& ar, const CMenuBarItemArray& items) { StoreTree(ar, items); }
void LoadItems(Archive& ar, CMenuBarItemArray& items) { LoadTree(ar, items); }

size_t StoreRoom(const CMenuItemArray& items) {
  const ItemTreeSize* const block = items.BlockSize();
  if (block == nullptr) return StoredSize(items);
  const size_t most = MostStoredBytes(*block);
  return most + most / 8;
}

int CountDescendants(const CMenuItem& item) { return CountItems(item.m_SubItems); }

int CountItems(const CMenuItemArray& items) {
  int count = 0;
  VisitPreorder(items, [&](const CMenuItem&) { return ++count, true; });
  return count;
}
