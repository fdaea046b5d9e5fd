/*
 * Works out where an opened radial menu or an element's box passes the page's left, top or right
 * edge in each layout, and words the findings for a person. OpenMenuWarnings loads each stored
 * element, sets it to one layout after another and measures the menu the module shows; BoxWarnings
 * needs only the rectangles. Both go through PastThePage with the widths of CheckedWidth, so menus
 * and boxes are judged alike. NewBoxPlaces uses the same widths to place a box within the narrower
 * pages.
 */
#include "host/publish/OpenMenuFit.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/PavixExtension.h"
#include "host/module/ElementRecord.h"
#include "platform/Text.h"

namespace {

// How far the open menu reaches on the page, in pixels: its trigger and every button's box.
struct Reach {
  // Page coordinates, with the page's left and top edges at 0. No bottom is kept, so reaching far
  // down is not a finding.
  double left;
  double top;
  double right;
};

// Starts from the trigger at the rectangle's top left corner, then widens to each button. Button
// centres are offsets from that corner. The trigger's border is added to its side, while a
// button's side already includes its border.
Reach ReachOf(const SpokewiseOpenMenu& menu, const RECT& rect) {
  const double trigger = menu.triggerSide + 2.0 * menu.triggerBorderWidth;
  Reach reach{double(rect.left), double(rect.top), rect.left + trigger};
  for (size_t k = 0; k < menu.buttonCount; ++k) {
    const SpokewiseOpenMenuButton& button = menu.buttons[k];
    const double half = button.side / 2.0;
    reach.left = std::min(reach.left, rect.left + button.centreX - half);
    reach.top = std::min(reach.top, rect.top + button.centreY - half);
    reach.right = std::max(reach.right, rect.left + button.centreX + half);
  }
  return reach;
}

// Rounds down, also below zero (-3.2 gives -4). Right edges and caption widths are passed through
// ceil first, so a fraction over the limit still shows as a larger number.
std::string Pixels(double value) { return std::to_string(static_cast<long>(std::floor(value))); }

std::string Quoted(TextView text) { return "\"" + text::ToUtf8(Text(text)) + "\""; }

// The page's edges the open menu passes, as a person reads them: "left and top edges".
std::string EdgesPassed(const Reach& reach, int width) {
  std::vector<std::string> edges;
  if (reach.left < 0) edges.push_back("left");
  if (reach.top < 0) edges.push_back("top");
  if (reach.right > width) edges.push_back("right");
  // Needs at least one passed edge, since front() of an empty vector is undefined; PastThePage
  // calls this only after testing the same three conditions.
  std::string named = "the page's " + edges.front();
  // The last edge is joined by "and", earlier ones by a comma: "left, top and right".
  for (size_t k = 1; k < edges.size(); ++k) named += (k + 1 == edges.size() ? " and " : ", ") + edges[k];
  named += edges.size() == 1 ? " edge" : " edges";
  if (reach.right > width) named += " (a page " + std::to_string(width) + " pixels wide)";
  return named;
}

// Where `reach` goes past the page's top or left edge, or past a window `width` pixels wide: "from
// x 40 to 440 and from y 40, past the page's right edge (a page 375 pixels wide)".
std::optional<std::string> PastThePage(const Reach& reach, int width) {
  // Touching an edge is allowed: on a 375 pixel page a right edge of 375 passes and 375.5 is
  // reported, as 376.
  if (reach.left < 0 || reach.top < 0 || reach.right > width)
    return "from x " + Pixels(reach.left) + " to " + Pixels(std::ceil(reach.right)) + " and from y " +
           Pixels(reach.top) + ", past " + EdgesPassed(reach, width);
  return std::nullopt;
}

// Each caption wider than its button, border aside.
std::vector<std::string> CaptionsTooWide(const SpokewiseOpenMenu& menu, const CaptionWidth& captionWidth) {
  std::vector<std::string> found;
  for (size_t k = 0; k < menu.buttonCount; ++k) {
    const SpokewiseOpenMenuButton& button = menu.buttons[k];
    const TextView caption = entry_points::ViewOf(button.caption);
    const double wide = captionWidth(menu, caption);
    // A side of 64 with a border of 2 leaves 60 pixels: a caption 60 wide fits, one 60.3 wide is
    // reported as 61.
    if (wide > button.side - 2 * button.borderWidth)
      found.push_back("the caption " + Quoted(caption) + " is " + Pixels(std::ceil(wide)) +
                      " pixels wide, wider than its " + std::to_string(button.side - 2 * button.borderWidth) +
                      "-pixel button");
  }
  return found;
}

// The findings about one menu, open, in each layout; `where` names it.
void AddMenuWarnings(const ExtensionModule& module, CPavixExtension& element, const ProjectElement& stored,
                     const std::string& where, const CaptionWidth& captionWidth, std::vector<std::string>& warnings) {
  for (Layout layout : kLayouts) {
    RECT rect = stored.rects.In(layout);
    // The one element is reused for every layout, so its rectangle and breakpoint data must both
    // be set before the menu is visited, or it would be measured as the previous layout left it.
    element.Move(&rect);
    element.LoadBreakpointData(BreakpointKey(layout), 0);
    const std::string in = where + LayoutName(layout) + " layout: ";
    module.VisitOpenMenu(element, [&](const SpokewiseOpenMenu& menu) {
      if (auto past = PastThePage(ReachOf(menu, rect), CheckedWidth(layout)))
        warnings.push_back(in + "the open menu reaches " + *past);
      // Without a measuring function only the reach is checked.
      if (!captionWidth) return;
      for (const std::string& caption : CaptionsTooWide(menu, captionWidth)) warnings.push_back(in + caption);
    });
  }
}

}  // namespace

