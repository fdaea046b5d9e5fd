#pragma once

#include <QColor>

#include "platform/DeviceContext.h"

// Colours between the stored form 0x00BBGGRR and Qt's; bits 24 to 31 are ignored.
inline QColor ToQColor(COLORREF color) {
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

inline COLORREF ToColorRef(const QColor& color) {
  const QColor rgb = color.toRgb();
  return static_cast<COLORREF>(rgb.red()) | (static_cast<COLORREF>(rgb.green()) << 8) |
         (static_cast<COLORREF>(rgb.blue()) << 16);
}
