// The user's guide beside the module: which file the Help button hands to the desktop, and the
// message that names it where the desktop cannot open it.
#include <QtTest>

#include "platform/qt/ModuleFile.h"
#include "platform/qt/QtText.h"
#include "support/DesktopStandIn.h"
#include "support/MessageBoxReader.h"
#include "ui/sheet/HelpDocument.h"
#include "ui/sheet/ManualPath.h"

// Checks the rule that turns a module's path into the path of its guide, and what ShowHelpDocument
// then does with that path. The table test feeds paths straight to ManualPathFor. The other two go
// through the real ModuleFilePath, which in a test is the test program itself, and use
// DesktopStandIn and MessageBoxReader to record what was opened and what was said. They differ in
// whether a GuideBesideProgram is alive during the call.
class HelpDocumentTest : public QObject {
  Q_OBJECT

 private slots:
  void shouldNameThePdfBesideTheModule_data() {
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("manual");
    QTest::newRow("the module") << "/opt/pavix/extensions/Spokewise.pvx"
                                << "/opt/pavix/extensions/Spokewise.pdf";
    QTest::newRow("the other module suffix") << "C:\\Ext\\Spokewise.upvx"
                                             << "C:\\Ext\\Spokewise.pdf";
    QTest::newRow("a suffix in capitals") << "/opt/ext/Spokewise.PVX"
                                          << "/opt/ext/Spokewise.pdf";
    QTest::newRow("mixed case, other suffix") << "C:\\Ext\\Spokewise.uPvX"
                                              << "C:\\Ext\\Spokewise.pdf";
    // Only the file name loses its suffix; a replacement of the first .pvx in the path would spoil
    // the folder old.pvx.
    QTest::newRow("a folder named like a module") << "/home/me/old.pvx/Spokewise.pvx"
                                                  << "/home/me/old.pvx/Spokewise.pdf";
    // Without a module suffix .pdf is appended. Cutting at the last dot of the whole path would
    // give /home/me/v1.pdf.
    QTest::newRow("a dotted folder, no suffix") << "/home/me/v1.2/spokewise"
                                                << "/home/me/v1.2/spokewise.pdf";
    QTest::newRow("only the last dot counts") << "/x/Spokewise.test.pvx"
                                              << "/x/Spokewise.test.pdf";
  }
  void shouldNameThePdfBesideTheModule() {
    QFETCH(QString, module);
    QFETCH(QString, manual);
    QCOMPARE(ToQString(help_document::ManualPathFor(FromQString(module))), manual);
  }

  void shouldHandTheGuideBesideThisModuleToTheDesktop() {
    QCOMPARE(ToQString(ModuleFilePath()), QCoreApplication::applicationFilePath());
    DesktopStandIn desktop;
    // Has to be constructed before ShowHelpDocument runs, or the call ends in the message of the
    // next test.
    const GuideBesideProgram guide;
    const MessageBoxReader messages;
    help_document::ShowHelpDocument(nullptr);
    QCOMPARE(desktop.opened, QList<QUrl>{guide.Url()});
    QVERIFY(messages.Texts().isEmpty());
  }

  // No guide: the message names the file and says why, and the desktop is not asked.
  void shouldSayTheGuideIsNotThere() {
    DesktopStandIn desktop;
    const MessageBoxReader messages;
    help_document::ShowHelpDocument(nullptr);
    const QString name = QCoreApplication::applicationFilePath() + ".pdf";
    QCOMPARE(messages.Texts(), QStringList{name + " cannot be opened: it is not there."});
    QVERIFY(desktop.opened.isEmpty());
  }
};

QTEST_MAIN(HelpDocumentTest)
#include "help_document_test.moc"
