// The extras of the open menu: what it shows a host (see EntryPoints.h and OpenMenu.h), and the
// arc a host may set.
#include "core/EntryPoints.h"
#include "core/PavixExtension.h"
#include "output/OpenMenu.h"

extern "C" {

void SpokewiseVisitOpenMenu(CPavixExtension* element, SpokewiseOpenMenuVisitor visit, void* context) {
  // The view handed to `visit` points into `buttons`, which is local, so it holds only during that
  // one call; a host that needs the values longer copies them. A menu without buttons gives a
  // count of 0.
  const OpenMenu menu = OpenMenuOf(*element);
  std::vector<SpokewiseOpenMenuButton> buttons;
  buttons.reserve(menu.buttons.size());
  for (const OpenMenuButton& button : menu.buttons)
    buttons.push_back({button.centreX, button.centreY, button.side, button.borderWidth,
                       entry_points::ViewOf(button.caption), button.textColor, button.backgroundColor,
                       button.borderColor});
  const SpokewiseOpenMenu view{menu.triggerSide,        menu.triggerBorderWidth, menu.triggerBackgroundColor,
                               menu.triggerBorderColor, menu.iconColor,          entry_points::ViewOf(menu.fontName),
                               menu.fontPixels,         menu.bold ? 1 : 0,       menu.italic ? 1 : 0,
                               buttons.data(),          buttons.size()};
  visit(context, &view);
}

// The three values go in as given. They belong to the settings record, so SetDefaults puts them
// back and loading a stored record replaces them.
void SpokewiseSetArc(CPavixExtension* element, int startAngle, int endAngle, int radius) {
  element->m_nStartAngle = startAngle;
  element->m_nEndAngle = endAngle;
  element->m_nRadius = radius;
}
}
