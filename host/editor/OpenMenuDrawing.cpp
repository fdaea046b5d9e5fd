/*
 * Paints an open radial menu in two steps: the element draws its own trigger through a device
 * context over the painter, then the buttons and their captions are painted directly. Button
 * centres count from the same top left corner as the trigger's box. Captions are measured and
 * drawn with one font, built by CaptionFont, so a change to it reaches both.
 */
#include "host/editor/OpenMenuDrawing.h"

#include <QFont>
#include <QFontMetricsF>
#include <algorithm>

#include "core/PavixExtension.h"
#include "platform/qt/PainterDeviceContext.h"

namespace {

// A COLORREF holds red in its lowest byte: 0x00FF8000 gives red 0, green 128 and blue 255.
QColor ColorOf(COLORREF color) { return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }

QString StringOf(SpokewiseText text) {
  return QString::fromUtf16(text.characters, static_cast<qsizetype>(text.length));
}

// A circle filling a border box of `side` pixels centred at (x, y), its border drawn inside.
void DrawCircle(QPainter& painter, QPointF centre, int side, int border, COLORREF fill, COLORREF stroke) {
  const double half = side / 2.0;
  painter.setBrush(ColorOf(fill));
  if (border > 0)
    painter.setPen(QPen(ColorOf(stroke), border));
  else
    painter.setPen(Qt::NoPen);
  // A pen straddles the outline it follows, so the ellipse is drawn in by half the border: side 40
  // and border 4 give an ellipse of 36, whose stroke reaches out to 40 again.
  const double inset = border / 2.0;
  painter.drawEllipse(QRectF(centre.x() - half + inset, centre.y() - half + inset, side - border, side - border));
}

}  // namespace

QFont CaptionFont(const SpokewiseOpenMenu& menu) {
  QFont font(StringOf(menu.fontName));
  // Rounded to the nearest pixel, 13.5 to 14, and held at 1 or more because Qt does not take a
  // pixel size of zero.
  font.setPixelSize(std::max(1, static_cast<int>(menu.fontPixels + 0.5)));
  font.setBold(menu.bold != 0);
  font.setItalic(menu.italic != 0);
  return font;
}

double CaptionWidthOnScreen(const SpokewiseOpenMenu& menu, TextView caption) {
  return QFontMetricsF(CaptionFont(menu)).horizontalAdvance(QString::fromStdU16String(Text(caption)));
}

void DrawOpenMenu(QPainter& painter, CPavixExtension& element, const SpokewiseOpenMenu& menu, int left, int top) {
  // The trigger's side leaves out its border, which is added on both edges: side 56 with a border
  // of 2 makes a box of 60.
  const int triggerBox = menu.triggerSide + 2 * menu.triggerBorderWidth;
  const RECT trigger{left, top, left + triggerBox, top + triggerBox};
  painter.save();
  {
    // The context lives only in this block, so it is gone before the painter is restored. The save
    // and restore around it keep painter state the element changes from reaching the buttons.
    PainterDeviceContext dc(painter);
    element.Draw(&dc, &trigger);
  }
  painter.restore();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setFont(CaptionFont(menu));
  for (size_t k = 0; k < menu.buttonCount; ++k) {
    const SpokewiseOpenMenuButton& button = menu.buttons[k];
    const QPointF centre(left + button.centreX, top + button.centreY);
    DrawCircle(painter, centre, button.side, button.borderWidth, button.backgroundColor, button.borderColor);
    // The caption centred on one line: one wider than its button shows beyond it.
    const double inner = button.side - 2.0 * button.borderWidth;
    const QRectF box(centre.x() - inner / 2, centre.y() - inner / 2, inner, inner);
    painter.setPen(ColorOf(button.textColor));
    painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, StringOf(button.caption));
  }
  painter.restore();
}
