#pragma once

#include <type_traits>
#include <vector>

#include "element/ItemArray.h"
#include "element/ItemText.h"
#include "platform/Export.h"
#include "platform/Text.h"

class Archive;

// One entry of the menu tree: a button of the published menu when at the top level, a node of
// the editor's tree below it. Copies are deep, and compact: a copied item's sub-items lie in one
// block with their texts, as a loaded tree's do (see ItemArray). Every operation on a tree (copy,
// destruction, storing, loading) walks it with an explicit stack, so a tree of any depth is safe.
class SPOKEWISE_EXPORT CMenuItem {
 public:
  CMenuItem() = default;
  CMenuItem(const CMenuItem& other);
  CMenuItem& operator=(const CMenuItem& other);
  CMenuItem(CMenuItem&& other) = default;
  CMenuItem& operator=(CMenuItem&& other);
  ~CMenuItem();

  // Stores or loads the item with all its sub-items.
  void Serialize(Archive& ar);

  // What an item array asks of its items (see ItemArray): a compact copy of a list of them, and
  // the move of one to the raw place `to` within its tree, leaving `from` empty.
  static ItemArray<CMenuItem> CopyOfList(const ItemArray<CMenuItem>& list);
  static void Relocate(CMenuItem* to, CMenuItem& from) noexcept;

  ItemText m_strText;
  ItemText m_strURL;
  ItemText m_strTarget;
  ItemText m_strIcon;
  ItemText m_strTitle;
  int m_bExpanded = 1;
  ItemArray<CMenuItem> m_SubItems;
};

// Defined and exported by the module (see ItemArray).
extern template class ItemArray<CMenuItem>;
using CMenuItemArray = ItemArray<CMenuItem>;

// The clipboard's form of an item: the five texts and the sub-items, no expanded flag.
class SPOKEWISE_EXPORT CMenuBarItem {
 public:
  CMenuBarItem() = default;
  CMenuBarItem(const CMenuBarItem& other);
  CMenuBarItem& operator=(const CMenuBarItem& other);
  CMenuBarItem(CMenuBarItem&& other) = default;
  CMenuBarItem& operator=(CMenuBarItem&& other);
  ~CMenuBarItem();

  void Serialize(Archive& ar);

  // As for CMenuItem.
  static ItemArray<CMenuBarItem> CopyOfList(const ItemArray<CMenuBarItem>& list);
  static void Relocate(CMenuBarItem* to, CMenuBarItem& from) noexcept;

  ItemText m_strText;
  ItemText m_strURL;
  ItemText m_strTarget;
  ItemText m_strIcon;
  ItemText m_strTitle;
  ItemArray<CMenuBarItem> m_SubItems;
};

extern template class ItemArray<CMenuBarItem>;
using CMenuBarItemArray = ItemArray<CMenuBarItem>;

// The five texts of an item or a clipboard record into another of either kind.
template <typename To, typename From>
void CopyItemTexts(To& to, const From& from) {
  to.m_strText = from.m_strText;
  to.m_strURL = from.m_strURL;
  to.m_strTarget = from.m_strTarget;
  to.m_strIcon = from.m_strIcon;
  to.m_strTitle = from.m_strTitle;
}

// Item lists as records: a count, then that many item records, nested to any depth. Loading
// reads the record twice: once to count its items and characters, which also finds a record
// that ends early before anything is made, then into one block of exactly that size.
void StoreItems(Archive& ar, const CMenuItemArray& items);
// Room for the bytes StoreItems writes, so that a whole record is written into one buffer: for
// a tree as it was loaded or copied, the most its block's items and characters can take, and
// an eighth more for edits since, with no walk; for any other, the bytes, item by item. A
// store that outgrows the room still stores all of it (Archive::Writer).
size_t StoreRoom(const CMenuItemArray& items);
void LoadItems(Archive& ar, CMenuItemArray& items);
void StoreItems(Archive& ar, const CMenuBarItemArray& items);
void LoadItems(Archive& ar, CMenuBarItemArray& items);

// Visits the items of `list` and all their descendants in depth-first pre-order (an item, then
// its sub-items each followed by its own, in array order), each with its depth (0 for the items
// of `list`), until `visit` returns false. `visit` may give the item it is handed sub-items,
// which are then visited next. The list being walked is kept at hand; the stack holds only the
// lists to come back to, so that a chain of any length needs none. Written in place, like
// VisitPreorder: what `visit` keeps of its own (a place in a record, a count) then stays in
// registers, where a call would keep it in memory, read back at every item.
template <typename List, typename Visit>
[[gnu::always_inline]] inline void VisitPreorderWithDepth(List& list, Visit&& visit) {
  using Item = std::remove_reference_t<decltype(*list.begin())>;
  struct Rest {
    Item* next;
    Item* end;
    int depth;
  };
  std::vector<Rest> stack;
  Item* next = list.begin();
  Item* end = list.end();
  int depth = 0;
  for (;;) {
    if (next == end) {
      if (stack.empty()) return;
      next = stack.back().next;
      end = stack.back().end;
      depth = stack.back().depth;
      stack.pop_back();
      continue;
    }
    Item& item = *next++;
    if (!visit(item, depth)) return;
    if (item.m_SubItems.IsEmpty()) continue;
    if (next != end) stack.push_back({next, end, depth});
    next = item.m_SubItems.begin();
    end = item.m_SubItems.end();
    ++depth;
  }
}

// The same without the depth.
template <typename List, typename Visit>
[[gnu::always_inline]] inline void VisitPreorder(List& list, Visit&& visit) {
  VisitPreorderWithDepth(list, [&](auto& item, int) { return visit(item); });
}

// Number of all descendants of `item`.
int CountDescendants(const CMenuItem& item);
// Number of all items of the list and their descendants.
int CountItems(const CMenuItemArray& items);
