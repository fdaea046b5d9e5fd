/*
 * Answers queries for metrics, colours, fonts and screens from the application's style, palette
 * and screen list. Nothing is cached, so a later call sees a changed style or palette.
 */
#include "platform/qt/SystemMetrics.h"

#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <QStyle>

#include "platform/qt/QtColor.h"
#include "platform/qt/QtGeometry.h"

int GetSystemMetrics(SystemMetric metric) {
  const QStyle* style = QApplication::style();
  switch (metric) {
    case SM_CXEDGE:
    case SM_CYEDGE: return style->pixelMetric(QStyle::PM_DefaultFrameWidth);
    case SM_CXHTHUMB:
    case SM_CYVTHUMB: return style->pixelMetric(QStyle::PM_ScrollBarExtent);
  }
  // Reached only by a value outside the enumeration.
  return 0;
}

QColor GetSysQColor(SystemColor color) {
  const QPalette palette = QApplication::palette();
  switch (color) {
    case SystemColor::ButtonFace: return palette.color(QPalette::Button);
    case SystemColor::ButtonShadow: return palette.color(QPalette::Dark);
    case SystemColor::ButtonHighlight: return palette.color(QPalette::Light);
    case SystemColor::Window: return palette.color(QPalette::Base);
    case SystemColor::WindowText: return palette.color(QPalette::Text);
    case SystemColor::Highlight: return palette.color(QPalette::Highlight);
    case SystemColor::HighlightText: return palette.color(QPalette::HighlightedText);
  }
  // An invalid colour, which GetSysColor turns into black.
  return {};
}

COLORREF GetSysColor(SystemColor color) { return ToColorRef(GetSysQColor(color)); }

// Qt falls back to the application's default font when none is set for this class.
QFont GetMessageFont() { return QApplication::font("QMessageBox"); }

RECT GetScreenRect(POINT point) {
  const QScreen* screen = QGuiApplication::screenAt(QPoint(point.x, point.y));
  // screenAt gives null for a point on no screen, such as a gap between monitors.
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? ToRect(screen->geometry()) : RECT{};
}
