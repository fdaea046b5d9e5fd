// The font list: which typefaces it shows, in which order, and what each entry carries.
#include <QFontDatabase>
#include <QtTest>

#include "platform/qt/QtText.h"
#include "ui/controls/FontComboBox.h"
#include "ui/controls/FontList.h"

namespace {

// "*" before a name marks a face with the symbol character set.
std::vector<Typeface> Faces(const QStringList& names) {
  // The marker is cut off before the name is stored, so "*Symbol" becomes the name "Symbol" with
  // the symbol flag true.
  std::vector<Typeface> faces;
  for (const QString& name : names)
    faces.push_back(name.startsWith('*') ? Typeface{FromQString(name.mid(1)), true}
                                         : Typeface{FromQString(name), false});
  return faces;
}

QStringList Entries(const QComboBox& list) {
  QStringList entries;
  for (int i = 0; i < list.count(); ++i) entries << list.itemText(i);
  return entries;
}

}  // namespace

// The data rows check ListedTypefaceNames on made-up faces. The other tests fill a real
// CFontComboBox from the fonts installed on the machine, so they check rules and a few known
// families, not a fixed list.
class FontComboTest : public QObject {
  Q_OBJECT

 private slots:
  void listShowsTheTextFacesSortedIgnoringCase_data() {
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("symbol faces left out")
        << QStringList{"Tahoma", "*Wingdings", "Arial", "*Symbol"} << QStringList{"Arial", "Tahoma"};
    // The at sign counts only as the first character: "@SimSun" goes, while "Mail@Home" in a later
    // row stays.
    QTest::newRow("vertical faces left out")
        << QStringList{"MS Gothic", "@MS Gothic", "@SimSun", "SimSun"} << QStringList{"MS Gothic", "SimSun"};
    QTest::newRow("sorted ignoring case") << QStringList{"verdana", "Arial Black", "Courier New", "arial"}
                                          << QStringList{"arial", "Arial Black", "Courier New", "verdana"};
    // The three names compare equal, so the installed order survives only if the sort is stable.
    QTest::newRow("names equal but for case keep their order")
        << QStringList{"Serif", "SERIF", "serif"} << QStringList{"Serif", "SERIF", "serif"};
    QTest::newRow("an at sign inside a name is kept") << QStringList{"Mail@Home"} << QStringList{"Mail@Home"};
    // Both names lose their bracketed foundry and become "Nimbus Sans", which must then be merged
    // into one entry.
    QTest::newRow("a family from several foundries listed once by its own name")
        << QStringList{"Nimbus Sans [UKWN]", "Nimbus Sans [URW]", "Arial"} << QStringList{"Arial", "Nimbus Sans"};
    // Here the brackets open the name, or are empty and not at its end, so nothing may be cut off.
    QTest::newRow("brackets that are not a foundry are kept")
        << QStringList{"[Old] Style", "Mono []x"} << QStringList{"[Old] Style", "Mono []x"};
    QTest::newRow("nothing installed") << QStringList{} << QStringList{};
  }
  void listShowsTheTextFacesSortedIgnoringCase() {
    QFETCH(QStringList, installed);
    QFETCH(QStringList, listed);
    QStringList names;
    for (const Text& name : ListedTypefaceNames(Faces(installed))) names << ToQString(name);
    QCOMPARE(names, listed);
  }

  void filledListLeavesOutTheInstalledSymbolFont() {
    // Without this font the check that it is left out would pass for the wrong reason.
    QVERIFY2(QFontDatabase::families().contains("FontAwesome"), "fonts-font-awesome is not installed");
    QVERIFY(QFontDatabase::writingSystems("FontAwesome").contains(QFontDatabase::Symbol));
    CFontComboBox list;
    list.PreSubclassWindow();
    const QStringList entries = Entries(list);
    QVERIFY(!entries.contains("FontAwesome"));
    QVERIFY(entries.contains("DejaVu Sans"));
    QVERIFY(entries.contains("Liberation Sans"));
    for (const QString& entry : entries) {
      QVERIFY(!entry.startsWith('@'));
      QVERIFY2(!entry.endsWith(']'), qPrintable(entry));
    }
    // A set drops repeats, so its size falls below the entry count if a family is listed twice.
    QCOMPARE(QSet<QString>(entries.begin(), entries.end()).size(), entries.size());
    QStringList sorted = entries;
    // A stable sort leaves names that differ only in case as the list has them, so their order
    // cannot fail the comparison.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QCOMPARE(entries, sorted);
  }

  void entriesCarryTheirTypeface() {
    CFontComboBox list;
    list.PreSubclassWindow();
    // An empty list would pass the loop below without checking anything.
    QVERIFY(list.count() > 0);
    for (int i = 0; i < list.count(); ++i) QCOMPARE(list.itemData(i).value<QFont>().family(), list.itemText(i));
  }

  void fillingAgainReplacesTheEntries() {
    CFontComboBox list;
    list.PreSubclassWindow();
    const QStringList first = Entries(list);
    // The second fill must clear the first, or each entry would appear twice.
    list.PreSubclassWindow();
    QCOMPARE(Entries(list), first);
  }
};

QTEST_MAIN(FontComboTest)
#include "font_combo_test.moc"
