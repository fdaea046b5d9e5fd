#include "core/MenuItem.h"

#include <array>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Archive.h"

namespace item_array {
unsigned long long g_shapeGeneration = 0;
}

namespace {

// Smallest item records: five empty texts of one length byte each, the flag, the sub-item count.
constexpr size_t kMinimumMenuItemBytes = 5 + 4 + 2;
constexpr size_t kMinimumMenuBarItemBytes = 5 + 2;

void CopyFields(CMenuItem& to, const CMenuItem& from) {
  CopyItemTexts(to, from);
  to.m_bExpanded = from.m_bExpanded;
}

void CopyFields(CMenuBarItem& to, const CMenuBarItem& from) { CopyItemTexts(to, from); }

void SwapFields(CMenuItem& a, CMenuItem& b) {
  a.m_strText.swap(b.m_strText);
  a.m_strURL.swap(b.m_strURL);
  a.m_strTarget.swap(b.m_strTarget);
  a.m_strIcon.swap(b.m_strIcon);
  a.m_strTitle.swap(b.m_strTitle);
  std::swap(a.m_bExpanded, b.m_bExpanded);
  std::swap(a.m_SubItems, b.m_SubItems);
}

void SwapFields(CMenuBarItem& a, CMenuBarItem& b) {
  a.m_strText.swap(b.m_strText);
  a.m_strURL.swap(b.m_strURL);
  a.m_strTarget.swap(b.m_strTarget);
  a.m_strIcon.swap(b.m_strIcon);
  a.m_strTitle.swap(b.m_strTitle);
  std::swap(a.m_SubItems, b.m_SubItems);
}

// The five texts of an item in record order.
template <typename Item>
auto TextsOf(Item& item) {
  return std::array{&item.m_strText, &item.m_strURL, &item.m_strTarget, &item.m_strIcon, &item.m_strTitle};
}

// Only the editor's items carry the expanded flag; the clipboard's form does not.
template <typename Item>
constexpr bool kHasExpandedFlag = std::is_same_v<std::remove_const_t<Item>, CMenuItem>;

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
  std::vector<Item> pending = std::move(subItems.Storage());
  while (!pending.empty()) {
    Item last = std::move(pending.back());
    pending.pop_back();
    auto& children = last.m_SubItems.Storage();
    for (Item& child : children) pending.push_back(std::move(child));
    children.clear();
  }
}

// Pre-order, each item followed by the count of its sub-items.
template <typename Item>
void StoreTree(Archive& ar, const ItemArray<Item>& top) {
  struct Frame {
    const ItemArray<Item>* list;
    int next;
  };
  ar.WriteCount(static_cast<uint32_t>(top.GetSize()));
  std::vector<Frame> stack{{&top, 0}};
  while (!stack.empty()) {
    Frame& frame = stack.back();
    if (frame.next == frame.list->GetSize()) {
      stack.pop_back();
      continue;
    }
    const Item& item = (*frame.list)[frame.next++];
    StoreTexts(ar, item);
    ar.WriteCount(static_cast<uint32_t>(item.m_SubItems.GetSize()));
    stack.push_back({&item.m_SubItems, 0});
  }
}

// Every list is sized to its count before its items are read, so each count is checked against
// the bytes left for all the items announced and not yet read: nothing is allocated for items
// the record cannot hold.
template <typename Item>
void LoadTree(Archive& ar, ItemArray<Item>& top) {
  struct Frame {
    ItemArray<Item>* list;
    int next;
  };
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
  std::vector<Frame> stack{{&top, 0}};
  while (!stack.empty()) {
    Frame& frame = stack.back();
    if (frame.next == frame.list->GetSize()) {
      stack.pop_back();
      continue;
    }
    Item& item = (*frame.list)[frame.next++];
    --announced;
    LoadTexts(ar, item);
    readList(item.m_SubItems);
    stack.push_back({&item.m_SubItems, 0});
  }
}

}  // namespace

CMenuItem::CMenuItem(const CMenuItem& other) { CopyTree(*this, other); }

CMenuItem& CMenuItem::operator=(const CMenuItem& other) {
  if (this == &other) return *this;
  // A full copy first: `other` may lie inside this item's own subtree.
  CMenuItem copy(other);
  SwapFields(*this, copy);
  return *this;
}

CMenuItem& CMenuItem::operator=(CMenuItem&& other) noexcept {
  if (this == &other) return *this;
  CMenuItem taken(std::move(other));
  SwapFields(*this, taken);
  return *this;
}

CMenuItem::~CMenuItem() { ReleaseSubItems(m_SubItems); }

void CMenuItem::Serialize(Archive& ar) {
  if (ar.IsStoring()) {
    StoreTexts(ar, *this);
    StoreTree(ar, m_SubItems);
  } else {
    CMenuItem loaded;
    LoadTexts(ar, loaded);
    LoadTree(ar, loaded.m_SubItems);
    SwapFields(*this, loaded);
  }
}

CMenuBarItem::CMenuBarItem(const CMenuBarItem& other) { CopyTree(*this, other); }

CMenuBarItem& CMenuBarItem::operator=(const CMenuBarItem& other) {
  if (this == &other) return *this;
  CMenuBarItem copy(other);
  SwapFields(*this, copy);
  return *this;
}

CMenuBarItem& CMenuBarItem::operator=(CMenuBarItem&& other) noexcept {
  if (this == &other) return *this;
  CMenuBarItem taken(std::move(other));
  SwapFields(*this, taken);
  return *this;
}

CMenuBarItem::~CMenuBarItem() { ReleaseSubItems(m_SubItems); }

void CMenuBarItem::Serialize(Archive& ar) {
  if (ar.IsStoring()) {
    StoreTexts(ar, *this);
    StoreTree(ar, m_SubItems);
  } else {
    CMenuBarItem loaded;
    LoadTexts(ar, loaded);
    LoadTree(ar, loaded.m_SubItems);
    SwapFields(*this, loaded);
  }
}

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
