#pragma once

#include <QString>

#include "platform/Text.h"

// Both sides hold UTF-16 code units, so the conversions copy them unchanged.
inline QString ToQString(TextView text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

inline Text FromQString(const QString& text) { return text.toStdU16String(); }
