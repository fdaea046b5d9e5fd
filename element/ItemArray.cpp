#include "element/ItemArray.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <utility>

// For the two kinds of item the module instantiates the array for, at the end; the array asks of
// an item only its copy, its relocation and its sub-items.
#include "element/MenuItem.h"

namespace item_array {
namespace {
unsigned long long g_shapeGeneration = 0;
void ShapeChanged() { ++g_shapeGeneration; }
}  // namespace

unsigned long long ShapeGeneration() { return g_shapeGeneration; }
}  // namespace item_array

using item_array::ShapeChanged;

// Storage of an array's own: this header, then room for `capacity` elements.
template <typename Item>
struct ItemArray<Item>::OwnStorage {
  uint32_t capacity;
  int32_t growStep;
  // The block the array owned before its elements moved here: their sub-items and texts may
  // still lie in it, so it goes with this storage.
  void* formerBlock;
  // The elements came from a range of another array's block, which their sub-items and texts
  // may still reach into.
  bool holdsRanges;

  Item* Items() { return reinterpret_cast<Item*>(this + 1); }
  static OwnStorage* Of(Item* items) { return reinterpret_cast<OwnStorage*>(items) - 1; }
  static OwnStorage* Make(size_t capacity, int32_t growStep, void* formerBlock, bool holdsRanges) {
    void* memory = ::operator new(sizeof(OwnStorage) + capacity * sizeof(Item));
    return new (memory) OwnStorage{static_cast<uint32_t>(capacity), growStep, formerBlock, holdsRanges};
  }
};

namespace {

// The most elements an array holds: its size shares 32 bits with its place.
constexpr int kMostElements = (1 << 30) - 1;

void CheckSize(int size) {
  if (size > kMostElements) throw std::length_error("an item array cannot hold that many items");
}

}  // namespace

template <typename Item>
ItemArray<Item>::~ItemArray() {
  ShapeChanged();
  Release();
}

template <typename Item>
ItemArray<Item>::ItemArray(ItemArray&& other) {
  ShapeChanged();
  if (other.IsSelfContained()) {
    TakeHeld(other);
    return;
  }
  // Its elements reach into a block another array owns, which may go before this one does.
  ItemArray copy = Item::CopyOfList(other);
  TakeHeld(copy);
  other.RemoveAll();
}

template <typename Item>
ItemArray<Item>& ItemArray<Item>::operator=(ItemArray&& other) {
  if (this == &other) return *this;
  // Taken first: `other` may lie below one of this array's elements.
  ItemArray taken(std::move(other));
  std::swap(items_, taken.items_);
  std::swap(sizeAndPlace_, taken.sizeAndPlace_);
  return *this;
}

template <typename Item>
size_t ItemArray<Item>::Capacity() const {
  return WhereHeld() == kOwnStorage ? Storage()->capacity : static_cast<size_t>(GetSize());
}

template <typename Item>
void ItemArray<Item>::SetSize(int size, int growStep) {
  ShapeChanged();
  CheckSize(size);
  const int count = std::max(size, 0);
  const int32_t step = growStep >= 0 ? growStep : WhereHeld() == kOwnStorage ? Storage()->growStep : 0;
  if (count == 0) {
    Release();
    // An array without elements keeps a grow step that was set in storage without room.
    if (step != 0) Hold(OwnStorage::Make(0, step, nullptr, false)->Items(), 0, kOwnStorage);
    return;
  }
  if (static_cast<size_t>(count) > Capacity()) {
    const size_t growth = step != 0 ? static_cast<size_t>(step) : std::clamp<size_t>(GetSize() / 8, 4, 1024);
    MoveToOwnStorage(std::max(Capacity() + growth, static_cast<size_t>(count)));
  } else if (step != 0 && WhereHeld() != kOwnStorage) {
    // A grow step is kept in storage of the array's own.
    MoveToOwnStorage(Capacity());
  }
  if (WhereHeld() == kOwnStorage) Storage()->growStep = step;
  if (count < GetSize()) {
    DestroyFrom(count);
    return;
  }
  Item* items = Items();
  for (int i = GetSize(); i < count; ++i) new (items + i) Item();
  SetCount(count);
}

template <typename Item>
void ItemArray<Item>::Reserve(int size) {
  if (size <= 0 || static_cast<size_t>(size) <= Capacity()) return;
  CheckSize(size);
  // The elements move to new storage, so an index of their addresses is stale.
  ShapeChanged();
  MoveToOwnStorage(static_cast<size_t>(size));
}

template <typename Item>
int ItemArray<Item>::Add(const Item& item) {
  const int index = GetSize();
  InsertAt(index, item);
  return index;
}

template <typename Item>
void ItemArray<Item>::InsertAt(int index, const Item& item) {
  ShapeChanged();
  // Copied first: `item` may be an element of this array, which growing moves.
  Item copy(item);
  const int size = GetSize();
  CheckSize(size + 1);
  Grow(size + 1);
  Item* items = Items();
  for (int i = size; i > index; --i) Item::Relocate(items + i, items[i - 1]);
  Item::Relocate(items + index, copy);
  SetCount(size + 1);
}

