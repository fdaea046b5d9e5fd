#include "core/MenuItem.h"

#include <array>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Archive.h"

namespace {

// Smallest item records: five empty texts of one length byte each, the flag, the sub-item count.
constexpr size_t kMinimumMenuItemBytes = 5 + 4 + 2;
constexpr size_t kMinimumMenuBarItemBytes = 5 + 2;

// The five texts of an item in record order.
template <typename Item>
auto TextsOf(Item& item) {
  return std::array{&item.m_strText, &item.m_strURL, &item.m_strTarget, &item.m_strIcon, &item.m_strTitle};
}

// Only the editor's items carry the expanded flag; the clipboard's form does not.
template <typename Item>
constexpr bool kHasExpandedFlag = std::is_same_v<std::remove_const_t<Item>, CMenuItem>;

template <typename Item>
void CopyFields(Item& to, const Item& from) {
  CopyItemTexts(to, from);
  if constexpr (kHasExpandedFlag<Item>) to.m_bExpanded = from.m_bExpanded;
}

template <typename Item>
void SwapFields(Item& a, Item& b) {
  const auto textsOfA = TextsOf(a);
  const auto textsOfB = TextsOf(b);
  for (size_t i = 0; i < textsOfA.size(); ++i) textsOfA[i]->swap(*textsOfB[i]);
  if constexpr (kHasExpandedFlag<Item>) std::swap(a.m_bExpanded, b.m_bExpanded);
  std::swap(a.m_SubItems, b.m_SubItems);
}

template <typename Item>
void StoreTexts(Archive& ar, const Item& item) {
  for (const Text* text : TextsOf(item)) ar.WriteText(*text);
  if constexpr (kHasExpandedFlag<Item>) ar.WriteInt(item.m_bExpanded);
}

template <typename Item>
void LoadTexts(Archive& ar, Item& item) {
  for (Text* text : TextsOf(item)) *text = ar.ReadText();
  if constexpr (kHasExpandedFlag<Item>) item.m_bExpanded = ar.ReadInt();
}

size_t MinimumRecordBytes(const CMenuItem*) { return kMinimumMenuItemBytes; }
size_t MinimumRecordBytes(const CMenuBarItem*) { return kMinimumMenuBarItemBytes; }

// Copy construction: the fields, then the sub-items at each level, parents before children.
template <typename Item>
void CopyTree(Item& to, const Item& from) {
  std::vector<std::pair<Item*, const Item*>> pending{{&to, &from}};
  while (!pending.empty()) {
    auto [target, source] = pending.back();
    pending.pop_back();
    CopyFields(*target, *source);
    const int count = source->m_SubItems.GetSize();
    target->m_SubItems.Reserve(count);
    target->m_SubItems.SetSize(count);
    for (int i = count - 1; i >= 0; --i) pending.emplace_back(&target->m_SubItems[i], &source->m_SubItems[i]);
  }
}

// Destroys the sub-items one level at a time, so that no destructor recurses.
template <typename Item>
void ReleaseSubItems(ItemArray<Item>& subItems) {
  if (subItems.IsEmpty()) return;
  std::vector<Item> pending = subItems.TakeAll();
  while (!pending.empty()) {
    Item last = std::move(pending.back());
    pending.pop_back();
    for (Item& child : last.m_SubItems.TakeAll()) pending.push_back(std::move(child));
  }
}

// Pre-order, each item followed by the count of its sub-items.
template <typename Item>
void StoreTree(Archive& ar, const ItemArray<Item>& top) {
  ar.WriteCount(static_cast<uint32_t>(top.GetSize()));
  VisitPreorder(top, [&ar](const Item& item) {
    StoreTexts(ar, item);
    ar.WriteCount(static_cast<uint32_t>(item.m_SubItems.GetSize()));
    return true;
  });
}

// Every list is sized to its count before its items are read, so each count is checked against
// the bytes left for all the items announced and not yet read: nothing is allocated for items
// the record cannot hold.
template <typename Item>
void LoadTree(Archive& ar, ItemArray<Item>& top) {
  const size_t minimumBytes = MinimumRecordBytes(static_cast<const Item*>(nullptr));
  uint64_t announced = 0;
  auto readList = [&](ItemArray<Item>& list) {
    const uint32_t count = ar.ReadCount();
    ar.RequireRoomFor(announced + count, minimumBytes);
    announced += count;
    list.Reserve(static_cast<int>(count));
    list.SetSize(static_cast<int>(count));
  };
  readList(top);
  // The walk goes down into each item's sub-items once the item has sized them.
  VisitPreorder(top, [&](Item& item) {
    --announced;
    LoadTexts(ar, item);
    readList(item.m_SubItems);
    return true;
  });
}

// The bodies the two kinds of item share.
template <typename Item>
Item& AssignCopy(Item& self, const Item& other) {
  if (&self == &other) return self;
  // A full copy first: `other` may lie inside this item's own subtree.
  Item copy(other);
  SwapFields(self, copy);
  return self;
}

template <typename Item>
Item& AssignMoved(Item& self, Item&& other) {
  if (&self == &other) return self;
  Item taken(std::move(other));
  SwapFields(self, taken);
  return self;
}

template <typename Item>
void SerializeItem(Item& self, Archive& ar) {
  if (ar.IsStoring()) {
    StoreTexts(ar, self);
    StoreTree(ar, self.m_SubItems);
  } else {
    // Read into a fresh item, so that a record that ends early leaves this one as it was.
    Item loaded;
    LoadTexts(ar, loaded);
    LoadTree(ar, loaded.m_SubItems);
    SwapFields(self, loaded);
  }
}

}  // namespace

CMenuItem::CMenuItem(const CMenuItem& other) { CopyTree(*this, other); }
CMenuItem& CMenuItem::operator=(const CMenuItem& other) { return AssignCopy(*this, other); }
CMenuItem& CMenuItem::operator=(CMenuItem&& other) noexcept { return AssignMoved(*this, std::move(other)); }
CMenuItem::~CMenuItem() { ReleaseSubItems(m_SubItems); }
void CMenuItem::Serialize(Archive& ar) { SerializeItem(*this, ar); }

CMenuBarItem::CMenuBarItem(const CMenuBarItem& other) { CopyTree(*this, other); }
CMenuBarItem& CMenuBarItem::operator=(const CMenuBarItem& other) { return AssignCopy(*this, other); }
CMenuBarItem& CMenuBarItem::operator=(CMenuBarItem&& other) noexcept { return AssignMoved(*this, std::move(other)); }
CMenuBarItem::~CMenuBarItem() { ReleaseSubItems(m_SubItems); }
void CMenuBarItem::Serialize(Archive& ar) { SerializeItem(*this, ar); }

void StoreItems(Archive& ar, const CMenuItemArray& items) { StoreTree(ar, items); }
void LoadItems(Archive& ar, CMenuItemArray& items) { LoadTree(ar, items); }
void StoreItems(Archive& ar, const CMenuBarItemArray& items) { StoreTree(ar, items); }
void LoadItems(Archive& ar, CMenuBarItemArray& items) { LoadTree(ar, items); }

int CountDescendants(const CMenuItem& item) { return CountItems(item.m_SubItems); }

int CountItems(const CMenuItemArray& items) {
  int count = 0;
  VisitPreorder(items, [&](const CMenuItem&) { return ++count, true; });
  return count;
}
