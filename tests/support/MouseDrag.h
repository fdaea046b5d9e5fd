#pragma once

#include <QPoint>
#include <QtTest>

#include "platform/Geometry.h"

// The middle of a rectangle, where a click lands on an element.
inline QPoint Centre(const RECT& rect) { return QPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2); }

// A left-button drag from `from` to `to`, through the point half way, as the mouse moves it.
inline void Drag(QWidget* view, QPoint from, QPoint to) {
  QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
  QTest::mouseMove(view, (from + to) / 2);
  QTest::mouseMove(view, to);
  QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
}
