// The user's guide beside the module: which file the Help button hands to the desktop.
#include <QDesktopServices>
#include <QtTest>

#include "platform/qt/ModuleFile.h"
#include "platform/qt/QtText.h"
#include "ui/HelpDocument.h"

// Stands in for the desktop: takes the URLs that would be opened.
class DesktopStandIn : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> opened;

 public slots:
  void open(const QUrl& url) { opened << url; }
};

class HelpDocumentTest : public QObject {
  Q_OBJECT

 private slots:
  void shouldNameThePdfBesideTheModule_data() {
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("manual");
    QTest::newRow("the module") << "/opt/pavix/extensions/Spokewise.pvx" << "/opt/pavix/extensions/Spokewise.pdf";
    QTest::newRow("the other module suffix") << "C:\\Ext\\Spokewise.upvx" << "C:\\Ext\\Spokewise.pdf";
    QTest::newRow("a suffix in capitals") << "/opt/ext/Spokewise.PVX" << "/opt/ext/Spokewise.pdf";
    QTest::newRow("mixed case, other suffix") << "C:\\Ext\\Spokewise.uPvX" << "C:\\Ext\\Spokewise.pdf";
    QTest::newRow("a folder named like a module") << "/home/me/old.pvx/Spokewise.pvx" << "/home/me/old.pvx/Spokewise.pdf";
    QTest::newRow("a dotted folder, no suffix") << "/home/me/v1.2/spokewise" << "/home/me/v1.2/spokewise.pdf";
    QTest::newRow("only the last dot counts") << "/x/Spokewise.test.pvx" << "/x/Spokewise.test.pdf";
  }
  void shouldNameThePdfBesideTheModule() {
    QFETCH(QString, module);
    QFETCH(QString, manual);
    QCOMPARE(ToQString(help_document::ManualPathFor(FromQString(module))), manual);
  }

  void shouldHandTheGuideOfThisModuleToTheDesktopEvenWhenMissing() {
    DesktopStandIn desktop;
    QDesktopServices::setUrlHandler("file", &desktop, "open");
    help_document::ShowHelpDocument();
    QDesktopServices::unsetUrlHandler("file");
    const QString module = ToQString(ModuleFilePath());
    QCOMPARE(module, QCoreApplication::applicationFilePath());
    QCOMPARE(desktop.opened, QList<QUrl>{QUrl::fromLocalFile(module + ".pdf")});
  }
};

QTEST_MAIN(HelpDocumentTest)
#include "help_document_test.moc"
