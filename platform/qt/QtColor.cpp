/*
 * Converts colours with red in the lowest byte: 0x00FF8000 is red 0, green 128, blue 255.
 */
#include "platform/qt/QtColor.h"

QColor ToQColor(COLORREF color) {
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

COLORREF ToColorRef(const QColor& color) {
  const QColor rgb = color.toRgb();
  return static_cast<COLORREF>(rgb.red()) | (static_cast<COLORREF>(rgb.green()) << 8) |
         (static_cast<COLORREF>(rgb.blue()) << 16);
}
