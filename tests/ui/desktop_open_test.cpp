// Handing a file or folder to the desktop: a failure at once or soon after is said in a message
// that names the path, says why and copies the path on request; nothing is said when it opens.
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/qt/DesktopOpen.h"
#include "support/DesktopStandIn.h"
#include "support/ModalDriver.h"

namespace {

QMessageBox* CannotOpenBox(QWidget* over) {
  for (QMessageBox* box : over->findChildren<QMessageBox*>(QStringLiteral("cannot open")))
    if (box->isVisible()) return box;
  return nullptr;
}

}  // namespace

class DesktopOpenTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(folder_.isValid()); }

  void opensWithoutAWord() {
    DesktopStandIn desktop;
    QWidget window;
    QVERIFY(desktop_open::OpenWithDesktop(folder_.path(), &window));
    QCOMPARE(desktop.opened, QList<QUrl>{QUrl::fromLocalFile(folder_.path())});
    QVERIFY(window.findChildren<QMessageBox*>().isEmpty());
  }

  // The desktop refuses at once: the message names the folder and the reason, and its Copy Path
  // button puts the path on the clipboard.
  void failureAtOnceNamesThePathAndCopiesIt() {
    DesktopStandIn desktop;
    desktop.failWith = "the desktop has no program to open it with";
    QWidget window;
    QString text;
    const WhenModalOpens copy([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      QVERIFY(box);
      text = box->text();
      QCOMPARE(box->textFormat(), Qt::PlainText);
      box->findChild<QPushButton*>("copy path")->click();
    });
    QVERIFY(!desktop_open::OpenWithDesktop(folder_.path(), &window));
    QCOMPARE(text, folder_.path() + " cannot be opened: the desktop has no program to open it with.");
    QCOMPARE(QGuiApplication::clipboard()->text(), folder_.path());
  }

  // The program started, then gave up (a browser that will not run): the message comes then,
  // over the window, or on its own when the window has gone meanwhile.
  void failureAfterTheStartIsSaidWhenItComes() {
    DesktopStandIn desktop;
    const QString page = folder_.filePath("index.html");
    QFile(page).open(QIODevice::WriteOnly);
    auto window = std::make_unique<QWidget>();
    QVERIFY(desktop_open::OpenWithDesktop(page, window.get()));
    QVERIFY(desktop_open::OpenWithDesktop(page, window.get()));
    QCOMPARE(desktop.later.size(), 2);
    QVERIFY(!CannotOpenBox(window.get()));
    desktop.later[0]("the program the desktop opens it with did not start");
    QMessageBox* box = CannotOpenBox(window.get());
    QVERIFY(box);
    QCOMPARE(box->text(), page + " cannot be opened: the program the desktop opens it with did not start.");
    window.reset();
    desktop.later[1]("the program the desktop opens it with did not start");
    auto* alone = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(alone);
    QCOMPARE(alone->objectName(), QString("cannot open"));
    alone->close();
  }

  void missingPathIsSaidWithoutAskingTheDesktop() {
    DesktopStandIn desktop;
    QString text;
    const WhenModalOpens read([&](QWidget* modal) {
      text = qobject_cast<QMessageBox*>(modal)->text();
      qobject_cast<QMessageBox*>(modal)->accept();
    });
    QVERIFY(!desktop_open::OpenWithDesktop(folder_.filePath("gone.pdf"), nullptr));
    QCOMPARE(text, folder_.filePath("gone.pdf") + " cannot be opened: it is not there.");
    QVERIFY(desktop.opened.isEmpty());
  }

 private:
  QTemporaryDir folder_{QDir(QCoreApplication::applicationDirPath()).filePath("desktop-open-XXXXXX")};
};

QTEST_MAIN(DesktopOpenTest)
#include "desktop_open_test.moc"
