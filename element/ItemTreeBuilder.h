#pragma once

#include <cstdint>
#include <new>
#include <stdexcept>
#include <vector>

#include "element/ItemArray.h"
#include "element/ItemFields.h"
#include "element/ItemText.h"
#include "element/MenuItem.h"
#include "platform/Archive.h"
#include "platform/CopyBytes.h"

// Builds an item tree in one block: what it was made to hold (ItemTreeSize), every item of the
// tree in one array, each item list a contiguous range of it, and after the items the
// characters of all their texts. The caller counts the items and characters first; the block
// is allocated once, at exactly that size and the arena's spare bytes after it, which copies in
// chunks run into (see CopyBytesInChunks).
// The items then come in pre-order (an item, then its sub-items, each followed by its own), as
// a record lists them and as VisitPreorder walks a tree:
//
//   ItemTreeBuilder<CMenuItem> builder(items, characters);
//   builder.Top(count);
//   while (builder.HasNext()) {
//     CMenuItem& item = builder.Next();
//     builder.Text(item.m_strText, ...);  // and the other four
//     builder.SubItems(item, itsCount);
//   }
//   CMenuItemArray tree = builder.Finish();
//
// A builder left before Finish destroys what it has built.
//
// Only the block is allocated, and the stack of the lists the builder comes back to, as deep as
// the tree is branched.
template <typename Item>
class ItemTreeBuilder {
 public:
  ItemTreeBuilder(uint64_t items, uint64_t characters) {
    if (items > kMostItems) throw std::length_error("an item tree has too many items");
    // So that a text's distance to its characters always fits (see ItemText::PointNear).
    if (characters >= kMostCharacters) throw std::length_error("an item tree has too many characters");
    if (items == 0) return;
    block_ = static_cast<ItemTreeSize*>(::operator new(sizeof(ItemTreeSize) + items * sizeof(Item) +
                                                       characters * sizeof(char16_t) + ItemText::kArenaSpareBytes));
    *block_ = {items, characters};
    nextItem_ = ItemArray<Item>::ItemsOf(block_);
    nextCharacter_ = reinterpret_cast<char16_t*>(nextItem_ + items);
  }
  ItemTreeBuilder(const ItemTreeBuilder&) = delete;
  ItemTreeBuilder& operator=(const ItemTreeBuilder&) = delete;
  ~ItemTreeBuilder() {
    if (block_ != nullptr) DestroyUnfinished();
  }

  // Starts the tree with a top list of `count` items, which come first in the block, after its size.
  void Top(uint32_t count) {
    current_ = Reserve(count);
    topCount_ = count;
  }
  bool HasNext() const { return current_.left > 0 || !suspended_.empty(); }
  // The next item in pre-order, empty, for the caller to fill.
  Item& Next() {
    if (current_.left == 0) {
      current_ = suspended_.back();
      suspended_.pop_back();
    }
    --current_.left;
    return *new (current_.next++) Item();
  }
  // Gives `text`, of an item the builder handed out, `value` in the block.
  void Text(ItemText& text, TextView value) {
    if (!value.empty()) CopyBytes(Room(text, value.size()), value.data(), sizeof(char16_t) * value.size());
  }
  void Text(ItemText& text, const Archive::TextExtent& extent) {
    if (extent.length > 0) Archive::CopyCharacters(extent, Room(text, extent.length));
  }
  // Gives `text` the next text `ar` reads. The common form takes a path of its own, so that
  // nothing of the others' is in its way.
  template <typename Reader>
  void Text(ItemText& text, Reader& ar) {
    Archive::TextExtent extent;
    if (!ar.ReadShortWideText(extent)) return Text(text, ar.ReadTextExtent());
    if (extent.length == 0) return;
    // Short, in the block: the last copied chunk may run into the next text's room or past the
    // characters, where the block has room for it.
    char16_t* const room = nextCharacter_;
    nextCharacter_ += extent.length;
    text.PointNear(room, extent.length);
    CopyBytesInChunks(room, extent.bytes, 2 * extent.length);
  }
  // Gives `item`, the one the builder handed out last, a list of `count` sub-items, which come
  // next.
  void SubItems(Item& item, uint32_t count) {
    if (count == 0) return;
    const List list = Reserve(count);
    // The rest of the item's own list comes after the sub-items. Kept first: should that take
    // memory there is not, the item holds no list of places never filled.
    if (current_.left > 0) suspended_.push_back(current_);
    item.m_SubItems.Hold(list.next, static_cast<int>(count), ItemArray<Item>::kInBlock);
    current_ = list;
  }
  // The top list, owning the block.
  ItemArray<Item> Finish() {
    ItemTreeSize* const block = block_;
    block_ = nullptr;
    return TopList(block, topCount_);
  }

