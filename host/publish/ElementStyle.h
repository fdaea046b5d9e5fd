#pragma once

#include <string>

#include "host/project/Layout.h"
#include "platform/Text.h"

class CPavixExtension;

// One element's part of the page's <style>, UTF-8, its texts with "$ID$" replaced by `id`:
//
//   #BOX { left: ...; top: ...; width: ...; height: ...; }     the box in the Desktop layout
//   the element's stylesheet (GetCSS)
//   the element's Desktop rule (GetBreakPointCSS, key -1)
//   @media (max-width: 768px)                                  then 480: narrower wins, coming later
//   {
//   #BOX { ... }                                               the box in that layout, unless it is
//                                                              where it is in the next wider one
//   the element's stylesheet at that layout's size             only when its size differs from the
//                                                              next wider layout's: the stylesheet's
//                                                              sizes follow the element's rectangle
//   the element's rule for that layout (GetBreakPointCSS, its key)
//   }
//
// `boxId` is the id of the box the page places the element in. The element is moved to each
// layout's rectangle to write that layout's stylesheet, and left at its Desktop rectangle.
std::string ElementStyle(CPavixExtension& element, const Text& id, const Text& boxId, const LayoutRects& rects);

// Where a box of the host's own stands in the Phone layout's column: a phone's page is one
// column, so the texts and pictures follow each other down the page (a text as tall as it reads)
// instead of standing at fixed places, and a short text leaves no gap under it. `order`: its
// place from the top; `marginTop`: the room between it and the bottom of the one before it as
// laid out (from the page's top for the first), which may be less than none.
struct PhoneFlow {
  int order = 0;
  int marginTop = 0;
};

// A box of the host's own (a text block, a picture) placed in each layout, UTF-8: its Desktop
// place, then the Tablet layout's query with its place there when it differs from the Desktop
// one's, then the Phone layout's query with its place in the page's column (`phone`): as high as
// the text it holds with `fitsText`, else its own height.
std::string BoxStyle(const Text& boxId, const LayoutRects& rects, const PhoneFlow& phone, bool fitsText);

// The page's part of the Phone layout's column, for a page that holds texts (`withTexts`) or
// pictures: its <main> a column the boxes of BoxStyle follow each other in. The menus keep their
// places.
std::string PhoneColumnStyle(bool withTexts);

// A text an element gave, in UTF-8 with its "$ID$" replaced by `id`. The element's text goes as
// soon as it is read: a large menu's stylesheet and markup are most of its page, and are held in
// one form at a time.
std::string Utf8WithId(Text generated, const Text& id);
