// The user's guide the build writes beside the module: a readable PDF with its pictures, which
// names every setting of the Style page.
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include "platform/qt/QtText.h"
#include "ui/sheet/StylePageLayout.h"

namespace {

// What a tool of the PDF utilities prints about `pdf`.
QString Run(const QString& tool, const QStringList& arguments) {
  const QString program = QStandardPaths::findExecutable(tool);
  if (program.isEmpty()) return QStringLiteral("%1 is not installed").arg(tool);
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

QString Guide() { return QFileInfo(QStringLiteral(SPOKEWISE_MODULE)).dir().filePath("Spokewise.pdf"); }

}  // namespace

class ManualTest : public QObject {
  Q_OBJECT

 private slots:
  void shouldBeAPdfBesideTheModuleWithItsPictures() {
    QVERIFY2(QFileInfo::exists(Guide()), qPrintable(Guide()));
    const QString info = Run("pdfinfo", {Guide()});
    QVERIFY2(info.contains(QStringLiteral("Spokewise — user's guide")), qPrintable(info));
    const QRegularExpressionMatch pages = QRegularExpression(R"(Pages:\s+(\d+))").match(info);
    QVERIFY(pages.hasMatch());
    QVERIFY(pages.captured(1).toInt() >= 3);
    // One line per picture after the two heading lines: the page picker, the Style page, the palette.
    const QStringList images = Run("pdfimages", {"-list", Guide()}).split('\n', Qt::SkipEmptyParts);
    QSet<QString> sizes;
    for (const QString& line : images.mid(2)) {
      const QStringList fields = line.simplified().split(' ');
      sizes.insert(fields.value(3) + "x" + fields.value(4));
    }
    QCOMPARE(sizes.size(), 3);
  }

  void shouldNameEverySettingOfTheStylePage() {
    const QString text = Run("pdftotext", {Guide(), "-"}).simplified();
    for (const style_page::Group& group : style_page::Groups()) {
      const QString caption = ToQString(group.caption);
      QVERIFY2(text.contains(caption), qPrintable(caption));
    }
    for (const style_page::ControlRow& row : style_page::Rows()) {
      QString label = ToQString(row.label);
      label.chop(1);  // the colon
      QVERIFY2(text.contains(label, Qt::CaseInsensitive), qPrintable(label));
    }
    for (const char* message : {"Please enter an integer.", "jquery-1.12.4.min.js", "Spokewise.pdf"})
      QVERIFY2(text.contains(message), message);
  }
};

QTEST_MAIN(ManualTest)
#include "manual_test.moc"
