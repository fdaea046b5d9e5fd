#pragma once

#include "platform/DeviceContext.h"

class QPainter;

// A device context over a QPainter, with the host's pixel rules: no antialiasing, figures
// exclusive of their right and bottom edges, and the pen drawn inside the figure (a width of 0
// or less draws one pixel). A new context has a black one-pixel pen and a white brush selected.
class PainterDeviceContext : public DeviceContext {
 public:
  // `painter` must stay active while this context draws with it; its antialiasing is switched
  // off.
  explicit PainterDeviceContext(QPainter& painter);

  Pen SelectPen(const Pen& pen) override;
  Brush SelectBrush(const Brush& brush) override;
  void Ellipse(const RECT& bounds) override;
  void FillSolidRect(const RECT& area, COLORREF color) override;

 private:
  QPainter& painter_;
  Pen pen_{1, 0x000000};
  Brush brush_{0xFFFFFF};
};
