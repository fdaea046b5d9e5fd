#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/EntryPoints.h"
#include "host/module/ExtensionModule.h"
#include "host/project/Project.h"

// Whether each menu, open, stays on the page in each layout, from the module's open menu (the
// extra the design view draws, worked out as the stylesheet places the buttons), and each text
// block's and picture's box, said before publishing one line per finding:
// - an open menu that reaches past the page's top or left edge, or past the right edge of a
//   window of the layout's width: Desktop 1280, Tablet 768 and Phone 375 pixels (the widths a
//   laptop, a tablet held upright and a small phone show), where the page would scroll sideways;
// - with `captionWidth`, a caption wider than its button at the menu's font size in that layout.
// A module without the extra, or a record that cannot be loaded, gives no findings.
using CaptionWidth = std::function<double(const SpokewiseOpenMenu& menu, TextView caption)>;

// The window width each layout is checked at.
int CheckedWidth(Layout layout);

// Where a text block's or picture's box, placed in each layout by `rects`, goes past the page's
// edges as an open menu may: "in the Phone layout reaches from x 40 to 440 and from y 40, past
// the page's right edge (a page 375 pixels wide)", a line per layout.
std::vector<std::string> BoxWarnings(const LayoutRects& rects);

// A new text block's or picture's places, from its Desktop one: in each narrower layout whose
// page it would pass, a place of its own inside that page, 16 pixels from its edges (a picture
// made smaller, as it looks; a text as high as before, since it reads in lines).
LayoutRects NewBoxPlaces(const RECT& desktop, bool keepShape);

std::vector<std::string> OpenMenuWarnings(const ExtensionModule& module, const Project& project,
                                          const CaptionWidth& captionWidth = {});
