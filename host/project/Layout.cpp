/*
 * Ties the layouts to their keys and names, and stores or picks an element's rectangle per layout,
 * a wider one standing in for a missing narrower one.
 */
#include "host/project/Layout.h"

int BreakpointKey(Layout layout) {
  switch (layout) {
    case Layout::kTablet: return 768;
    case Layout::kPhone: return 480;
    case Layout::kDesktop: break;
  }
  return -1;
}

const char* LayoutName(Layout layout) {
  switch (layout) {
    case Layout::kTablet: return "Tablet";
    case Layout::kPhone: return "Phone";
    case Layout::kDesktop: break;
  }
  return "Desktop";
}

// A test that fails drops to the next wider rectangle: Phone tries phone, then tablet, then
// desktop.
RECT LayoutRects::In(Layout layout) const {
  if (layout == Layout::kPhone && phone) return *phone;
  if (layout != Layout::kDesktop && tablet) return *tablet;
  return desktop;
}

std::optional<RECT> LayoutRects::Own(Layout layout) const {
  switch (layout) {
    case Layout::kTablet: return tablet;
    case Layout::kPhone: return phone;
    case Layout::kDesktop: break;
  }
  return desktop;
}

// While phone is empty, setting Tablet also changes what In gives for Phone.
void LayoutRects::Set(Layout layout, const RECT& rect) {
  switch (layout) {
    case Layout::kTablet: tablet = rect; return;
    case Layout::kPhone: phone = rect; return;
    case Layout::kDesktop: desktop = rect; return;
  }
}
