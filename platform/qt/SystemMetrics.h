#pragma once

#include <QColor>
#include <QFont>

#include "platform/DeviceContext.h"
#include "platform/Geometry.h"

// The system's sizes, colours and fonts that the custom controls draw with, answered by the
// application's style and palette so that the controls follow the desktop.

enum SystemMetric {
  SM_CXEDGE,    // width of a 3-D edge: the style's frame width
  SM_CYEDGE,    // height of a 3-D edge: the style's frame width
  SM_CXHTHUMB,  // width of a horizontal scroll-bar thumb: the style's scroll-bar extent
  SM_CYVTHUMB,  // height of a vertical scroll-bar thumb: the style's scroll-bar extent
};
int GetSystemMetrics(SystemMetric metric);

enum class SystemColor {
  ButtonFace,
  ButtonShadow,
  ButtonHighlight,
  Window,  // the background of lists and edit fields
  WindowText,
  Highlight,
  HighlightText,
};
QColor GetSysQColor(SystemColor color);
COLORREF GetSysColor(SystemColor color);

// The font of message boxes, which popups use for their captions.
QFont GetMessageFont();

// The screen that holds `point`, or the primary screen when none does, in screen coordinates.
RECT GetScreenRect(POINT point);