template <typename Item>
void ItemArray<Item>::RemoveAt(int index) {
  ShapeChanged();
  Item* items = Items();
  Destroy({items + index, 1u << kPlaceBits | kInBlock});
  const int size = GetSize();
  for (int i = index; i + 1 < size; ++i) Item::Relocate(items + i, items[i + 1]);
  SetCount(size - 1);
}

template <typename Item>
void ItemArray<Item>::RemoveAll() {
  SetSize(0);
}

template <typename Item>
typename ItemArray<Item>::OwnStorage* ItemArray<Item>::Storage() const {
  return OwnStorage::Of(Items());
}

template <typename Item>
bool ItemArray<Item>::IsSelfContained() const {
  switch (WhereHeld()) {
    case kInBlock: return false;
    case kOwnStorage: return !Storage()->holdsRanges;
    default: return true;
  }
}

template <typename Item>
void ItemArray<Item>::MoveToOwnStorage(size_t capacity) {
  ShapeChanged();
  const Place place = WhereHeld();
  OwnStorage* const old = place == kOwnStorage ? Storage() : nullptr;
  OwnStorage* storage = OwnStorage::Make(capacity, old ? old->growStep : 0,
                                         old                   ? old->formerBlock
                                         : place == kOwnsBlock ? BlockOf(Items())
                                                               : nullptr,
                                         old ? old->holdsRanges : place == kInBlock);
  const int size = GetSize();
  Item* from = Items();
  for (int i = 0; i < size; ++i) Item::Relocate(storage->Items() + i, from[i]);
  ::operator delete(old);
  Hold(storage->Items(), size, kOwnStorage);
}

template <typename Item>
void ItemArray<Item>::Grow(int size) {
  if (static_cast<size_t>(size) <= Capacity()) return;
  const int32_t step = WhereHeld() == kOwnStorage ? Storage()->growStep : 0;
  const size_t growth = step != 0 ? static_cast<size_t>(step) : std::clamp<size_t>(GetSize() / 8, 4, 1024);
  MoveToOwnStorage(std::max(Capacity() + growth, static_cast<size_t>(size)));
}

template <typename Item>
void ItemArray<Item>::DestroyFrom(int first) {
  const int size = GetSize();
  if (first >= size) return;
  Destroy({Items() + first, static_cast<uint32_t>(size - first) << kPlaceBits | kInBlock});
  SetCount(first);
}

template <typename Item>
void ItemArray<Item>::Release() {
  if (WhereHeld() != kNowhere) Destroy(Take());
}

template <typename Item>
void ItemArray<Item>::TakeHeld(ItemArray& other) {
  std::memcpy(items_, other.items_, sizeof items_);
  sizeAndPlace_ = std::exchange(other.sizeAndPlace_, 0);
  std::memset(other.items_, 0, sizeof other.items_);
}

template <typename Item>
typename ItemArray<Item>::Held ItemArray<Item>::Take() {
  const Held held{Items(), sizeAndPlace_};
  Hold(nullptr, 0, kNowhere);
  return held;
}

// Depth first, allocating nothing, so that an element can always go, even when memory has run
// out. The walk's way back is kept in the items it has destroyed: where an item held sub-items,
// its place, now raw, holds the list it lies in and where that list goes on, until the sub-items
// are gone. A list's storage is freed once everything below it is; blocks go last, once nothing
// is left that lies in them, chained through their headers.
template <typename Item>
void ItemArray<Item>::Destroy(Held held) {
  // Where the walk goes on once the list being destroyed is gone.
  struct Resume {
    Held list;
    int next;
    unsigned char* above;
  };
  static_assert(sizeof(Item) >= sizeof(Resume), "a destroyed item holds the way back");
  static_assert(sizeof(ItemTreeSize) >= sizeof(void*), "a block's header holds the chain of blocks");
  void* blocks = nullptr;
  const auto chainBlock = [&blocks](void* block) {
    std::memcpy(block, &blocks, sizeof blocks);
    blocks = block;
  };
  Resume at{held, 0, nullptr};
  for (;;) {
    const int size = static_cast<int>(at.list.sizeAndPlace >> kPlaceBits);
    Held below{nullptr, 0};
    while (at.next < size && below.sizeAndPlace == 0) {
      Item& item = at.list.items[at.next++];
      below = item.m_SubItems.Take();
      item.~Item();
      if (below.sizeAndPlace != 0) {
        std::memcpy(static_cast<void*>(&item), &at, sizeof at);
        at = {below, 0, reinterpret_cast<unsigned char*>(&item)};
      }
    }
    if (below.sizeAndPlace != 0) continue;
    switch (static_cast<Place>(at.list.sizeAndPlace & ((1u << kPlaceBits) - 1))) {
      case kOwnStorage: {
        OwnStorage* storage = OwnStorage::Of(at.list.items);
        if (storage->formerBlock) chainBlock(storage->formerBlock);
        ::operator delete(storage);
        break;
      }
      case kOwnsBlock: chainBlock(BlockOf(at.list.items)); break;
      default: break;
    }
    if (at.above == nullptr) break;
    std::memcpy(&at, at.above, sizeof at);
  }
  while (blocks != nullptr) {
    void* const block = blocks;
    std::memcpy(&blocks, block, sizeof blocks);
    ::operator delete(block);
  }
}

template class ItemArray<CMenuItem>;
template class ItemArray<CMenuBarItem>;
