/*
 * Keeps items in a vector and raises one counter, shared by all arrays, whenever an operation may
 * move, add or destroy items. An index built at one count is current while the count stays the
 * same, though the count may also rise without a real change. Add and InsertAt grow through
 * SetSize, so one rule governs their growth. The counter is a plain number, so arrays must not
 * change on two threads at once.
 */
#include "core/ItemArray.h"

#include <algorithm>
#include <utility>

#include "core/MenuItem.h"

namespace item_array {
namespace {
unsigned long long g_shapeGeneration = 0;
void ShapeChanged() { ++g_shapeGeneration; }
}  // namespace

unsigned long long ShapeGeneration() { return g_shapeGeneration; }
}  // namespace item_array

using item_array::ShapeChanged;

template <typename Item>
ItemArray<Item>::~ItemArray() {
  ShapeChanged();
}

template <typename Item>
ItemArray<Item>::ItemArray(ItemArray&& other) noexcept : items_(std::move(other.items_)), growStep_(other.growStep_) {
  ShapeChanged();
}

template <typename Item>
ItemArray<Item>& ItemArray<Item>::operator=(ItemArray&& other) noexcept {
  items_.swap(other.items_);
  std::swap(growStep_, other.growStep_);
  ShapeChanged();
  return *this;
}

template <typename Item>
void ItemArray<Item>::SetSize(int size, int growStep) {
  ShapeChanged();
  if (growStep >= 0) growStep_ = growStep;
  const size_t n = size > 0 ? static_cast<size_t>(size) : 0;
  if (n == 0) {
    // Swapping with an empty vector frees the storage, which resize(0) would keep.
    std::vector<Item>().swap(items_);
    return;
  }
  if (n > items_.capacity()) {
    size_t step = static_cast<size_t>(growStep_);
    // With 100 items in a full array the step is 100 / 8 = 12, so room grows to 112; with 10 items
    // it is raised to 4.
    if (step == 0) step = std::clamp<size_t>(items_.size() / 8, 4, 1024);
    items_.reserve(std::max(items_.capacity() + step, n));
  }
  items_.resize(n);
}

template <typename Item>
void ItemArray<Item>::Reserve(int size) {
  if (size <= 0 || static_cast<size_t>(size) <= items_.capacity()) return;
  // The elements move to new storage, so an index of their addresses is stale.
  ShapeChanged();
  items_.reserve(static_cast<size_t>(size));
}

template <typename Item>
int ItemArray<Item>::Add(const Item& item) {
  // Copied first: `item` may be an element of this array, which growing moves.
  Item copy(item);
  const int index = GetSize();
  SetSize(index + 1);
  items_.back() = std::move(copy);
  return index;
}

template <typename Item>
void ItemArray<Item>::InsertAt(int index, const Item& item) {
  Add(item);
  // Add put the copy last; the rotation brings it to `index`: a b c x becomes a x b c for index 1.
  std::rotate(items_.begin() + index, items_.end() - 1, items_.end());
}

template <typename Item>
void ItemArray<Item>::RemoveAt(int index) {
  ShapeChanged();
  items_.erase(items_.begin() + index);
}

template <typename Item>
void ItemArray<Item>::RemoveAll() {
  SetSize(0);
}

template <typename Item>
std::vector<Item> ItemArray<Item>::TakeAll() {
  ShapeChanged();
  return std::exchange(items_, {});
}

template class ItemArray<CMenuItem>;
template class ItemArray<CMenuBarItem>;
