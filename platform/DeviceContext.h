#pragma once

#include <cstdint>

#include "platform/Geometry.h"

// 0x00BBGGRR, red in the low byte.
using COLORREF = uint32_t;

// What a device context handle points to: the few drawing operations the design view needs.
// Pens draw inside the figure's bounds (a width of 0 still draws one pixel); brushes are solid.
// The host supplies an implementation over its own painter.
class DeviceContext {
 public:
  struct Pen {
    int width = 1;
    COLORREF color = 0;
  };
  struct Brush {
    COLORREF color = 0;
  };

  virtual ~DeviceContext() = default;
  // Each returns what was selected before.
  virtual Pen SelectPen(const Pen& pen) = 0;
  virtual Brush SelectBrush(const Brush& brush) = 0;
  // The ellipse bounded by `bounds`, outlined with the pen and filled with the brush.
  virtual void Ellipse(const RECT& bounds) = 0;
  // Fills `area` with `color`, no outline.
  virtual void FillSolidRect(const RECT& area, COLORREF color) = 0;
};

using HDC = DeviceContext*;
