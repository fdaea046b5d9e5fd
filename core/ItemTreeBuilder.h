#pragma once

#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>
#include <vector>

#include "core/ItemArray.h"
#include "core/ItemFields.h"
#include "core/ItemText.h"
#include "core/MenuItem.h"
#include "platform/Archive.h"
#include "platform/CopyBytes.h"

// Builds an item tree in one block: every item of the tree in one array, each item list a
// contiguous range of it, and after the items the characters of all their texts. The caller
// counts the items and characters first; the block is allocated once, at exactly that size.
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
template <typename Item>
class ItemTreeBuilder {
 public:
  ItemTreeBuilder(uint64_t items, uint64_t characters) {
    if (items > kMostItems) throw std::length_error("an item tree has too many items");
    if (items == 0) return;
    block_ = static_cast<char*>(
        ::operator new(items * sizeof(Item) + characters * sizeof(char16_t) + ItemText::kArenaSpareBytes));
    nextItem_ = reinterpret_cast<Item*>(block_);
    itemsLeft_ = items;
    nextCharacter_ = reinterpret_cast<char16_t*>(block_ + items * sizeof(Item));
    charactersLeft_ = characters;
  }
  ItemTreeBuilder(const ItemTreeBuilder&) = delete;
  ItemTreeBuilder& operator=(const ItemTreeBuilder&) = delete;
  ~ItemTreeBuilder() {
    // Unfinished: the places not yet reached become empty items, so that the tree can go.
    for (OpenList& list : open_)
      while (list.left-- > 0) new (list.next++) Item();
    if (!topOwnsBlock_) ::operator delete(block_);
  }

  // Starts the tree with a top list of `count` items, which come first in the block.
  void Top(uint32_t count) {
    Item* first = Reserve(count);
    if (count == 0) return;
    top_.Hold(first, static_cast<int>(count), ItemArray<Item>::kOwnsBlock);
    topOwnsBlock_ = true;
  }
  bool HasNext() const { return !open_.empty(); }
  // The next item in pre-order, empty, for the caller to fill.
  Item& Next() {
    OpenList& list = open_.back();
    Item* item = new (list.next++) Item();
    // A list is left as soon as its last item is reached, so that a chain of any length keeps
    // one open list.
    if (--list.left == 0) open_.pop_back();
    return *item;
  }
  // Gives `text`, of an item the builder handed out, `value` in the block.
  void Text(ItemText& text, TextView value) {
    if (!value.empty()) CopyBytes(Room(text, value.size()), value.data(), sizeof(char16_t) * value.size());
  }
  void Text(ItemText& text, const Archive::TextExtent& extent) {
    if (extent.length > 0) Archive::CopyCharacters(extent, Room(text, extent.length));
  }
  // Gives `item` a list of `count` sub-items, which come next.
  void SubItems(Item& item, uint32_t count) {
    Item* first = Reserve(count);
    if (count > 0) item.m_SubItems.Hold(first, static_cast<int>(count), ItemArray<Item>::kInBlock);
  }
  // The top list, owning the block.
  ItemArray<Item> Finish() { return std::move(top_); }

 private:
  // The most items a list can count (see ItemArray).
  static constexpr uint64_t kMostItems = (uint64_t{1} << (32 - ItemArray<Item>::kPlaceBits)) - 1;

  struct OpenList {
    Item* next;
    uint32_t left;
  };

  Item* Reserve(uint32_t count) {
    if (count > itemsLeft_) throw std::logic_error("an item tree holds more items than were counted");
    Item* first = nextItem_;
    nextItem_ += count;
    itemsLeft_ -= count;
    if (count > 0) open_.push_back({first, count});
    return first;
  }

  // Room for `length` characters of `text` (empty): in the block, or in a block of the text's
  // own for a text too long for the arena's form.
  char16_t* Room(ItemText& text, size_t length) {
    if (length > charactersLeft_) throw std::logic_error("an item tree holds more characters than were counted");
    char16_t* room = nextCharacter_;
    nextCharacter_ += length;
    charactersLeft_ -= length;
    return text.PointInto(room, length) ? room : text.OwnRoom(length);
  }

  char* block_ = nullptr;
  // Once the top list holds the block, the list frees it.
  bool topOwnsBlock_ = false;
  Item* nextItem_ = nullptr;
  uint64_t itemsLeft_ = 0;
  char16_t* nextCharacter_ = nullptr;
  uint64_t charactersLeft_ = 0;
  ItemArray<Item> top_;
  std::vector<OpenList> open_;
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
