#pragma once

#include <QFont>
#include <QRect>

// Dialog layouts are given in dialog units: a quarter of the dialog font's average character
// width across, an eighth of its height down. This turns them into pixels the way dialog
// templates are mapped: each edge is converted on its own, rounding half away from zero.
class DialogUnits {
 public:
  // Base units measured from `dialogFont`: the average width of the 52 Latin letters, rounded,
  // and the font's line height.
  explicit DialogUnits(const QFont& dialogFont);
  DialogUnits(int baseWidth, int baseHeight);

  int BaseWidth() const { return baseWidth_; }
  int BaseHeight() const { return baseHeight_; }

  int X(int units) const;
  int Y(int units) const;
  // The pixel rectangle of a control at (x, y) with size (width, height), all in dialog units.
  QRect Rect(int x, int y, int width, int height) const;

 private:
  int baseWidth_;
  int baseHeight_;
};

// The font a dialog template names, at its size in points; where the face is not installed the
// desktop's sans-serif face of that size stands in for it.
QFont DialogFont(const QString& face, int points);
