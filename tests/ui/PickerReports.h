/*
 * Records a picker notification as a value that tests can compare and Qt Test can print when a
 * comparison fails.
 */
#pragma once

#include <QList>
#include <QTest>

#include "platform/DeviceContext.h"

// One picker notification as a test records it.
struct Report {
  int message;
  COLORREF color;
  int controlId = 0;
  bool operator==(const Report&) const = default;
};

// Qt Test finds this by the argument's type; colour 0xA9 prints as #0000a9.
inline char* toString(const Report& report) {
  return QTest::toString(
      QStringLiteral("%1 #%2 id %3").arg(report.message).arg(report.color, 6, 16, QChar('0')).arg(report.controlId));
}

using Reports = QList<Report>;
