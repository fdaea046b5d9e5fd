// The extras that show a host an element's menu items and let it name them (see EntryPoints.h).
#include <vector>

#include "core/EntryPoints.h"
#include "core/MenuItem.h"
#include "core/PavixExtension.h"

namespace {

SpokewiseText ViewOf(TextView text) { return {text.data(), text.size()}; }

// Visits every item with its depth and depth-first number, with a stack of its own, so that a
// deep tree costs no recursion.
template <typename Visit>
void VisitWithDepth(CMenuItemArray& items, Visit&& visit) {
  struct Frame {
    CMenuItemArray* list;
    int next;
  };
  std::vector<Frame> stack{{&items, 0}};
  int number = 0;
  while (!stack.empty()) {
    Frame& frame = stack.back();
    if (frame.next == frame.list->GetSize()) {
      stack.pop_back();
      continue;
    }
    CMenuItem& item = (*frame.list)[frame.next++];
    const int depth = static_cast<int>(stack.size()) - 1;
    if (!visit(item, depth, number++)) return;
    stack.push_back({&item.m_SubItems, 0});
  }
}

}  // namespace

extern "C" {

void SpokewiseVisitMenuItems(CPavixExtension* element, SpokewiseMenuItemVisitor visit, void* context) {
  VisitWithDepth(element->m_MenuItems, [&](const CMenuItem& item, int depth, int number) {
    const SpokewiseMenuItem view{depth, number, ViewOf(item.m_strText), ViewOf(item.m_strURL)};
    visit(context, &view);
    return true;
  });
}

void SpokewiseSetMenuItemText(CPavixExtension* element, int index, const char16_t* characters, size_t length) {
  VisitWithDepth(element->m_MenuItems, [&](CMenuItem& item, int, int number) {
    if (number != index) return true;
    item.m_strText.assign(characters, length);
    return false;
  });
}

}  // extern "C"
