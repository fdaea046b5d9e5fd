/*
 * Copies by length, not up to a terminator, so embedded nulls survive.
 */
#include "platform/qt/QtText.h"

QString ToQString(TextView text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

Text FromQString(const QString& text) { return text.toStdU16String(); }
