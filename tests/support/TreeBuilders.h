#pragma once

#include <algorithm>
#include <deque>
#include <string>

#include "element/MenuItem.h"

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

// `count` items, filled level by level: `fanOut` top-level items, then `fanOut` sub-items under
// each item in turn until the count is reached. Item n has the caption "Item n", the title the
// same, a link to page-n.html and, every third item, the target _blank.
inline void FillLevelByLevel(CMenuItemArray& items, int count, int fanOut) {
  items.RemoveAll();
  int made = 0;
  std::deque<CMenuItemArray*> unfilled{&items};
  while (made < count) {
    CMenuItemArray& list = *unfilled.front();
    unfilled.pop_front();
    const int size = std::min(fanOut, count - made);
    list.SetSize(size);
    for (CMenuItem& item : list) {
      const std::u16string number = text::FromAscii(std::to_string(made++));
      item.m_strText = item.m_strTitle = u"Item " + number;
      item.m_strURL = u"https://example.com/page-" + number + u".html";
      if (made % 3 == 0) item.m_strTarget = u"_blank";
      unfilled.push_back(&item.m_SubItems);
    }
  }
}

}  // namespace test_trees
