#pragma once

#include <vector>

// The Style page's template: 350 x 328 dialog units, four group boxes stacking a label and a
// control per setting. The rows follow the page from top to bottom; controls are made in the
// tab order.
namespace style_page {

inline constexpr int kPageWidth = 350;
inline constexpr int kPageHeight = 328;

enum ControlId {
  IDC_ICON_SIZE = 5078,
  IDC_RADIUS = 5082,
  IDC_START_ANGLE = 5072,
  IDC_END_ANGLE = 5074,
  IDC_MAIN_BACKGROUND = 154,
  IDC_MAIN_BACKGROUND_HOVER = 156,
  IDC_ICON = 152,
  IDC_ICON_HOVER = 157,
  IDC_MAIN_BORDER = 155,
  IDC_MAIN_BORDER_HOVER = 158,
  IDC_MAIN_BORDER_WIDTH = 5088,
  IDC_FONT = 5043,
  IDC_FONT_SIZE = 5042,
  IDC_FONT_STYLE = 276,
  IDC_BUTTON_SIZE = 5076,
  IDC_BACKGROUND = 153,
  IDC_BACKGROUND_HOVER = 150,
  IDC_TEXT = 149,
  IDC_TEXT_HOVER = 151,
  IDC_BORDER = 159,
  IDC_BORDER_HOVER = 160,
  IDC_BORDER_WIDTH = 5080,
  IDC_ANIMATION = 277,
  IDC_EASING = 1129,
  IDC_DURATION = 320,
};

struct Box {
  int x, y, width, height;
};

struct Group {
  const char16_t* caption;
  Box box;
};

enum class ControlKind {
  NumberField,  // an edit box with up/down arrows from 0 to `upper`
  ColorPicker,  // `windowText` is the button's own text, which it does not draw
  FixedList,    // a drop-down list of `entries`, not sorted
  SizeList,     // a drop-down list the page fills
  FontList,     // the sorted list of installed typefaces
};

struct ControlRow {
  const char16_t* label;
  Box labelBox;
  int id;
  ControlKind kind;
  // For the lists, the height is the dropped height.
  Box box;
  int upper = 0;
  const char16_t* windowText = nullptr;
  std::vector<const char16_t*> entries = {};
};

const std::vector<Group>& Groups();
const std::vector<ControlRow>& Rows();
// The ids in the order the controls are made, which is the tab order.
const std::vector<int>& TabOrder();

}  // namespace style_page
