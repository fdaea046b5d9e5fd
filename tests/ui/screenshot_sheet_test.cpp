// `spokewise screenshot general` and `item-dialog` as a user runs them: each PNG is exactly what
// the sheet or the dialog shows for the element and the site given, and requests that cannot be
// met fail clearly.
#include <QtTest>
#include <fstream>

#include "core/PavixExtension.h"
#include "platform/Archive.h"
#include "support/FolderArguments.h"
#include "support/MenuNotation.h"
#include "support/RunProgram.h"
#include "support/TemporarySettings.h"
#include "ui/dialogs/MenuItemDlg.h"
#include "ui/sheet/ElementSheet.h"

namespace {

const char kSite[] = R"(<site>
  <page name="Home" url="./index.html" current_page="true"><bookmark name="top"/></page>
  <page name="About" url="./about.html"><bookmark name="team"/><bookmark name="history"/></page>
</site>)";

// The stream is a temporary, so the file is flushed and closed before the function returns and the
// program can read it at once. Binary mode keeps the record's bytes free of newline translation.
void WriteFile(const QString& path, const std::string& bytes) {
  std::ofstream(path.toStdString(), std::ios::binary) << bytes;
}

// An element whose first item links to a bookmark of another page, with a nested menu.
void FillElement(CPavixExtension& element) {
  element.m_MenuItems = menu_notation::Parse("Team,Products(Tools-(Saw),Paint),Contact");
  // Index 0 is Team, the item that the item-dialog case loads into its own dialog for comparison.
  element.m_MenuItems[0].m_strURL = u"./about.html#team";
  element.m_MenuItems[0].m_strTarget = u"_blank";
  element.SetSiteStructure(text::FromUtf8OrWindows1252(kSite).c_str());
}

// A window as a person first sees it: shown and laid out.
QImage Shown(QWidget& window) {
  window.show();
  // Pending layout and paint events run here, before the window is grabbed.
  QApplication::processEvents();
  return window.grab().toImage();
}

std::string RecordOf(CPavixExtension& element) {
  Archive ar;
  element.Serialize(ar);
  // Built from a range, not a C string, so zero bytes inside the record survive.
  return std::string(ar.Bytes().begin(), ar.Bytes().end());
}

}  // namespace

class ScreenshotSheetTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  std::unique_ptr<TemporarySettings> settings_;

  ProgramResult Run(const std::vector<std::string>& arguments) {
    std::vector<std::string> all{"screenshot"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return RunProgram(SPOKEWISE_PROGRAM, all);
  }

 private slots:
  void init() { settings_ = std::make_unique<TemporarySettings>(); }

  void shotsShowWhatThePersonSees_data() {
    QTest::addColumn<QString>("shot");
    QTest::newRow("general") << "general";
    QTest::newRow("item-dialog") << "item-dialog";
    QTest::newRow("style, the sheet with both its tabs") << "style";
  }
  void shotsShowWhatThePersonSees() {
    QFETCH(QString, shot);
    CPavixExtension element;
    FillElement(element);
    WriteFile(dir_.filePath("element.rec"), RecordOf(element));
    WriteFile(dir_.filePath("site.xml"), kSite);
    // The @ names refer to files in dir_: the two inputs written above and the PNG read back
    // below.
    const ProgramResult result =
        Run(ArgumentsIn(dir_, {shot, "--record", "@element.rec", "--site", "@site.xml", "@shot.png"}));
    QCOMPARE(result.exitCode, 0);
    const QImage taken(dir_.filePath("shot.png"));
    // A missing file and an unreadable one both load as a null image.
    QVERIFY(!taken.isNull());

    QImage expected;
    if (shot != "item-dialog") {
      ElementSheet sheet(element, nullptr);
      // Pages count from 0, so 1 is the second tab; "general" stays on the page the sheet opens
      // with.
      if (shot == "style") sheet.SetActivePage(1);
      expected = Shown(sheet);
    } else {
      CMenuItemDlg dialog;
      dialog.SetItem(element.m_MenuItems[0]);
      dialog.m_pSiteStructure = &element.m_SiteStructure;
      expected = Shown(dialog);
      QCOMPARE(dialog.windowTitle(), QString("Edit Menu Item"));
    }
    // Comparing sizes first gives a failure message with numbers, which the pixel check cannot.
    QCOMPARE(taken.size(), expected.size());
    // QImage equality also compares the pixel format, and a loaded PNG may differ in that from a
    // grabbed window, so both are converted first.
    QVERIFY(taken.convertToFormat(QImage::Format_RGB32) == expected.convertToFormat(QImage::Format_RGB32));
  }

  void badRequestsFailClearly_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    // A malformed command line exits with 2, while a well-formed one naming a missing file exits
    // with 1.
    QTest::newRow("--site without a file") << QStringList{"general", "out.png", "--site"} << 2 << "--site needs a file";
    QTest::newRow("missing site file") << QStringList{"item-dialog", "--site", "@missing.xml", "@out.png"} << 1
                                       << "missing.xml";
  }
  void badRequestsFailClearly() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const ProgramResult result = Run(ArgumentsIn(dir_, arguments));
    QCOMPARE(result.exitCode, exitCode);
    QVERIFY2(QString::fromStdString(result.err).contains(message), result.err.c_str());
    // dir_ is shared by all cases, but the successful shots are written to shot.png, so they
    // cannot leave an out.png behind.
    QVERIFY(!QFile::exists(dir_.filePath("out.png")));
  }
};

QTEST_MAIN(ScreenshotSheetTest)
#include "screenshot_sheet_test.moc"
