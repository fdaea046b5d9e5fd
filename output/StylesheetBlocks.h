#pragma once

#include <vector>

#include "element/ElementData.h"
#include "output/CssWriter.h"

// The rule blocks of the element's stylesheet that GetCSS takes from the files beside it: the
// animation's share (Animation.cpp), the open placement on the arc (RadialLayout.cpp) and the
// trigger icon (TriggerIcon.cpp). GetCSS (Stylesheet.cpp) writes every block in its fixed order.
namespace stylesheet {

// The values of m_nAnimation; any other value animates nothing.
enum Animation { kNone = 0, kSlide = 1, kFade = 2, kRotate = 3, kScale = 4 };

// The declarations an animation adds to the closed buttons: hidden for fade, shrunk for scale.
void DeclareClosedButtons(CssWriter& css, int animation);
// What an animation puts before the open buttons' translate, with its trailing blank.
Text OpenTransformPrefix(int animation);
// One transition block per top-level item.
void WriteTransitions(CssWriter& css, const ElementData& element);

// The menu occupies the square whose side is the smaller of the element's width and height.
int SquareSide(const RECT& rect);
// Where a closed button's box starts, on both axes, from the square's top left corner: centred
// by its inner diameter (the border lies outside it).
int ClosedButtonOffset(const ElementData& element, int side);

// Where an open button moves from its closed place in the centre, in whole pixels.
struct OpenOffset {
  int x;
  int y;
};
// One offset per item (at least one), each item at the middle of its sector of the arc: what the
// open-placement blocks write and what the design view's open menu draws.
std::vector<OpenOffset> OpenOffsets(const ElementData& element);

// One open-placement block per item (at least one), each item at the middle of its sector of
// the arc; after each, for fade, the block that shows the open buttons.
void WriteOpenPlacements(CssWriter& css, const ElementData& element);

// The three-bar icon of the trigger, its transition, and the cross it turns into when open.
// `size` is the side of the element's square.
void WriteTriggerIcon(CssWriter& css, const ElementData& element, int size);

}  // namespace stylesheet
