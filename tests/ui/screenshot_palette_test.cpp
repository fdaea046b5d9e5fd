// `spokewise screenshot palette` as a user runs it: every cell of the popup in the PNG, the
// element's colour marked, and clear failures.
#include <QFontMetrics>
#include <QtTest>
#include <fstream>

#include "element/SettingsRecord.h"
#include "platform/Archive.h"
#include "platform/qt/QtColor.h"
#include "platform/qt/QtGeometry.h"
#include "platform/qt/SystemMetrics.h"
#include "support/FolderArguments.h"
#include "support/RunProgram.h"
#include "ui/color/NamedColorTable.h"
#include "ui/color/PaletteLayout.h"

namespace {

// The fill that marks the current colour; compared exactly, so a near shade counts as unmarked.
const QColor kMarkedFill(252, 241, 194);

// The popup's layout as the program lays it out: same platform, same fonts.
PaletteLayout ExpectedLayout() {
  const QFontMetrics metrics(GetMessageFont());
  // The width of the More Colors caption goes into the layout, so the text here has to equal the
  // one the program shows.
  return PaletteLayout(GetSystemMetrics(SM_CXEDGE),
                       SIZE{metrics.horizontalAdvance("More Colors..."), metrics.height()});
}

// The colour between a cell's frame and its swatch, or inside the More Colors box's frame.
QColor FillOf(const QImage& shot, const PaletteLayout& layout, int cell) {
  const RECT area = *layout.CellRect(cell);
  // Two pixels in from the left and bottom edges: `bottom` is one past the last row, so in a box
  // from 0 to 20 this reads row 17, where 19 is the last.
  if (cell == PaletteLayout::kMoreColorsBox) return shot.pixelColor(area.left + 2, area.bottom - 3);
  // One pixel in from the corner lies past the frame and still before the swatch.
  return shot.pixelColor(area.left + 1, area.top + 1);
}

void WriteFile(const QString& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path.toStdString(), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// All other fields keep the defaults of a new SettingsRecord.
std::vector<uint8_t> RecordWithMainBackground(COLORREF color) {
  SettingsRecord record;
  record.m_clrMainBackground = color;
  Archive ar;
  StoreRecord(ar, record);
  return ar.TakeBytes();
}

}  // namespace

// All rows of both tests work in one folder. The successful shots write palette.png and never
// out.png, because the failure test checks that out.png does not exist.
class ScreenshotPaletteTest : public QObject {
  Q_OBJECT

 public:
  ProgramResult Run(const std::vector<std::string>& arguments) {
    std::vector<std::string> all{"screenshot"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return RunProgram(SPOKEWISE_PROGRAM, all);
  }
  std::string PathOf(const char* name) const { return dir_.filePath(name).toStdString(); }

 private slots:
  void shotShowsEveryColourInItsCell_data() {
    QTest::addColumn<uint>("mainBackground");  // 0xFFFFFFFF: no record, the defaults
    QTest::addColumn<int>("marked");
    // 0x424242 is not among the named colours, so the mark falls on the More Colors box and on no
    // cell.
    QTest::newRow("defaults: 424242 marks the box") << 0xFFFFFFFFu << int(PaletteLayout::kMoreColorsBox);
    QTest::newRow("a record with Dark Gray") << 0xA9A9A9u << 56;
  }
  void shotShowsEveryColourInItsCell() {
    QFETCH(uint, mainBackground);
    QFETCH(int, marked);
    std::vector<std::string> arguments{"palette", PathOf("palette.png")};
    // A colour uses only the low 24 bits, so 0xFFFFFFFF cannot be a real one and can stand for a
    // run without --record.
    if (mainBackground != 0xFFFFFFFFu) {
      WriteFile(dir_.filePath("element.rec"), RecordWithMainBackground(mainBackground));
      arguments = {"palette", "--record", PathOf("element.rec"), PathOf("palette.png")};
    }
    const ProgramResult result = Run(arguments);
    QCOMPARE(result.exitCode, 0);
    const QImage shot(dir_.filePath("palette.png"));
    const PaletteLayout layout = ExpectedLayout();
    // The size comes first: the cell positions below hold only if the program used the same
    // layout.
    QCOMPARE(shot.size(), QSize(layout.WindowSize().cx, layout.WindowSize().cy));
    for (int cell = 0; cell < kNamedColorCount; ++cell) {
      QCOMPARE(shot.pixelColor(ToQRect(*layout.CellRect(cell)).center()), ToQColor(NamedColorTable[cell].color));
      // Checks both ways: the marked cell has the fill and every other cell lacks it. When the box
      // is marked, `marked` equals no cell index here, so no cell may have the fill.
      QCOMPARE(FillOf(shot, layout, cell) == kMarkedFill, cell == marked);
    }
    QCOMPARE(FillOf(shot, layout, PaletteLayout::kMoreColorsBox) == kMarkedFill,
             marked == PaletteLayout::kMoreColorsBox);
  }

  // Exit code 2 is for a wrong command line, 1 for a file that cannot be read or written. Names
  // starting with @ are meant for ArgumentsIn, which gets the test's folder.
  void badRequestsFailClearly_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown shot") << QStringList{"kitchen", "out.png"} << 2 << "unknown shot kitchen";
    QTest::newRow("no output file") << QStringList{"palette"} << 2 << "missing the PNG file to write";
    QTest::newRow("--record without a file")
        << QStringList{"palette", "out.png", "--record"} << 2 << "--record needs a file";
    QTest::newRow("unknown option") << QStringList{"palette", "--big", "out.png"} << 2 << "unknown option --big";
    QTest::newRow("missing record") << QStringList{"palette", "--record", "@missing.rec", "@out.png"} << 1
                                    << "missing.rec";
    QTest::newRow("truncated record") << QStringList{"palette", "--record", "@short.rec", "@out.png"} << 1
                                      << "cannot be loaded";
    QTest::newRow("unwritable output") << QStringList{"palette", "/nonexistent-folder/out.png"} << 1
                                       << "the image cannot be written: No such file or directory";
  }
  void badRequestsFailClearly() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const std::vector<uint8_t> record = RecordWithMainBackground(0);
    // Ten bytes are the start of a valid record, so the file opens but ends too early. It is
    // written for every row, though only the truncated one names it.
    WriteFile(dir_.filePath("short.rec"), std::vector<uint8_t>(record.begin(), record.begin() + 10));
    const ProgramResult result = Run(ArgumentsIn(dir_, arguments));
    QCOMPARE(result.exitCode, exitCode);
    QVERIFY2(QString::fromStdString(result.err).contains(message), result.err.c_str());
    // A failed request leaves no picture behind, which means the record has to be loaded before
    // the output is created.
    QVERIFY(!QFile::exists(dir_.filePath("out.png")));
  }

 private:
  // Deleted with everything in it when the test object is destroyed.
  QTemporaryDir dir_;
};

QTEST_MAIN(ScreenshotPaletteTest)
#include "screenshot_palette_test.moc"
