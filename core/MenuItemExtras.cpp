// The extras that show a host an element's menu items and let it name them (see EntryPoints.h).
#include "core/EntryPoints.h"
#include "core/PavixExtension.h"
#include "element/MenuItem.h"

namespace {

// Every item with its depth and depth-first number.
template <typename Visit>
void VisitNumbered(CMenuItemArray& items, Visit&& visit) {
  int number = 0;
  VisitPreorderWithDepth(items, [&](CMenuItem& item, int depth) { return visit(item, depth, number++); });
}

}  // namespace

extern "C" {

void SpokewiseVisitMenuItems(CPavixExtension* element, SpokewiseMenuItemVisitor visit, void* context) {
  VisitNumbered(element->m_MenuItems, [&](const CMenuItem& item, int depth, int number) {
    const SpokewiseMenuItem view{depth, number, entry_points::ViewOf(item.m_strText),
                                 entry_points::ViewOf(item.m_strURL)};
    visit(context, &view);
    return true;
  });
}

void SpokewiseSetMenuItemText(CPavixExtension* element, int index, const char16_t* characters, size_t length) {
  VisitNumbered(element->m_MenuItems, [&](CMenuItem& item, int, int number) {
    if (number != index) return true;
    item.m_strText = TextView(characters, length);
    return false;
  });
}

}  // extern "C"
