#pragma once

#include "core/MenuItem.h"

namespace test_trees {

inline CMenuItem Item(const char16_t* text, const char16_t* url = u"") {
  CMenuItem item;
  item.m_strText = text;
  item.m_strURL = url;
  return item;
}

// A (A1 (A1a), A2), B: numbered A 0, A1 1, A1a 2, A2 3, B 4.
inline void FillSmallTree(CMenuItemArray& items) {
  items.RemoveAll();
  CMenuItem a = Item(u"A", u"a.html");
  CMenuItem a1 = Item(u"A1", u"a1.html");
  a1.m_SubItems.Add(Item(u"A1a", u"a1a.html"));
  a.m_SubItems.Add(a1);
  a.m_SubItems.Add(Item(u"A2", u"a2.html"));
  items.Add(a);
  items.Add(Item(u"B", u"b.html"));
}

// One chain of `depth` items, each the only sub-item of the one before.
inline void FillChain(CMenuItemArray& items, int depth) {
  items.RemoveAll();
  items.SetSize(1);
  CMenuItem* item = &items[0];
  for (int level = 1; level < depth; ++level) {
    item->m_SubItems.SetSize(1);
    item = &item->m_SubItems[0];
  }
}

}  // namespace test_trees
