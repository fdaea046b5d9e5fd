// Number fields as the data exchange reads them: any integer an int holds, nothing else; and
// how a value refused is said.
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QtTest>

#include "platform/qt/ControlId.h"
#include "platform/qt/DataExchange.h"
#include "platform/qt/QtText.h"
#include "support/ModalDriver.h"

class DataExchangeTest : public QObject {
  Q_OBJECT

 private slots:
  void shouldReadWholeIntegersOnly_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("value");
    QTest::newRow("digits") << "250" << true << 250;
    QTest::newRow("a minus sign") << "-20" << true << -20;
    QTest::newRow("a plus sign") << "+7" << true << 7;
    QTest::newRow("blanks around") << "  42\t" << true << 42;
    QTest::newRow("beyond the arrows' range") << "5000" << true << 5000;
    // Its digits alone, 2147483648, are one more than an int can hold, so the sign has to count
    // while reading.
    QTest::newRow("the smallest int") << "-2147483648" << true << int(INT32_MIN);
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("blanks only") << "   " << false << 0;
    QTest::newRow("a word") << "wide" << false << 0;
    QTest::newRow("digits then letters") << "12px" << false << 0;
    QTest::newRow("a blank inside") << "1 2" << false << 0;
    QTest::newRow("a fraction") << "1.5" << false << 0;
    QTest::newRow("a sign alone") << "-" << false << 0;
    QTest::newRow("two signs") << "+-3" << false << 0;
    // One above the largest int: refused, not wrapped or clamped.
    QTest::newRow("beyond an int") << "2147483648" << false << 0;
    // U+0663 is an Arabic-Indic three. Unicode counts it as a digit, but only 0 to 9 are accepted.
    QTest::newRow("other digits") << QString::fromUtf8("\u0663") << false << 0;
  }
  void shouldReadWholeIntegersOnly() {
    QFETCH(QString, field);
    QFETCH(bool, accepted);
    QFETCH(int, value);
    // Refused rows expect 0 as well, so no partial number, such as the 12 of "12px", may be left
    // here.
    int parsed = 0;
    QCOMPARE(ParseWholeInt(FromQString(field), parsed), accepted);
    QCOMPARE(parsed, value);
  }

  // A value refused is said over the dialog, in a message titled as the dialog (not as the host
  // program that runs it), and the sweep stops.
  void aRefusedValueIsSaidUnderTheDialogsTitle() {
    QDialog dialog;
    dialog.setWindowTitle("Edit Menu Item");
    auto* field = new QLineEdit("wide", &dialog);
    SetDlgCtrlID(field, 7);
    QString title;
    const WhenModalOpens read([&](QWidget* modal) {
      title = modal->windowTitle();
      qobject_cast<QMessageBox*>(modal)->accept();
    });
    int value = 0;
    QVERIFY(!RunDataExchange(&dialog, true, [&](CDataExchange* dx) { DDX_Text(dx, 7, value); }));
    QCOMPARE(title, QString("Edit Menu Item"));
  }
};

QTEST_MAIN(DataExchangeTest)
#include "data_exchange_test.moc"
