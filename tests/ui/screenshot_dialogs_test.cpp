// The program's screenshots of the Style page and the page picker: what a person would see, drawn
// from the element's record and the site structure given.
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

#include "core/PavixExtension.h"
#include "platform/qt/DialogUnits.h"
#include "support/RunProgram.h"

namespace {

// The full path of `name` in the folder, whether or not the file exists yet.
std::string Path(const QTemporaryDir& folder, const char* name) { return folder.filePath(name).toStdString(); }

// The number of pixels of `image` exactly of `color` (0x00BBGGRR).
int PixelsOf(const QImage& image, COLORREF color) {
  // A COLORREF has red in its lowest byte, while qRgb takes red first: 0x2A1F9C becomes red 0x9C,
  // green 0x1F, blue 0x2A.
  const QRgb wanted = qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  int count = 0;
  // The mask drops the top byte, so alpha plays no part; each equal pixel adds 1.
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x) count += (rgb.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF);
  return count;
}

}  // namespace

class ScreenshotDialogsTest : public QObject {
  Q_OBJECT

 private:
  // Shared by the tests, which therefore use different file names; removed with its contents when
  // the test object goes.
  QTemporaryDir folder_;

  // Binary mode keeps the record's bytes as they are. The stream is a temporary, so the file is
  // flushed and closed at the end of the statement, before the program is started to read it.
  void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

 private slots:
  void shouldShowTheElementsColoursInTheStylePageSwatches() {
    CPavixExtension element;
    // Twelve different values, so that one swatch cannot be counted for another. The count covers
    // the whole image and does not tell where a swatch is.
    const COLORREF colours[] = {0x2A1F9C, 0x13A85E, 0x7B0DD4, 0xC44F08, 0x0B6E99, 0x5AD21C,
                                0x9E2277, 0x31C3B0, 0x880F3D, 0x47B806, 0xD0145F, 0x1D5AC9};
    // In step with the colours above: entry i of one list belongs to entry i of the other, and the
    // loop below relies on both having 12.
    COLORREF* members[] = {&element.m_clrText,
                           &element.m_clrBackground,
                           &element.m_clrTextHover,
                           &element.m_clrBackgroundHover,
                           &element.m_clrBorder,
                           &element.m_clrBorderHover,
                           &element.m_clrIcon,
                           &element.m_clrMainBorder,
                           &element.m_clrMainBackground,
                           &element.m_clrIconHover,
                           &element.m_clrMainBorderHover,
                           &element.m_clrMainBackgroundHover};
    for (int i = 0; i < 12; ++i) *members[i] = colours[i];
    Archive ar;
    element.Serialize(ar);
    // The element reaches the program only through this file, in the form Serialize writes.
    WriteFile(Path(folder_, "element.rec"), std::string(ar.Bytes().begin(), ar.Bytes().end()));

    const ProgramResult shot =
        RunProgram(SPOKEWISE_PROGRAM,
                   {"screenshot", "style", "--record", Path(folder_, "element.rec"), Path(folder_, "style.png")});
    // Checked before the image, so that a failed run is reported as such and not as a missing
    // picture.
    QCOMPARE(shot.exitCode, 0);
    const QImage image(QString::fromStdString(Path(folder_, "style.png")));
    QVERIFY(!image.isNull());
    // Each swatch is a solid area of its colour, a few hundred pixels at the least.
    for (COLORREF colour : colours) QVERIFY2(PixelsOf(image, colour) > 300, qPrintable(QString::number(colour, 16)));
  }

  void shouldShowThePagePickerAtItsOpeningSize() {
    WriteFile(Path(folder_, "site.xml"), R"(<site><page name="Home" url="index.html"/><folder name="Docs"/></site>)");
    const ProgramResult shot = RunProgram(SPOKEWISE_PROGRAM, {"screenshot", "select-page", "--site",
                                                              Path(folder_, "site.xml"), Path(folder_, "pick.png")});
    QCOMPARE(shot.exitCode, 0);
    const QImage image(QString::fromStdString(Path(folder_, "pick.png")));
    // The picker is 300 x 254 dialog units. Their size in pixels depends on the font, so the
    // expected size is worked out from the font here and not written as fixed pixels.
    const DialogUnits units(DialogFont("MS Shell Dlg", 8));
    QCOMPARE(image.size(), units.Rect(0, 0, 300, 254).size());
  }

  // Exit code 1 stands for a file that cannot be read, 2 for a command line that makes no sense.
  void shouldReportWhatItCannotDo_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("a missing site file") << QStringList{"select-page", "--site", "/no/such/site.xml", "x.png"} << 1
                                         << "/no/such/site.xml";
    QTest::newRow("a missing record") << QStringList{"style", "--record", "/no/such.rec", "x.png"} << 1
                                      << "/no/such.rec";
    // The option comes last, so no argument is left to be its file.
    QTest::newRow("--site without a file")
        << QStringList{"select-page", "out.png", "--site"} << 2 << "--site needs a file";
    // One letter more than the valid `style`: a shot's name has to match as a whole.
    QTest::newRow("an unknown shot") << QStringList{"styles", "out.png"} << 2 << "unknown shot styles";
  }
  void shouldReportWhatItCannotDo() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    std::vector<std::string> words{"screenshot"};
    for (const QString& argument : arguments) words.push_back(argument.toStdString());
    const ProgramResult result = RunProgram(SPOKEWISE_PROGRAM, words);
    QCOMPARE(result.exitCode, exitCode);
    // Looks for the telling part of the message only, and shows the full error output if it is
    // absent.
    QVERIFY2(QString::fromStdString(result.err).contains(message), result.err.c_str());
  }
};

QTEST_MAIN(ScreenshotDialogsTest)
#include "screenshot_dialogs_test.moc"
