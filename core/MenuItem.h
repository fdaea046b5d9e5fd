#pragma once

#include <vector>

#include "core/ItemArray.h"
#include "platform/Export.h"
#include "platform/Text.h"

class Archive;

// One entry of the menu tree: a button of the published menu when at the top level, a node of
// the editor's tree below it. Copies are deep. Every operation on a tree (copy, destruction,
// storing, loading) walks it with an explicit stack, so a tree of any depth is safe.
class SPOKEWISE_EXPORT CMenuItem {
 public:
  CMenuItem() = default;
  CMenuItem(const CMenuItem& other);
  CMenuItem& operator=(const CMenuItem& other);
  CMenuItem(CMenuItem&& other) noexcept = default;
  CMenuItem& operator=(CMenuItem&& other) noexcept;
  ~CMenuItem();

  // Stores or loads the item with all its sub-items.
  void Serialize(Archive& ar);

  Text m_strText;
  Text m_strURL;
  Text m_strTarget;
  Text m_strIcon;
  Text m_strTitle;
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
  CMenuBarItem(CMenuBarItem&& other) noexcept = default;
  CMenuBarItem& operator=(CMenuBarItem&& other) noexcept;
  ~CMenuBarItem();

  void Serialize(Archive& ar);

  Text m_strText;
  Text m_strURL;
  Text m_strTarget;
  Text m_strIcon;
  Text m_strTitle;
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

// Item lists as records: a count, then that many item records, nested to any depth.
void StoreItems(Archive& ar, const CMenuItemArray& items);
void LoadItems(Archive& ar, CMenuItemArray& items);
void StoreItems(Archive& ar, const CMenuBarItemArray& items);
void LoadItems(Archive& ar, CMenuBarItemArray& items);

// Visits the items of `list` and all their descendants in depth-first pre-order (an item, then
// its sub-items each followed by its own, in array order), each with its depth (0 for the items
// of `list`), until `visit` returns false. A stack of its own, so a deep tree costs no recursion.
template <typename List, typename Visit>
void VisitPreorderWithDepth(List& list, Visit&& visit) {
  struct Frame {
    List* list;
    int next;
  };
  std::vector<Frame> stack{{&list, 0}};
  while (!stack.empty()) {
    Frame& frame = stack.back();
    if (frame.next == frame.list->GetSize()) {
      stack.pop_back();
      continue;
    }
    auto& item = (*frame.list)[frame.next++];
    if (!visit(item, static_cast<int>(stack.size()) - 1)) return;
    stack.push_back({&item.m_SubItems, 0});
  }
}

// The same without the depth.
template <typename List, typename Visit>
void VisitPreorder(List& list, Visit&& visit) {
  VisitPreorderWithDepth(list, [&](auto& item, int) { return visit(item); });
}

// Number of all descendants of `item`.
int CountDescendants(const CMenuItem& item);
// Number of all items of the list and their descendants.
int CountItems(const CMenuItemArray& items);
