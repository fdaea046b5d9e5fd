#pragma once

#include <QColor>

#include "platform/DeviceContext.h"

// 0x00BBGGRR as Qt's colour; bits 24 to 31 are ignored.
inline QColor ToQColor(COLORREF color) {
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}
