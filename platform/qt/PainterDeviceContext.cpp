#include "platform/qt/PainterDeviceContext.h"

#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/qt/QtColor.h"

namespace {

// The rasteriser works in fixed point: coordinates far beyond any device are pulled in to a
// range it holds, where they still lie beyond any device.
constexpr int32_t kFar = 1 << 24;

QRectF Reachable(const RECT& area) {
  const auto pull = [](int32_t coordinate) { return static_cast<qreal>(std::clamp(coordinate, -kFar, kFar)); };
  const qreal left = pull(area.left);
  const qreal top = pull(area.top);
  return QRectF(left, top, pull(area.right) - left, pull(area.bottom) - top);
}

// Pixels are filled where their centres fall inside the shape, so a shape from x to x + w
// covers exactly the w pixels from x on. As a path: the painter's own aliased ellipse sits a
// pixel low.
void FillEllipse(QPainter& painter, const QRectF& bounds, COLORREF color) {
  QPainterPath ellipse;
  ellipse.addEllipse(bounds);
  painter.fillPath(ellipse, ToQColor(color));
}

}  // namespace

PainterDeviceContext::PainterDeviceContext(QPainter& painter) : painter_(painter) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
}

DeviceContext::Pen PainterDeviceContext::SelectPen(const Pen& pen) { return std::exchange(pen_, pen); }

DeviceContext::Brush PainterDeviceContext::SelectBrush(const Brush& brush) { return std::exchange(brush_, brush); }

void PainterDeviceContext::Ellipse(const RECT& bounds) {
  const int64_t width = int64_t{bounds.right} - bounds.left;
  const int64_t height = int64_t{bounds.bottom} - bounds.top;
  if (width <= 0 || height <= 0) return;
  // The pen's line lies inside the bounds: the whole figure in the pen's colour, then the
  // inside, narrower by the pen's width on every side, in the brush's.
  const QRectF outer(bounds.left, bounds.top, static_cast<qreal>(width), static_cast<qreal>(height));
  const qreal line = std::max(pen_.width, 1);
  FillEllipse(painter_, outer, pen_.color);
  const QRectF inner = outer.adjusted(line, line, -line, -line);
  if (inner.width() > 0 && inner.height() > 0) FillEllipse(painter_, inner, brush_.color);
}

void PainterDeviceContext::FillSolidRect(const RECT& area, COLORREF color) {
  const QRectF pixels = Reachable(area);
  if (pixels.width() <= 0 || pixels.height() <= 0) return;
  painter_.fillRect(pixels, ToQColor(color));
}
