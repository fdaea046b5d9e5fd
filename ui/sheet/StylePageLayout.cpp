/*
 * Describes the Style page as three constant tables: group boxes, rows pairing a label with its
 * control, and the order of making the controls. The control id links the last two: both hold the
 * same 25 ids, each once, in different orders, so a setting added to one table needs its id in the
 * other. Boxes are in page coordinates, not relative to their group. Each table is built on the
 * first call and then shared by reference.
 */
#include "ui/sheet/StylePageLayout.h"

namespace style_page {

// The frames stack with small gaps: "General" ends at 4 + 50 = 54 and "Main Button" starts at 57.
// Nothing ties a row to its group except position, so moving a frame means moving its rows' boxes
// too.
const std::vector<Group>& Groups() {
  static const std::vector<Group> groups = {
      {u"General", {6, 4, 338, 50}},
      {u"Main Button", {6, 57, 338, 84}},
      {u"Sub Buttons", {6, 145, 338, 122}},
      {u"Animation", {6, 270, 338, 50}},
  };
  return groups;
}

const std::vector<ControlRow>& Rows() {
  using enum ControlKind;
  static const std::vector<ControlRow> rows = {
      // General
      {u"Icon size:", {12, 16, 44, 12}, IDC_ICON_SIZE, NumberField, {65, 16, 40, 12}, 999},
      {u"Radius:", {179, 16, 44, 12}, IDC_RADIUS, NumberField, {245, 16, 40, 12}, 999},
      {u"Start angle:", {12, 33, 44, 12}, IDC_START_ANGLE, NumberField, {65, 33, 40, 12}, 360},
      {u"End angle:", {179, 33, 44, 12}, IDC_END_ANGLE, NumberField, {245, 33, 40, 12}, 360},
      // Main Button
      {u"Background:", {12, 69, 51, 14}, IDC_MAIN_BACKGROUND, ColorPicker, {65, 69, 85, 14}, 0, u"Background"},
      {u"Background hover:",
       {179, 69, 61, 14},
       IDC_MAIN_BACKGROUND_HOVER,
       ColorPicker,
       {245, 69, 85, 14},
       0,
       u"Background hover"},
      {u"Icon:", {12, 86, 51, 14}, IDC_ICON, ColorPicker, {65, 86, 85, 14}, 0, u"Icon"},
      {u"Icon hover:", {179, 86, 51, 14}, IDC_ICON_HOVER, ColorPicker, {245, 86, 85, 14}, 0, u"Icon hover"},
      {u"Border:", {12, 103, 51, 14}, IDC_MAIN_BORDER, ColorPicker, {65, 103, 85, 14}, 0, u"Border"},
      {u"Border hover:",
       {179, 103, 51, 14},
       IDC_MAIN_BORDER_HOVER,
       ColorPicker,
       {245, 103, 85, 14},
       0,
       u"Border hover"},
      {u"Border width:", {12, 120, 44, 12}, IDC_MAIN_BORDER_WIDTH, NumberField, {65, 120, 40, 12}, 99},
      // Sub Buttons
      {u"Font:", {12, 159, 44, 12}, IDC_FONT, FontList, {65, 159, 85, 99}},
      {u"Size:", {179, 159, 40, 12}, IDC_FONT_SIZE, SizeList, {245, 159, 40, 99}},
      {u"Style:",
       {12, 176, 44, 12},
       IDC_FONT_STYLE,
       FixedList,
       {65, 176, 85, 51},
       0,
       nullptr,
       {u"Normal", u"Italic", u"Bold", u"Bold Italic"}},
      {u"Buttton size:", {179, 176, 44, 12}, IDC_BUTTON_SIZE, NumberField, {245, 176, 40, 12}, 999},
      {u"Background:", {12, 193, 51, 14}, IDC_BACKGROUND, ColorPicker, {65, 193, 85, 14}, 0, u"Background"},
      {u"Background hover:",
       {179, 193, 61, 14},
       IDC_BACKGROUND_HOVER,
       ColorPicker,
       {245, 193, 85, 14},
       0,
       u"Background Hover"},
      {u"Text:", {12, 210, 51, 14}, IDC_TEXT, ColorPicker, {65, 210, 85, 14}, 0, u"Text"},
      {u"Text hover:", {179, 210, 61, 14}, IDC_TEXT_HOVER, ColorPicker, {245, 210, 85, 14}, 0, u"Text Hover"},
      {u"Border:", {12, 227, 51, 14}, IDC_BORDER, ColorPicker, {65, 227, 85, 14}, 0, u"Border"},
      {u"Border hover:", {179, 227, 51, 14}, IDC_BORDER_HOVER, ColorPicker, {245, 227, 85, 14}, 0, u"Border hover"},
      {u"Border width:", {12, 244, 44, 12}, IDC_BORDER_WIDTH, NumberField, {65, 244, 40, 12}, 99},
      // Animation
      {u"Animation:",
       {12, 283, 41, 12},
       IDC_ANIMATION,
       FixedList,
       {65, 283, 85, 50},
       0,
       nullptr,
       {u"none", u"slide", u"fade", u"rotate", u"scale"}},
      {u"Easing:",
       {12, 300, 46, 12},
       IDC_EASING,
       FixedList,
       {65, 300, 85, 80},
       0,
       nullptr,
       {u"linear", u"ease", u"ease-in", u"ease-out", u"ease-in-out", u"cubic-bezier"}},
      {u"Duration:", {179, 283, 42, 12}, IDC_DURATION, NumberField, {245, 283, 40, 12}, 9999},
  };
  return rows;
}

// Differs from the row order: the angles come first, and the font lists come last although they
// stand above the sub-button colours.
const std::vector<int>& TabOrder() {
  static const std::vector<int> order = {
      IDC_START_ANGLE,
      IDC_END_ANGLE,
      IDC_RADIUS,
      IDC_MAIN_BACKGROUND,
      IDC_MAIN_BACKGROUND_HOVER,
      IDC_ICON,
      IDC_ICON_HOVER,
      IDC_MAIN_BORDER,
      IDC_MAIN_BORDER_HOVER,
      IDC_ICON_SIZE,
      IDC_MAIN_BORDER_WIDTH,
      IDC_BACKGROUND,
      IDC_BACKGROUND_HOVER,
      IDC_TEXT,
      IDC_TEXT_HOVER,
      IDC_BORDER,
      IDC_BORDER_HOVER,
      IDC_BUTTON_SIZE,
      IDC_BORDER_WIDTH,
      IDC_ANIMATION,
      IDC_EASING,
      IDC_DURATION,
      IDC_FONT,
      IDC_FONT_SIZE,
      IDC_FONT_STYLE,
  };
  return order;
}

}  // namespace style_page
