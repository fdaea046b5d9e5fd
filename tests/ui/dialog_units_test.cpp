// Dialog units to pixels: layouts given in dialog units land where the dialog font puts them.
#include <QFontMetrics>
#include <QtTest>

#include "platform/qt/DialogUnits.h"

class DialogUnitsTest : public QObject {
  Q_OBJECT

 private slots:
  // Horizontal units scale by base width / 4 and vertical ones by base height / 8. In the first
  // row the left edge is 7 * 6 / 4 = 10.5, so 11, and the right edge 292 * 6 / 4 = 438, which
  // makes the width 427. Scaling the width of 285 by itself would give 428.
  void shouldMapEachEdgeOnItsOwnRoundingHalfAway_data() {
    QTest::addColumn<int>("baseWidth");
    QTest::addColumn<int>("baseHeight");
    QTest::addColumn<QRect>("units");
    QTest::addColumn<QRect>("pixels");
    // Base units 6 x 13: the classic 8-point dialog font at 96 dots per inch.
    QTest::newRow("tree of the page picker") << 6 << 13 << QRect(7, 8, 285, 221) << QRect(11, 13, 427, 359);
    QTest::newRow("OK of the page picker") << 6 << 13 << QRect(187, 234, 50, 14) << QRect(281, 380, 75, 23);
    QTest::newRow("a number field") << 6 << 13 << QRect(65, 16, 40, 12) << QRect(98, 26, 60, 20);
    QTest::newRow("odd base units") << 7 << 15 << QRect(1, 1, 1, 1) << QRect(2, 2, 2, 2);
    QTest::newRow("nothing") << 7 << 15 << QRect(0, 0, 0, 0) << QRect(0, 0, 0, 0);
  }
  void shouldMapEachEdgeOnItsOwnRoundingHalfAway() {
    QFETCH(int, baseWidth);
    QFETCH(int, baseHeight);
    QFETCH(QRect, units);
    QFETCH(QRect, pixels);
    const DialogUnits converter(baseWidth, baseHeight);
    QCOMPARE(converter.Rect(units.x(), units.y(), units.width(), units.height()), pixels);
  }

  void shouldTakeBaseUnitsFromTheDialogFont() {
    QFont font = QApplication::font();
    for (int points : {8, 12, 20}) {
      font.setPointSize(points);
      const DialogUnits units(font);
      const QFontMetrics metrics(font);
      const int letters = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
      // The average width of the 52 letters, rounded: a total of 340 gives 340 / 26 = 13, then (13
      // + 1) / 2 = 7.
      QCOMPARE(units.BaseWidth(), (letters / 26 + 1) / 2);
      QCOMPARE(units.BaseHeight(), metrics.height());
      // Four horizontal units make one base width, and eight vertical units one base height.
      QCOMPARE(units.X(4), units.BaseWidth());
      QCOMPARE(units.Y(8), units.BaseHeight());
    }
  }
};

QTEST_MAIN(DialogUnitsTest)
#include "dialog_units_test.moc"
