#pragma once

#include <vector>

#include "element/ElementData.h"

// An element's menu as the published page shows it open, in the element's current layout:
// the trigger and every top-level item's button where the stylesheet puts it, worked out from
// the same arc layout and sizes (StylesheetBlocks.h), so that a drawing of it and the page
// cannot drift apart. Places are in pixels from the top left corner of the element's rectangle.
struct OpenMenuButton {
  // The centre of the circle, open, and the side of its border box, border included.
  double centreX;
  double centreY;
  int side;
  int borderWidth;
  TextView caption;
  COLORREF textColor;
  COLORREF backgroundColor;
  COLORREF borderColor;
};

struct OpenMenu {
  int triggerSide;
  int triggerBorderWidth;
  COLORREF triggerBackgroundColor;
  COLORREF triggerBorderColor;
  COLORREF iconColor;
  TextView fontName;
  // The captions' size in CSS pixels, as the stylesheet writes it.
  double fontPixels;
  bool bold;
  bool italic;
  std::vector<OpenMenuButton> buttons;
};

// Views into `element`, valid while it is unchanged.
OpenMenu OpenMenuOf(const ElementData& element);
