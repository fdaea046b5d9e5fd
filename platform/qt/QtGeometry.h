#pragma once

#include <QRect>

#include "platform/Geometry.h"

// Rectangles between the host's form (right and bottom exclusive) and Qt's.
inline QRect ToQRect(const RECT& rect) { return QRect(rect.left, rect.top, rect.Width(), rect.Height()); }
inline RECT ToRect(const QRect& rect) {
  return RECT{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}
