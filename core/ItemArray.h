#pragma once

#include <cstddef>
#include <vector>

#include "platform/Export.h"

// The growable array that holds menu items by value. It grows in steps (the grow step when one
// is set, else an eighth of the size, between 4 and 1024) so that appending one at a time does
// not reallocate on every append.
//
// Every change of shape (size, storage, a moved or destroyed array) bumps the module's shape
// generation, which tells an index of a tree that it has to be rebuilt. So that the generation is
// one whatever binary asks for the change, every operation that changes the shape is defined in
// the module alone and exported: a host that edits an item tree runs the module's code. Only the
// reading operations are inline.
namespace item_array {
// The generation of every item array's shape, in the module.
SPOKEWISE_EXPORT unsigned long long ShapeGeneration();
}  // namespace item_array

template <typename Item>
class SPOKEWISE_EXPORT ItemArray {
 public:
  ItemArray() = default;
  ~ItemArray();
  ItemArray(const ItemArray& other) = delete;
  ItemArray& operator=(const ItemArray& other) = delete;
  ItemArray(ItemArray&& other) noexcept;
  ItemArray& operator=(ItemArray&& other) noexcept;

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
  void SetSize(int size, int growStep = -1);
  // Room for `size` elements at least, taken in one allocation of exactly that size when the
  // array must grow: for a list whose final size is known (a copied or loaded tree), so that it
  // holds no spare room.
  void Reserve(int size);
  // Appends a deep copy of `item`; returns its index.
  int Add(const Item& item);
  // Inserts a deep copy of `item` before `index` (0 to size).
  void InsertAt(int index, const Item& item);
  // Destroys the element at `index` and its sub-items.
  void RemoveAt(int index);
  void RemoveAll();

  // Moves every element out, leaving the array empty: for the tree's own level-by-level
  // release, which destroys a tree of any depth without recursion.
  std::vector<Item> TakeAll();

 private:
  std::vector<Item> items_;
  int growStep_ = 0;
};
