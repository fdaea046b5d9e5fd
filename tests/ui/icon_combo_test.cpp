// The icon list: its entries, which entry an item's icon name selects, and how entries draw.
#include <QFontDatabase>
#include <QPainter>
#include <QtTest>

#include "platform/qt/QtText.h"
#include "ui/controls/IconComboBox.h"
#include "ui/controls/IconList.h"
#include "ui/controls/IconTable.h"

namespace {

// Fills a CIconComboBox from IconTable and checks its rows, its lookup by name and its painting.
// Row 0 is the (None) entry, so table index i sits at row i + 1, and the paint tests add one to
// TableIndexOf to get a row. Those tests let the list's own delegate draw one row into an
// off-screen image and compare pixels, of the glyph square alone where GlyphBox cuts it out.
// Glyphs come from an installed icon font, which initTestCase checks first.
int TableIndexOf(std::u16string_view name) {
  for (size_t i = 0; i < IconTable.size(); ++i)
    if (IconTable[i].name == name) return static_cast<int>(i);
  // With the one that callers add, a name the table lacks becomes row 0, the (None) entry.
  return -1;
}

}  // namespace

class IconComboTest : public QObject {
  Q_OBJECT

 public:
  // Entry `index` as the drop-down list draws it, 200 pixels wide.
  static QImage DrawnEntry(CIconComboBox& list, int index, bool selected = false) {
    QImage image(200, 18, QImage::Format_RGB32);
    // Magenta marks pixels the delegate left untouched, so a test can tell that the background
    // really was painted.
    image.fill(Qt::magenta);
    QPainter dc(&image);
    QStyleOptionViewItem option;
    // initFrom also copies the widget's own rectangle and state, so both are set after it; the
    // other order would lose them.
    option.initFrom(&list);
    option.rect = image.rect();
    option.state = selected ? QStyle::State_Selected : QStyle::State_None;
    list.itemDelegate()->paint(&dc, option, list.model()->index(index, 0));
    return image;
  }

  // Covers x 2 to 15 and y 0 to 13. The names are compared from x 20 on, so the two areas do not
  // overlap.
  static QImage GlyphBox(const QImage& entry) { return entry.copy(2, 0, 14, 14); }

 private slots:
  void initTestCase() {
    // A failure here makes Qt Test skip the other tests, whose glyph comparisons would mean little
    // in a substitute font.
    QVERIFY2(QFontDatabase::families().contains("FontAwesome"), "fonts-font-awesome is not installed");
  }

  void listHoldsNoneThenEveryIconInTableOrder() {
    CIconComboBox list;
    list.FillWithIcons();
    QCOMPARE(list.count(), int(IconTable.size()) + 1);
    QCOMPARE(list.itemText(0), "(None)");
    for (size_t i = 0; i < IconTable.size(); ++i) QCOMPARE(list.itemText(int(i) + 1), ToQString(IconTable[i].name));
    QVERIFY(list.updatesEnabled());
  }

  void iconNameSelectsTheFirstEntryBeginningWithIt_data() {
    QTest::addColumn<QString>("iconName");
    QTest::addColumn<QString>("selected");
    QTest::newRow("a whole name before its longer kin") << "bell"
                                                        << "bell";
    QTest::newRow("ignoring case") << "BELL"
                                   << "bell";
    // No entry is called bell-s, so the first one in table order that begins with it is taken.
    QTest::newRow("a beginning") << "bell-s"
                                 << "bell-slash";
    QTest::newRow("a name that others begin with") << "facebook"
                                                   << "facebook";
    QTest::newRow("the first entry") << "500"
                                     << "500px";
    QTest::newRow("the last entry") << "youtube-square"
                                    << "youtube-square";
    QTest::newRow("a name the table lacks") << "no-such-icon"
                                            << "(None)";
    QTest::newRow("an alias the table does not carry") << "navicon"
                                                       << "(None)";
    QTest::newRow("no name") << ""
                             << "(None)";
    QTest::newRow("the None entry's own text") << "(None)"
                                               << "(None)";
  }
  void iconNameSelectsTheFirstEntryBeginningWithIt() {
    QFETCH(QString, iconName);
    QFETCH(QString, selected);
    CIconComboBox list;
    list.FillWithIcons();
    list.SelectIcon(FromQString(iconName));
    QCOMPARE(list.currentText(), selected);
    // The None entry yields an empty icon name, not its caption.
    QCOMPARE(ToQString(list.SelectedIcon()), selected == "(None)" ? QString() : selected);
  }

  void entriesAre18PixelsHigh() {
    CIconComboBox list;
    list.FillWithIcons();
    QStyleOptionViewItem option;
    option.initFrom(&list);
    for (int index : {0, 1, 636})
      QCOMPARE(list.itemDelegate()->sizeHint(option, list.model()->index(index, 0)).height(), 18);
  }

  void entriesDrawTheirGlyphAndName() {
    CIconComboBox list;
    list.FillWithIcons();
    const QImage none = DrawnEntry(list, 0);
    const QImage bell = DrawnEntry(list, TableIndexOf(u"bell") + 1);
    const QImage star = DrawnEntry(list, TableIndexOf(u"star") + 1);
    const QColor background = none.pixelColor(0, 0);
    QVERIFY(background != QColor(Qt::magenta));
    // The None entry's square must be plain background, which makes it the blank reference for the
    // glyph checks that follow.
    for (int y = 0; y < 14; ++y)
      for (int x = 0; x < 14; ++x) QCOMPARE(GlyphBox(none).pixelColor(x, y), background);
    QVERIFY(GlyphBox(bell) != GlyphBox(none));
    QVERIFY(GlyphBox(bell) != GlyphBox(star));
    QVERIFY(bell.copy(20, 0, 180, 18) != star.copy(20, 0, 180, 18));
  }

  void genderlessDrawsTheGlyphOfCircleThin() {
    CIconComboBox list;
    list.FillWithIcons();
    const QImage genderless = DrawnEntry(list, TableIndexOf(u"genderless") + 1);
    const QImage circleThin = DrawnEntry(list, TableIndexOf(u"circle-thin") + 1);
    QCOMPARE(GlyphBox(genderless), GlyphBox(circleThin));
    // Two blank squares would also be equal, so this shows that a glyph was drawn at all.
    QVERIFY(GlyphBox(genderless) != GlyphBox(DrawnEntry(list, 0)));
  }

  void selectedEntryUsesTheHighlightColours() {
    CIconComboBox list;
    list.FillWithIcons();
    const QImage selected = DrawnEntry(list, 1, true);
    // The last pixel of the 200 by 18 image, in the corner far from the glyph, shows the bare row
    // background.
    QCOMPARE(selected.pixelColor(199, 17), QApplication::palette().color(QPalette::Highlight));
  }
};

QTEST_MAIN(IconComboTest)
#include "icon_combo_test.moc"