 private:
  // The most items a list can count (see ItemArray).
  static constexpr uint64_t kMostItems = (uint64_t{1} << (32 - ItemArray<Item>::kPlaceBits)) - 1;
  // With the most items, a block below 2^47 bytes.
  static constexpr uint64_t kMostCharacters = uint64_t{1} << 44;

  // The items of a list not yet reached: `left` places from `next` on.
  struct List {
    Item* next;
    uint32_t left;
  };
  // Both callers count the items with the very walk they then build from, so the places are
  // there.
  List Reserve(uint32_t count) {
    const List list{nextItem_, count};
    nextItem_ += count;
    return list;
  }
  static ItemArray<Item> TopList(ItemTreeSize* block, uint32_t count) {
    ItemArray<Item> top;
    if (count > 0)
      top.Hold(ItemArray<Item>::ItemsOf(block), static_cast<int>(count), ItemArray<Item>::kOwnsBlock);
    else
      ::operator delete(block);
    return top;
  }
  // The places not yet reached become empty items, so that the tree can go.
  [[gnu::noinline]] void DestroyUnfinished() {
    FillWithEmptyItems(current_);
    for (const List& list : suspended_) FillWithEmptyItems(list);
    TopList(block_, topCount_);
  }
  static void FillWithEmptyItems(List list) {
    while (list.left-- > 0) new (list.next++) Item();
  }

  // Room for `length` characters of `text` (empty): in the block, or in a block of the text's
  // own for a text too long for the arena's form. Both callers count the characters with the
  // very walk they then build from, so the room is there.
  char16_t* Room(ItemText& text, size_t length) {
    char16_t* room = nextCharacter_;
    nextCharacter_ += length;
    return text.PointInto(room, length) ? room : text.OwnRoom(length);
  }

  // Until Finish hands it to the top list.
  ItemTreeSize* block_ = nullptr;
  uint32_t topCount_ = 0;
  Item* nextItem_ = nullptr;
  char16_t* nextCharacter_ = nullptr;
  // The list the next item comes from, and the lists left for the sub-items of one of their
  // items, to come back to, the last on top. A list with nothing left is not kept, so that a
  // chain of any length keeps none.
  List current_{nullptr, 0};
  std::vector<List> suspended_;
};

// A copy of `source` and everything below it in one block: a compact copy, whatever edits made
// the source.
template <typename Item>
ItemArray<Item> CopyTree(const ItemArray<Item>& source) {
  uint64_t items = 0;
  uint64_t characters = 0;
  VisitPreorder(source, [&](const Item& item) {
    ++items;
    for (const ItemText* text : item_fields::TextsOf(item)) characters += text->size();
    return true;
  });
  ItemTreeBuilder<Item> builder(items, characters);
  builder.Top(static_cast<uint32_t>(source.GetSize()));
  VisitPreorder(source, [&](const Item& from) {
    Item& to = builder.Next();
    const auto toTexts = item_fields::TextsOf(to);
    const auto fromTexts = item_fields::TextsOf(from);
    for (size_t i = 0; i < toTexts.size(); ++i) builder.Text(*toTexts[i], fromTexts[i]->View());
    if constexpr (item_fields::kHasExpandedFlag<Item>) to.m_bExpanded = from.m_bExpanded;
    builder.SubItems(to, static_cast<uint32_t>(from.m_SubItems.GetSize()));
    return true;
  });
  return builder.Finish();
}
