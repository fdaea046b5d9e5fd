#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/Export.h"

template <typename Item>
class ItemTreeBuilder;

// What one block of an item tree was made to hold (see ItemTreeBuilder); the block opens with it.
struct ItemTreeSize {
  uint64_t items = 0;
  uint64_t characters = 0;
};

// The growable array that holds menu items by value. Its elements lie in one of three places:
// - storage of the array's own, which grows in steps (the grow step when one is set, else an
//   eighth of the size, between 4 and 1024) so that appending one at a time does not
//   reallocate on every append;
// - the block of a loaded or copied tree (see ItemTreeBuilder): one allocation holding every
//   item of the tree, each item list a contiguous range of it, and the characters of all their
//   texts. The tree's top array owns the block, the arrays below it are ranges of it. An array
//   in a block that has to grow moves its elements to storage of its own; one that shrinks
//   stays where it is, with as much room as elements;
// - nowhere, when the array is empty and has never had storage.
// An array keeps its elements' sub-items reachable however it is moved: one that holds ranges
// of another array's block becomes a copy of its own when it is moved out of that tree.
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
  // Moves may copy: an array or text that lies in a block another array owns is copied out of
  // it, which takes memory, so they are not noexcept.
  ItemArray(ItemArray&& other);
  ItemArray& operator=(ItemArray&& other);

  int GetSize() const { return static_cast<int>(sizeAndPlace_ >> kPlaceBits); }
  bool IsEmpty() const { return GetSize() == 0; }
  // How many elements fit before the array has to move them.
  size_t Capacity() const;
  // For the top list of a tree made in one block (loaded or copied): what the block was made
  // to hold. Edits since, which may have added or taken items and texts, are not counted in it.
  // Null for every other list.
  const ItemTreeSize* BlockSize() const { return WhereHeld() == kOwnsBlock ? BlockOf(Items()) : nullptr; }

  Item& operator[](int index) { return Items()[index]; }
  const Item& operator[](int index) const { return Items()[index]; }
  Item* begin() { return Items(); }
  Item* end() { return Items() + GetSize(); }
  const Item* begin() const { return Items(); }
  const Item* end() const { return Items() + GetSize(); }

  // Resizes to `size` elements; a grow step of -1 keeps the step as it is.
  void SetSize(int size, int growStep = -1);
  // Room for `size` elements at least, taken in one allocation of exactly that size when the
  // array must grow.
  void Reserve(int size);
  // Appends a deep copy of `item`; returns its index.
  int Add(const Item& item);
  // Inserts a deep copy of `item` before `index` (0 to size).
  void InsertAt(int index, const Item& item);
  // Destroys the element at `index` and its sub-items.
  void RemoveAt(int index);
  void RemoveAll();

  // Takes the elements of `other` as they are, leaving it empty: for the sub-items of an item
  // that moves to another place within its tree, where they stay.
  void TakeHeld(ItemArray& other);

 private:
  friend class ItemTreeBuilder<Item>;

  // Where the elements lie, in the lowest bits beside the size.
  enum Place : uint32_t { kNowhere, kInBlock, kOwnsBlock, kOwnStorage };
  static constexpr int kPlaceBits = 2;
  struct OwnStorage;

  Item* Items() const {
    Item* items;
    std::memcpy(&items, items_, sizeof items);
    return items;
  }
  // The block whose items begin at `items`: its size comes first.
  static ItemTreeSize* BlockOf(Item* items) { return reinterpret_cast<ItemTreeSize*>(items) - 1; }
  static Item* ItemsOf(ItemTreeSize* block) { return reinterpret_cast<Item*>(block + 1); }
  Place WhereHeld() const { return static_cast<Place>(sizeAndPlace_ & ((1u << kPlaceBits) - 1)); }
  OwnStorage* Storage() const;
  // Inline, so that a tree being built keeps its own state in registers around it.
  void Hold(Item* items, int size, Place place) {
    std::memcpy(items_, &items, sizeof items);
    sizeAndPlace_ = static_cast<uint32_t>(size) << kPlaceBits | place;
  }
  void SetCount(int size) { Hold(Items(), size, WhereHeld()); }
  // Whether the array can move to any other place as it is: it reaches into no block but its own.
  bool IsSelfContained() const;
  // Storage of the array's own for `capacity` elements, the present ones moved into it.
  void MoveToOwnStorage(size_t capacity);
  // Room for `size` elements, grown in steps.
  void Grow(int size);
  // Destroys the elements from `first` on.
  void DestroyFrom(int first);
  // Destroys every element and frees what the array holds.
  void Release();
  // What an array holds, taken out of it so that its elements can be destroyed level by level.
  struct Held {
    Item* items;
    uint32_t sizeAndPlace;
  };
  Held Take();
  // Destroys the elements of `held` and everything below them without recursion and without
  // allocating, then frees the storage they held.
  static void Destroy(Held held);

  // Four-byte aligned, like the rest of an item: an item carries no padding.
  alignas(4) unsigned char items_[8] = {};
  uint32_t sizeAndPlace_ = 0;
};
