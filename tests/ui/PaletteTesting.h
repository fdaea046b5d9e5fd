#pragma once

#include <QList>
#include <QTest>

#include "platform/DeviceContext.h"
#include "platform/qt/QtGeometry.h"
#include "ui/color/ColorPaletteWnd.h"

// What the palette and picker tests share: the notifications they record, and the mouse over
// the popup.

struct Report {
  int message;
  COLORREF color;
  int controlId = 0;
  bool operator==(const Report&) const = default;
};

inline char* toString(const Report& report) {
  return QTest::toString(
      QStringLiteral("%1 #%2 id %3").arg(report.message).arg(report.color, 6, 16, QChar('0')).arg(report.controlId));
}

using Reports = QList<Report>;

inline QPoint CentreOf(const CColorPaletteWnd& popup, int cell) { return ToQRect(*popup.CellRect(cell)).center(); }

// Moves the mouse into the popup's right-hand margin, where a move highlights nothing, so that
// the next move is never one to where the mouse already is (such a move is dropped).
inline void MouseToMargin(CColorPaletteWnd* popup) { QTest::mouseMove(popup, QPoint(popup->width() - 1, 1)); }

// Highlights `cell` with the mouse.
inline void Hover(CColorPaletteWnd* popup, int cell) {
  MouseToMargin(popup);
  QTest::mouseMove(popup, CentreOf(*popup, cell));
}
