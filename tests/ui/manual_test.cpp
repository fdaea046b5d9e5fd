// The user's guide the build writes beside the module: a readable PDF with a picture of every
// window it shows, which names every setting of the Style page and never cuts a table row in two.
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

// Text to compare as the PDF's text reads it: on one line, ligatures spelt out, without
// Markdown's marks, and without hyphens, which the reader drops where a line breaks at one.
QString Plain(QString text) {
  text.remove('*').remove('`').remove('-');
  return text.normalized(QString::NormalizationForm_KC).simplified();
}

// The cells of every row of the guide's tables, in its Markdown source.
QList<QStringList> TableRows() {
  QFile source(QStringLiteral(SPOKEWISE_GUIDE_SOURCE));
  if (!source.open(QIODevice::ReadOnly)) return {};
  QList<QStringList> rows;
  for (const QString& line : QString::fromUtf8(source.readAll()).split('\n')) {
    if (!line.startsWith('|') || line.startsWith("|---")) continue;
    QStringList cells;
    for (const QString& cell : line.split('|', Qt::SkipEmptyParts))
      if (!Plain(cell).isEmpty()) cells << Plain(cell);
    rows << cells;
  }
  return rows;
}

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
    // One picture of each window, after the two heading lines: the editor, its text block and
    // picture dialogs, the General page, the item dialog, the page picker, the Style page and
    // the palette.
    const QStringList images = Run("pdfimages", {"-list", Guide()}).split('\n', Qt::SkipEmptyParts);
    QSet<QString> pictures;
    for (const QString& line : images.mid(2)) pictures.insert(line.simplified().split(' ').value(10));
    QCOMPARE(pictures.size(), 8);
  }

  void shouldKeepEveryTableRowOnOnePage() {
    const QStringList pages = Run("pdftotext", {Guide(), "-"}).split('\f');
    const QList<QStringList> rows = TableRows();
    QVERIFY(rows.size() > 30);
    for (const QStringList& row : rows) {
      const auto holdsRow = [&row](const QString& page) {
        return std::all_of(row.begin(), row.end(), [&](const QString& cell) { return Plain(page).contains(cell); });
      };
      QVERIFY2(std::any_of(pages.begin(), pages.end(), holdsRow), qPrintable(row.join(" | ")));
    }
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
