#pragma once

// The notifications between a palette popup, its colour picker and the picker's parent, with the
// numbers of the window messages they stand for. Each carries a colour (0x00BBGGRR) and, from
// the picker, the picker's control number (0 from the popup). All are delivered at once, before
// the sender goes on.
inline constexpr int WM_USER = 1024;

enum PickerMessage : int {
  WM_PICKER_SELCHANGE = WM_USER + 1001,     // the highlighted colour changed
  WM_PICKER_DROPDOWN = WM_USER + 1002,      // the popup was opened
  WM_PICKER_CLOSEUP = WM_USER + 1003,       // the popup closed
  WM_PICKER_SELENDOK = WM_USER + 1004,      // a colour was accepted
  WM_PICKER_SELENDCANCEL = WM_USER + 1005,  // the choice was cancelled
};
