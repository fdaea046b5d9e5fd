/*
 * Measures a font once into two base units, then scales dialog units by them with one shared
 * rounding.
 */
#include "platform/qt/DialogUnits.h"

#include <QFontMetrics>
#include <cmath>

namespace {

// value * numerator / denominator, rounded half away from zero, as the system's MulDiv does.
int MulDiv(int value, int numerator, int denominator) {
  return static_cast<int>(std::lround(static_cast<double>(value) * numerator / denominator));
}

}  // namespace

DialogUnits::DialogUnits(const QFont& dialogFont) {
  const QFontMetrics metrics(dialogFont);
  const int letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // Halves the average letter-pair width, rounding up: 390 pixels give 15, then (15 + 1) / 2 = 8.
  baseWidth_ = (letters / 26 + 1) / 2;
  baseHeight_ = metrics.height();
}

DialogUnits::DialogUnits(int baseWidth, int baseHeight) : baseWidth_(baseWidth), baseHeight_(baseHeight) {}

int DialogUnits::X(int units) const { return MulDiv(units, baseWidth_, 4); }

int DialogUnits::Y(int units) const { return MulDiv(units, baseHeight_, 8); }

QRect DialogUnits::Rect(int x, int y, int width, int height) const {
  // Subtracting converted edges keeps adjoining controls flush: with a base width of 6, x 1 and
  // width 1 give edges 2 and 3, so 1 pixel, though X(1) is 2.
  const int left = X(x);
  const int top = Y(y);
  return QRect(left, top, X(x + width) - left, Y(y + height) - top);
}

QFont DialogFont(const QString& face, int points) {
  QFont font(face, points);
  font.setStyleHint(QFont::SansSerif);
  return font;
}
