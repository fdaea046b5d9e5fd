#pragma once

#include <array>
#include <optional>

#include "platform/Geometry.h"

// The three layouts of every page, widest first. Each is known to the elements by its breakpoint
// key (LoadBreakpointData, GetBreakPointCSS): -1 is the default layout, shown at every width;
// any other key is the widest window, in pixels, that layout is for.
enum class Layout { kDesktop, kTablet, kPhone };

inline constexpr std::array<Layout, 3> kLayouts{Layout::kDesktop, Layout::kTablet, Layout::kPhone};

// -1, 768, 480.
int BreakpointKey(Layout layout);
// "Desktop", "Tablet", "Phone".
const char* LayoutName(Layout layout);

// Where an element sits in each layout. The Desktop layout always has its rectangle; a narrower
// layout has one of its own only once the element is moved or resized there, and until then
// takes the next wider layout's.
struct LayoutRects {
  LayoutRects() = default;
  // A rectangle alone stands for all three layouts.
  constexpr LayoutRects(const RECT& desktopRect, std::optional<RECT> tabletRect = {},
                        std::optional<RECT> phoneRect = {})
      : desktop(desktopRect), tablet(tabletRect), phone(phoneRect) {}

  RECT desktop;
  std::optional<RECT> tablet;
  std::optional<RECT> phone;

  RECT In(Layout layout) const;
  // The layout's own rectangle, or none when it takes a wider one's (Desktop: always its own).
  std::optional<RECT> Own(Layout layout) const;
  void Set(Layout layout, const RECT& rect);

  bool operator==(const LayoutRects&) const = default;
};
