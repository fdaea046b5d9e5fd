// The palette popup's logic without a window: the colour table, where the cells lie, what the
// mouse and the arrow keys highlight, and where the popup goes on the screen.
#include <QtTest>
#include <set>

#include "platform/qt/QtGeometry.h"
#include "platform/qt/QtText.h"
#include "ui/color/NamedColorTable.h"
#include "ui/color/PaletteLayout.h"
#include "ui/color/PaletteSelection.h"

namespace {

// Grid cells are plain ints from 0 to 139; the box below the grid has a number of its own and is
// highlighted like a cell.
constexpr int kBox = PaletteLayout::kMoreColorsBox;
// Also stands for an empty optional in the hit tests, so one int column can hold hits and misses.
constexpr int kNone = PaletteLayout::kNoCell;
using Arrow = PaletteSelection::Arrow;

// 0x00BBGGRR from the RRGGBB form the table is listed in.
COLORREF FromRgb(uint32_t rrggbb) { return ((rrggbb >> 16) & 0xFF) | (rrggbb & 0xFF00) | ((rrggbb & 0xFF) << 16); }

// The layout with edges of 2, as the classic desktop has them, and a caption 80 by 13.
PaletteLayout ClassicLayout() { return PaletteLayout(2, SIZE{80, 13}); }

}  // namespace

// QTest keeps column values by metatype, so addColumn<Arrow> and QFETCH need this; the macro has
// to stand outside any namespace.
Q_DECLARE_METATYPE(Arrow)

class PaletteLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  // A cell's number is row * 14 + column, counted from 0: 13 ends the first row, 14 starts the
  // second, and the last of the ten rows runs from 126 to 139.
  void tableHoldsTheListedColoursInGridOrder_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("name");
    QTest::addColumn<uint>("rrggbb");
    QTest::newRow("first cell") << 0 << "Black" << 0x000000u;
    QTest::newRow("end of row 1") << 13 << "Medium Violet Red" << 0xC71585u;
    QTest::newRow("start of row 2") << 14 << "Dark Slate Gray" << 0x2F4F4Fu;
    // The two stored values differ by one in red and blue. With FF00FF in both cells, a starting
    // Magenta would mark Fuchsia, since cell 40 comes first.
    QTest::newRow("Fuchsia is not Magenta") << 40 << "Fuchsia" << 0xFE00FEu;
    QTest::newRow("Magenta") << 54 << "Magenta" << 0xFF00FFu;
    QTest::newRow("Dark Gray") << 56 << "Dark Gray" << 0xA9A9A9u;
    QTest::newRow("end of row 6") << 83 << "Orange" << 0xFFA500u;
    QTest::newRow("Aqua is not Cyan") << 123 << "Aqua" << 0x00FEFEu;
    QTest::newRow("start of row 10") << 126 << "White" << 0xFFFFFFu;
    QTest::newRow("Cyan") << 137 << "Cyan" << 0x00FFFFu;
    QTest::newRow("last cell") << 139 << "Sea Shell" << 0xFFF5EEu;
  }
  void tableHoldsTheListedColoursInGridOrder() {
    QFETCH(int, cell);
    QFETCH(QString, name);
    QFETCH(uint, rrggbb);
    QCOMPARE(ToQString(NamedColorTable[cell].name), name);
    QCOMPARE(NamedColorTable[cell].color, FromRgb(rrggbb));
  }

  // The set merges equal colours, so a duplicate would leave fewer than 140 entries, and the later
  // cell of the pair could not be marked from its colour.
  void tableColoursAreAllDistinct() {
    std::set<COLORREF> colors;
    for (const NamedColor& entry : NamedColorTable) colors.insert(entry.color);
    QCOMPARE(colors.size(), size_t(140));
  }

  void markedCellIsTheFirstCellHoldingTheStartingColour_data() {
    QTest::addColumn<uint>("start");
    QTest::addColumn<int>("marked");
    QTest::newRow("a colour of no cell marks the box") << 0x424242u << kBox;
    QTest::newRow("Dark Gray") << 0xA9A9A9u << 56;
    QTest::newRow("FF00FF is Magenta, never Fuchsia") << 0xFF00FFu << 54;
    QTest::newRow("FE00FE is Fuchsia") << 0xFE00FEu << 40;
    // The bytes have to be swapped here: taken as a COLORREF, 0x00FFFF is yellow. The greys and
    // purples above read the same in both byte orders.
    QTest::newRow("00FFFF is Cyan") << FromRgb(0x00FFFF) << 137;
    QTest::newRow("00FEFE is Aqua") << FromRgb(0x00FEFE) << 123;
    QTest::newRow("black, the first cell") << 0x000000u << 0;
    // The three colour bytes equal Black's, so the comparison must include the top byte, or cell 0
    // would be marked.
    QTest::newRow("no colour") << 0xFF000000u << kBox;
  }
  void markedCellIsTheFirstCellHoldingTheStartingColour() {
    QFETCH(uint, start);
    QFETCH(int, marked);
    QCOMPARE(PaletteSelection(start).Marked(), marked);
  }

  void arrowKeysWalkTheGridAndWrap_data() {
    QTest::addColumn<int>("hot");
    QTest::addColumn<Arrow>("arrow");
    QTest::addColumn<int>("target");
    for (Arrow arrow : {Arrow::Down, Arrow::Up, Arrow::Right, Arrow::Left})
      QTest::addRow("first key %d goes to the box", int(arrow)) << kNone << arrow << kBox;
    // The box acts as one stop between the last cell and the first: forward from it leads to 0,
    // backward to 139.
    QTest::newRow("box, down: first cell") << kBox << Arrow::Down << 0;
    QTest::newRow("box, right: first cell") << kBox << Arrow::Right << 0;
    QTest::newRow("box, up: last cell") << kBox << Arrow::Up << 139;
    QTest::newRow("box, left: last cell") << kBox << Arrow::Left << 139;
    QTest::newRow("down one row") << 6 << Arrow::Down << 20;
    QTest::newRow("up one row") << 20 << Arrow::Up << 6;
    // 130 + 14 = 144 lies past 139, so the step ends on the box, as 5 - 14 does at the top.
    QTest::newRow("down from the last row: box") << 130 << Arrow::Down << kBox;
    QTest::newRow("up from the first row: box") << 5 << Arrow::Up << kBox;
    QTest::newRow("right at a row's end: next row") << 13 << Arrow::Right << 14;
    QTest::newRow("left at a row's start: row above") << 14 << Arrow::Left << 13;
    QTest::newRow("right from the last cell: box") << 139 << Arrow::Right << kBox;
    QTest::newRow("left from the first cell: box") << 0 << Arrow::Left << kBox;
  }
  void arrowKeysWalkTheGridAndWrap() {
    QFETCH(int, hot);
    QFETCH(Arrow, arrow);
    QFETCH(int, target);
    PaletteSelection selection(0x424242);
    // Skipped for kNone, which leaves the selection as constructed, with no cell highlighted yet.
    if (hot != kNone) selection.Highlight(hot);
    QCOMPARE(selection.ArrowTarget(arrow), target);
  }

  void highlightingTheBoxReportsTheStartButKeepsTheLastCell() {
    PaletteSelection selection(0x424242);
    // Highlight returns the colour that goes with the new place; for the box that is the starting
    // colour. Result ignores the box and keeps the last cell's colour until Cancel restores the
    // start.
    QCOMPARE(selection.Highlight(56), 0xA9A9A9u);
    QCOMPARE(selection.Highlight(kBox), 0x424242u);
    QCOMPARE(selection.Hot(), kBox);
    QCOMPARE(selection.Result(), 0xA9A9A9u);
    selection.Cancel();
    QCOMPARE(selection.Result(), 0x424242u);
  }

  void cellRectsTileTheGridInsideTheEdge_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("first cell") << 0 << QRect(2, 2, 18, 18);
    QTest::newRow("end of the first row") << 13 << QRect(236, 2, 18, 18);
    QTest::newRow("start of the second row") << 14 << QRect(2, 20, 18, 18);
    // Column 13, row 9: 2 + 13 * 18 = 236 and 2 + 9 * 18 = 164. The grid ends at 182, and one more
    // edge of 2 gives the box its top, 184.
    QTest::newRow("last cell") << 139 << QRect(236, 164, 18, 18);
    QTest::newRow("the box under the grid") << kBox << QRect(2, 184, 252, 25);
  }
  void cellRectsTileTheGridInsideTheEdge() {
    QFETCH(int, cell);
    QFETCH(QRect, expected);
    QCOMPARE(ToQRect(*ClassicLayout().CellRect(cell)), expected);
  }

  void numbersOutsideTheGridHaveNoRect() {
    // The optional is empty for these numbers, so a caller must check it before dereferencing
    // unless the cell is known to exist.
    for (int cell : {kNone, -3, 140}) QVERIFY(!ClassicLayout().CellRect(cell));
  }

  void windowFitsTheGridOrAWiderCaption_data() {
    QTest::addColumn<int>("edge");
    QTest::addColumn<QSize>("caption");
    QTest::addColumn<int>("cellSize");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QRect>("box");
    // The window is the box plus an edge on both sides, 252 + 2 * 2 = 256, and ends two edges
    // below the box: 184 + 25 + 4 = 213.
    QTest::newRow("classic edges") << 2 << QSize(80, 13) << 18 << QSize(256, 213) << QRect(2, 184, 252, 25);
    QTest::newRow("one-pixel edges") << 1 << QSize(80, 14) << 18 << QSize(254, 205) << QRect(1, 182, 252, 21);
    QTest::newRow("a caption wider than the grid")
        << 2 << QSize(300, 13) << 18 << QSize(304, 213) << QRect(2, 184, 300, 25);
    QTest::newRow("wide edges still leave room")
        << 5 << QSize(80, 13) << 18 << QSize(262, 240) << QRect(5, 190, 252, 40);
    // Fourteen cells of 19 make the box 266 wide, and the ten rows move its top to 6 + 190 + 6 =
    // 202.
    QTest::newRow("wider edges grow the cells")
        << 6 << QSize(80, 13) << 19 << QSize(278, 259) << QRect(6, 202, 266, 45);
  }
  void windowFitsTheGridOrAWiderCaption() {
    QFETCH(int, edge);
    QFETCH(QSize, caption);
    QFETCH(int, cellSize);
    QFETCH(QSize, window);
    QFETCH(QRect, box);
    const PaletteLayout layout(edge, SIZE{caption.width(), caption.height()});
    QCOMPARE(layout.CellSize(), cellSize);
    QCOMPARE(QSize(layout.WindowSize().cx, layout.WindowSize().cy), window);
    QCOMPARE(ToQRect(layout.MoreBox()), box);
  }

  void hitTestAtCellEdges_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("cell");  // kNone: the move is ignored
    QTest::newRow("first cell's corner") << QPoint(2, 2) << 0;
    QTest::newRow("first cell's last pixel") << QPoint(19, 19) << 0;
    QTest::newRow("second cell's first pixel") << QPoint(20, 2) << 1;
    QTest::newRow("second row") << QPoint(20, 20) << 15;
    QTest::newRow("last cell's corners") << QPoint(236, 164) << 139;
    QTest::newRow("last cell's last pixel") << QPoint(253, 181) << 139;
    QTest::newRow("inside the left edge") << QPoint(0, 2) << 0;
    // These results fit (x - 2) / 18 with C++ division, which rounds toward zero: -15 gives -17 /
    // 18 = 0 and still hits column 0, -16 gives -18 / 18 = -1 and misses.
    QTest::newRow("a cell less a pixel left of the grid") << QPoint(-15, 2) << 0;
    QTest::newRow("a whole cell left of the grid") << QPoint(-16, 2) << kNone;
    QTest::newRow("a cell less a pixel above the grid") << QPoint(2, -15) << 0;
    QTest::newRow("right-hand margin") << QPoint(254, 10) << kNone;
    QTest::newRow("outside on the right") << QPoint(400, 10) << kNone;
    QTest::newRow("between grid and box") << QPoint(100, 183) << kNone;
    // The box lies at 2, 184 but reacts one edge further right and down, from 4, 186 to 255, 210.
    QTest::newRow("box, hit one edge in") << QPoint(4, 186) << kBox;
    QTest::newRow("left of the box's hit area") << QPoint(3, 186) << kNone;
    QTest::newRow("box's far corner") << QPoint(255, 210) << kBox;
    QTest::newRow("under the box") << QPoint(100, 211) << kNone;
  }
  void hitTestAtCellEdges() {
    QFETCH(QPoint, point);
    QFETCH(int, cell);
    const std::optional<int> hit = ClassicLayout().HitTest(POINT{point.x(), point.y()});
    QCOMPARE(hit.value_or(kNone), cell);
  }

  void tooltipCellIsTheCellUnderThePoint_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("cell");
    QTest::newRow("first cell") << QPoint(2, 2) << 0;
    QTest::newRow("last cell") << QPoint(253, 181) << 139;
    // Stricter than HitTest, which still gives cell 0 for points inside the left edge: here the
    // point must lie within the cell, and the box counts as none.
    QTest::newRow("left edge") << QPoint(1, 10) << kNone;
    QTest::newRow("right-hand margin") << QPoint(254, 10) << kNone;
    QTest::newRow("the box") << QPoint(100, 195) << kNone;
  }
  void tooltipCellIsTheCellUnderThePoint() {
    QFETCH(QPoint, point);
    QFETCH(int, cell);
    QCOMPARE(ClassicLayout().CellContaining(POINT{point.x(), point.y()}).value_or(kNone), cell);
  }

  void popupStaysOnItsScreen_data() {
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("placed");
    const QRect screen(0, 0, 1024, 768);
    QTest::newRow("room enough: under the picker") << QPoint(100, 100) << screen << QRect(100, 100, 256, 213);
    // The popup is 256 wide, so its left is pulled back to 1024 - 256 = 768.
    QTest::newRow("near the right edge: ends at it") << QPoint(900, 100) << screen << QRect(768, 100, 256, 213);
    QTest::newRow("left of the screen: starts at it") << QPoint(-50, 100) << screen << QRect(0, 100, 256, 213);
    // Below, 700 + 213 would pass 768. The origin is the picker's lower edge, so the popup goes
    // above it: 700 - 21 - 213 = 466.
    QTest::newRow("near the bottom: above the picker") << QPoint(100, 700) << screen << QRect(100, 466, 256, 213);
    QTest::newRow("bottom right corner") << QPoint(900, 700) << screen << QRect(768, 466, 256, 213);
    const QRect second(1024, 0, 1024, 768);
    QTest::newRow("a second screen") << QPoint(1500, 100) << second << QRect(1500, 100, 256, 213);
    // The limit is this screen's own right edge: 2048 - 256 = 1792.
    QTest::newRow("a second screen's right edge") << QPoint(2000, 100) << second << QRect(1792, 100, 256, 213);
  }
  void popupStaysOnItsScreen() {
    QFETCH(QPoint, origin);
    QFETCH(QRect, screen);
    QFETCH(QRect, placed);
    const int pickerHeight = 21;
    QCOMPARE(ToQRect(ClassicLayout().PlaceOnScreen(POINT{origin.x(), origin.y()}, ToRect(screen), pickerHeight)),
             placed);
  }
};

// No window is opened, so a main with just a QCoreApplication is enough; the .moc include below
// supplies the meta-object code for a Q_OBJECT class defined in a .cpp.
QTEST_GUILESS_MAIN(PaletteLayoutTest)
#include "palette_layout_test.moc"