int CheckedWidth(Layout layout) {
  switch (layout) {
    case Layout::kDesktop: return 1280;
    case Layout::kTablet: return 768;
    case Layout::kPhone: return 375;
  }
  return 1280;
}

std::vector<std::string> BoxWarnings(const LayoutRects& rects) {
  std::vector<std::string> warnings;
  for (Layout layout : kLayouts) {
    const RECT box = rects.In(layout);
    // The box stands in for the menu's reach. The text has no subject; the caller puts the
    // element's name before it.
    if (auto past = PastThePage({double(box.left), double(box.top), double(box.right)}, CheckedWidth(layout)))
      warnings.push_back(std::string("in the ") + LayoutName(layout) + " layout reaches " + *past);
  }
  return warnings;
}

// Gives a box drawn for the desktop its places in the narrower layouts; a layout whose page its
// right edge already fits is left as the constructor set it.
LayoutRects NewBoxPlaces(const RECT& desktop, bool keepShape) {
  constexpr int kMargin = 16;
  LayoutRects places(desktop);
  for (Layout layout : {Layout::kTablet, Layout::kPhone}) {
    const int page = CheckedWidth(layout);
    if (desktop.right <= page) continue;
    // A box 600 to 1000 across and 300 high, on the 375 pixel phone page, becomes min(400, 343) =
    // 343 wide and moves to min(600, 16) = 16, ending at 359. On the tablet it keeps its 400 and
    // starts at 352.
    const int width = std::min(desktop.Width(), page - 2 * kMargin);
    const int left = std::min(desktop.left, page - kMargin - width);
    // Multiplying before dividing keeps the integer ratio: 300 * 343 / 400 gives 257. The minimum
    // of 1 stops a very flat box from shrinking to no height.
    const int height = keepShape ? std::max(1, desktop.Height() * width / desktop.Width()) : desktop.Height();
    places.Set(layout, RECT{left, desktop.top, left + width, desktop.top + height});
  }
  return places;
}

std::vector<std::string> OpenMenuWarnings(const ExtensionModule& module, const Project& project,
                                          const CaptionWidth& captionWidth) {
  std::vector<std::string> warnings;
  for (const ProjectPage& page : project.pages) {
    for (const ProjectElement& stored : page.elements) {
      auto element = LoadedOrNone(module, stored.record);
      // An element that yields nothing to load is passed over without a warning.
      if (!element) continue;
      const std::string where = "page \"" + text::ToUtf8(page.title) + "\" (" + text::ToUtf8(page.fileName) +
                                "), radial menu " + std::to_string(stored.id) + ", ";
      AddMenuWarnings(module, *element, stored, where, captionWidth, warnings);
    }
  }
  return warnings;
}
