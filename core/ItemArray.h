#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// The growable array that holds menu items by value. It grows in steps (the grow step when one
// is set, else an eighth of the size, between 4 and 1024) so that appending one at a time does
// not reallocate on every append. Every change of shape bumps a process-wide generation, which
// lets an index of a tree see that it has to be rebuilt.
namespace item_array {
// The generation of every item array's shape; see ItemArray.
extern unsigned long long g_shapeGeneration;
inline void ShapeChanged() { ++g_shapeGeneration; }
}  // namespace item_array

template <typename Item>
class ItemArray {
 public:
  ItemArray() = default;
  ~ItemArray() { item_array::ShapeChanged(); }
  ItemArray(const ItemArray& other) = delete;
  ItemArray& operator=(const ItemArray& other) = delete;
  ItemArray(ItemArray&& other) noexcept
      : items_(std::move(other.items_)), growStep_(other.growStep_) {
    item_array::ShapeChanged();
  }
  ItemArray& operator=(ItemArray&& other) noexcept {
    items_.swap(other.items_);
    std::swap(growStep_, other.growStep_);
    item_array::ShapeChanged();
    return *this;
  }

  int GetSize() const { return static_cast<int>(items_.size()); }
  bool IsEmpty() const { return items_.empty(); }
  size_t Capacity() const { return items_.capacity(); }

  Item& operator[](int index) { return items_[static_cast<size_t>(index)]; }
  const Item& operator[](int index) const { return items_[static_cast<size_t>(index)]; }
  Item* begin() { return items_.data(); }
  Item* end() { return items_.data() + items_.size(); }
  const Item* begin() const { return items_.data(); }
  const Item* end() const { return items_.data() + items_.size(); }

  // Resizes to `size` elements; a grow step of -1 keeps the step as it is.
  void SetSize(int size, int growStep = -1) {
    item_array::ShapeChanged();
    if (growStep >= 0) growStep_ = growStep;
    const size_t n = size > 0 ? static_cast<size_t>(size) : 0;
    if (n == 0) {
      std::vector<Item>().swap(items_);
      return;
    }
    if (n > items_.capacity()) {
      size_t step = static_cast<size_t>(growStep_);
      if (step == 0) step = std::clamp<size_t>(items_.size() / 8, 4, 1024);
      items_.reserve(std::max(items_.capacity() + step, n));
    }
    items_.resize(n);
  }

  // Room for `size` elements at least, taken in one allocation of exactly that size when the
  // array must grow: for a list whose final size is known (a copied or loaded tree), so that it
  // holds no spare room.
  void Reserve(int size) {
    if (size > 0 && static_cast<size_t>(size) > items_.capacity()) items_.reserve(static_cast<size_t>(size));
  }

  // Appends a deep copy of `item`; returns its index.
  int Add(const Item& item) {
    const int index = GetSize();
    SetSize(index + 1);
    items_.back() = item;
    return index;
  }

  // Inserts a deep copy of `item` before `index` (0 to size).
  void InsertAt(int index, const Item& item) {
    Add(item);
    std::rotate(items_.begin() + index, items_.end() - 1, items_.end());
  }

  // Destroys the element at `index` and its sub-items.
  void RemoveAt(int index) {
    item_array::ShapeChanged();
    items_.erase(items_.begin() + index);
  }

  void RemoveAll() { SetSize(0); }

  // The storage itself, for the tree's own non-recursive walks.
  std::vector<Item>& Storage() { return items_; }

 private:
  std::vector<Item> items_;
  int growStep_ = 0;
};
