/*
 * Paints in two passes through the widget's style: the bevel over the whole rectangle, then the
 * arrow on top, inset by the style's frame width.
 */
#include "platform/qt/FrameControl.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

#include "platform/qt/QtGeometry.h"

void DrawScrollDownFrameControl(QPainter& dc, const QWidget& widget, const RECT& rect, bool pushed, bool inactive) {
  QStyleOptionButton bevel;
  bevel.initFrom(&widget);
  bevel.rect = ToQRect(rect);
  // initFrom copies the widget's focus state, which could make the style mark the button as
  // focused.
  bevel.state &= ~QStyle::State_HasFocus;
  bevel.state |= pushed ? QStyle::State_Sunken : QStyle::State_Raised;
  widget.style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &bevel, &dc, &widget);

  QStyleOption arrow;
  arrow.initFrom(&widget);
  const int inset = widget.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &widget);
  arrow.rect = bevel.rect.adjusted(inset, inset, -inset, -inset);
  if (pushed) arrow.rect.translate(1, 1);
  // Only the arrow loses the enabled state; the bevel keeps the widget's own.
  if (inactive) arrow.state &= ~QStyle::State_Enabled;
  widget.style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &dc, &widget);
}
