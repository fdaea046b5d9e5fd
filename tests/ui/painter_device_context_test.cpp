/*
 * Draws rectangles and ellipses through a device context onto an in-memory image and compares
 * single pixels with the colours expected there. Drawn prepares the image and painter, hands the
 * context to a lambda and returns the result; the probe builders list what the pixels should be,
 * and MismatchedPixels turns differences into the failure message. Pen and brush are state of the
 * context, so they are selected before the ellipse that uses them. The last test works on a
 * painter directly, to see that selecting returns the previous tool and leaves the painter's own
 * pen alone.
 */
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QtTest>
#include <climits>

#include "platform/qt/PainterDeviceContext.h"
#include "platform/qt/QtColor.h"
#include "support/PixelProbe.h"

namespace {

constexpr COLORREF kPaper = 0xFFFFFF;
// COLORREF keeps red in the lowest byte, so this is pure red; swapped channels would turn it blue
// and fail the probes.
constexpr COLORREF kInk = 0x0000FF;
constexpr COLORREF kFill = 0x424242;

// A `width` x `height` sheet of kPaper, drawn on by `draw` through a new device context over a
// painter that had antialiasing on.
template <typename Draw>
QImage Drawn(int width, int height, Draw&& draw) {
  QImage image(width, height, QImage::Format_RGB32);
  // A new QImage holds undefined pixels, so it is filled before anything is probed.
  image.fill(ToQColor(kPaper));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  PainterDeviceContext dc(painter);
  draw(dc);
  return image;
}

std::vector<PixelProbe> InkRing(const RECT& bounds, int line) { return RingProbes(bounds, line, kInk, kFill, kPaper); }

}  // namespace

class TestPainterDeviceContext : public QObject {
  Q_OBJECT

 private slots:
  void fillCoversExactlyItsRectangle_data() {
    QTest::addColumn<RECT>("area");
    QTest::addColumn<std::vector<PixelProbe>>("probes");
    const RECT all{0, 0, 40, 30};
    QTest::newRow("inside the image") << RECT{10, 20, 30, 25} << EdgeProbes({10, 20, 30, 25}, kInk, kPaper);
    QTest::newRow("the whole image") << all << AreaProbes(all, kInk);
    // Clipping leaves columns and rows 0 to 9, because right and bottom are exclusive; the pixels
    // at 10 must stay paper.
    QTest::newRow("partly off the image")
        << RECT{-5, -5, 10, 10} << Joined({AreaProbes({0, 0, 10, 10}, kInk), {{10, 0, kPaper}, {0, 10, kPaper}}});
    // The width, INT_MAX - INT_MIN, does not fit in an int, so it cannot be computed from these
    // edges before they are clipped to the image.
    QTest::newRow("far-off edges") << RECT{INT_MIN, INT_MIN, INT_MAX, INT_MAX} << AreaProbes(all, kInk);
    QTest::newRow("empty") << RECT{10, 10, 10, 20} << AreaProbes(all, kPaper);
    QTest::newRow("inverted") << RECT{30, 20, 10, 10} << AreaProbes(all, kPaper);
    QTest::newRow("off the image") << RECT{40, 0, 90, 30} << AreaProbes(all, kPaper);
    QTest::newRow("far off the image") << RECT{INT_MIN, 0, INT_MIN + 5, 30} << AreaProbes(all, kPaper);
  }
  void fillCoversExactlyItsRectangle() {
    QFETCH(RECT, area);
    QFETCH(std::vector<PixelProbe>, probes);
    const QImage image = Drawn(40, 30, [&](DeviceContext& dc) { dc.FillSolidRect(area, kInk); });
    // The text is empty when the probes fit. The named string keeps it alive while QVERIFY2 uses
    // the pointer.
    const std::string mismatches = MismatchedPixels(image, probes);
    QVERIFY2(mismatches.empty(), mismatches.c_str());
  }

  void ellipseKeepsThePenInsideItsBounds_data() {
    QTest::addColumn<RECT>("bounds");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<std::vector<PixelProbe>>("probes");
    const RECT circle{10, 10, 90, 90};
    QTest::newRow("width 0 draws one pixel") << circle << 0 << InkRing(circle, 1);
    QTest::newRow("width 1") << circle << 1 << InkRing(circle, 1);
    QTest::newRow("negative width draws one pixel") << circle << -4 << InkRing(circle, 1);
    QTest::newRow("width 3") << circle << 3 << InkRing(circle, 3);
    QTest::newRow("odd diameter") << RECT{10, 10, 81, 81} << 2 << InkRing({10, 10, 81, 81}, 2);
    // The radius is 40, the pen 45: the ink covers the centre, yet the outline still starts at x =
    // 10 and leaves x = 9 alone.
    QTest::newRow("pen wider than the radius fills it")
        << circle << 45 << Joined({AreaProbes({40, 40, 60, 60}, kInk), {{10, 50, kInk}, {9, 50, kPaper}}});
    QTest::newRow("empty bounds") << RECT{10, 10, 10, 90} << 3 << AreaProbes({0, 0, 100, 100}, kPaper);
    QTest::newRow("inverted bounds") << RECT{90, 90, 10, 10} << 3 << AreaProbes({0, 0, 100, 100}, kPaper);
  }
  void ellipseKeepsThePenInsideItsBounds() {
    QFETCH(RECT, bounds);
    QFETCH(int, penWidth);
    QFETCH(std::vector<PixelProbe>, probes);
    const QImage image = Drawn(100, 100, [&](DeviceContext& dc) {
      dc.SelectPen({penWidth, kInk});
      dc.SelectBrush({kFill});
      dc.Ellipse(bounds);
    });
    const std::string mismatches = MismatchedPixels(image, probes);
    QVERIFY2(mismatches.empty(), mismatches.c_str());
  }

  void drawsWithoutAntialiasing() {
    const QImage image = Drawn(100, 100, [](DeviceContext& dc) {
      dc.SelectPen({3, kInk});
      dc.SelectBrush({kFill});
      dc.Ellipse({5, 7, 93, 71});
      dc.FillSolidRect({20, 20, 70, 30}, kInk);
    });
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    // A blended edge pixel would add a fourth colour and a missing shape could remove one, so the
    // set must hold exactly these three.
    QCOMPARE(colours, (QSet<QRgb>{ToQColor(kPaper).rgb(), ToQColor(kInk).rgb(), ToQColor(kFill).rgb()}));
  }

  void selectingReturnsWhatWasSelectedBefore() {
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    const QPen painterPen(Qt::green, 5);
    painter.setPen(painterPen);
    PainterDeviceContext dc(painter);
    const DeviceContext::Pen firstPen = dc.SelectPen({3, kInk});
    // The first pen is the context's own default, one pixel and black, and not the green one of
    // width 5 set on the painter.
    QCOMPARE(firstPen.width, 1);
    QCOMPARE(firstPen.color, COLORREF{0x000000});
    QCOMPARE(dc.SelectBrush({kFill}).color, COLORREF{0xFFFFFF});
    dc.Ellipse({0, 0, 10, 10});
    QCOMPARE(dc.SelectPen(firstPen).width, 3);
    QCOMPARE(dc.SelectBrush({0xFFFFFF}).color, kFill);
    // The painter's own pen is the caller's business.
    QCOMPARE(painter.pen(), painterPen);
  }
};

QTEST_MAIN(TestPainterDeviceContext)
#include "painter_device_context_test.moc"
