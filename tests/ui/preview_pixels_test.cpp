/*
 * Draws an element with a given icon size and border width into an off-screen image and compares
 * single pixels with the expected colours. The data function builds each row's probes from helpers
 * for rings, areas and bars; the test function paints the row's rectangle and reports the pixels
 * that differ. The rows expect a circle as wide as the rectangle's shorter side, placed at its top
 * left corner, with three bars centred in it.
 */
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "core/PavixExtension.h"
#include "platform/qt/PainterDeviceContext.h"
#include "platform/qt/QtColor.h"
#include "support/PixelProbe.h"

namespace {

// The default main colours, and the border colour the ring case sets.
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kGrey = 0x424242;
constexpr COLORREF kRed = 0x0000FF;

// Three bars `width` x `height` from (left, top), each `step` below the one before, in white on
// the grey circle.
std::vector<PixelProbe> BarProbes(int left, int top, int width, int height, int step) {
  std::vector<PixelProbe> probes;
  for (int bar = 0; bar < 3; ++bar) {
    // With top 24 and step 12 the bars start at 24, 36 and 48.
    const int barTop = top + bar * step;
    const auto edges = EdgeProbes({left, barTop, left + width, barTop + height}, kWhite, kGrey);
    probes.insert(probes.end(), edges.begin(), edges.end());
  }
  return probes;
}

}  // namespace

// The element drawn by its Draw through the Qt device context, pixel by pixel, into a white
// image just large enough for its rectangle.
class TestPreviewPixels : public QObject {
  Q_OBJECT

 private slots:
  void drawsTheClosedTrigger_data() {
    QTest::addColumn<RECT>("rect");
    QTest::addColumn<int>("iconSize");
    QTest::addColumn<int>("borderWidth");
    QTest::addColumn<std::vector<PixelProbe>>("probes");
    // The shorter side is 80, so icon size 32 starts at (80 - 32) / 2 = 24; a bar is 32 / 5 = 6
    // high and the next starts 12 lower. With border width 0 the ring pixels have the fill's grey,
    // although the border colour is red in every row.
    QTest::newRow("default element 100 x 80")
        << RECT{0, 0, 100, 80} << 32 << 0
        << Joined({RingProbes({0, 0, 80, 80}, 1, kGrey, kGrey, kWhite), AreaProbes({80, 0, 100, 80}, kWhite),
                   BarProbes(24, 24, 32, 6, 12)});
    QTest::newRow("away from the origin")
        << RECT{10, 20, 110, 100} << 32 << 0
        << Joined({RingProbes({10, 20, 90, 100}, 1, kGrey, kGrey, kWhite), AreaProbes({0, 0, 110, 20}, kWhite),
                   AreaProbes({0, 20, 10, 100}, kWhite), BarProbes(34, 44, 32, 6, 12)});
    QTest::newRow("3-pixel red ring inside the bounds")
        << RECT{0, 0, 72, 72} << 32 << 3
        << Joined({RingProbes({0, 0, 72, 72}, 3, kRed, kGrey, kWhite), BarProbes(20, 20, 32, 6, 12)});
    QTest::newRow("tall element leaves the area below untouched")
        << RECT{0, 0, 50, 120} << 32 << 0
        << Joined({RingProbes({0, 0, 50, 50}, 1, kGrey, kGrey, kWhite), AreaProbes({0, 50, 50, 120}, kWhite),
                   BarProbes(9, 9, 32, 6, 12)});
    QTest::newRow("square 72 with bars at 20, 32 and 44")
        << RECT{0, 0, 72, 72} << 32 << 0 << BarProbes(20, 20, 32, 6, 12);
    // (80 - 5) / 2 rounds down to 37, and 5 / 5 gives bars 1 pixel high at 37, 39 and 41.
    QTest::newRow("icon size 5 gives 1-pixel bars") << RECT{0, 0, 100, 80} << 5 << 0 << BarProbes(37, 37, 5, 1, 2);
    // 4 / 5 rounds down to a bar height of 0, so the middle of the circle stays plain grey.
    QTest::newRow("icon size 4 shows no bar") << RECT{0, 0, 100, 80} << 4 << 0 << AreaProbes({20, 20, 60, 60}, kGrey);
    // (80 - 100) / 2 = -10 and a bar is 20 high, so the bars span -10 to 10, 30 to 50 and 70 to
    // 90, ends not included.
    QTest::newRow("icon larger than the circle starts outside it")
        << RECT{0, 0, 100, 80} << 100 << 0
        << std::vector<PixelProbe>{{40, 0, kWhite},  {40, 9, kWhite},  {40, 10, kGrey}, {10, 29, kGrey},
                                   {10, 30, kWhite}, {40, 49, kWhite}, {40, 50, kGrey}, {10, 60, kGrey},
                                   {40, 70, kWhite}, {40, 79, kWhite}};
  }
  void drawsTheClosedTrigger() {
    QFETCH(RECT, rect);
    QFETCH(int, iconSize);
    QFETCH(int, borderWidth);
    QFETCH(std::vector<PixelProbe>, probes);
    CPavixExtension element;
    element.m_nIconSize = iconSize;
    element.m_nMainBorderWidth = borderWidth;
    element.m_clrMainBorder = kRed;
    QImage image(rect.right, rect.bottom, QImage::Format_RGB32);
    image.fill(ToQColor(kWhite));
    {
      // The block ends the painting before the image is read.
      QPainter painter(&image);
      PainterDeviceContext dc(painter);
      element.Draw(&dc, &rect);
    }
    const std::string mismatches = MismatchedPixels(image, probes);
    QVERIFY2(mismatches.empty(), mismatches.c_str());
  }
};

QTEST_MAIN(TestPreviewPixels)
#include "preview_pixels_test.moc"
