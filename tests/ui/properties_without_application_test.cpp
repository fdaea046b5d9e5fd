// `Properties` called by a host that runs no application of its own, the module loaded as the
// designer loads it: the module makes the application the sheet needs, and without a display
// it leaves the element alone instead of ending the process.
#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include "core/PavixExtension.h"
#include "host/module/ExtensionModule.h"
#include "platform/Archive.h"
#include "platform/qt/ControlId.h"
#include "support/ModalDriver.h"

namespace {

std::vector<uint8_t> RecordOf(CPavixExtension& element) {
  Archive ar;
  element.Serialize(ar);
  return ar.TakeBytes();
}

// Cancels the sheet once the module's application runs it. Set up from the application's
// constructor, the first moment a timer can exist.
std::unique_ptr<WhenModalOpens> g_cancelSheet;
QString g_sheetCaption;

void CancelTheSheet() {
  g_cancelSheet = std::make_unique<WhenModalOpens>([](QWidget* sheet) {
    g_sheetCaption = sheet->windowTitle();
    qobject_cast<QPushButton*>(GetDlgItem(sheet, 2))->click();
  });
}

}  // namespace

class PropertiesWithoutApplicationTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ExtensionModule> module_;

 private slots:
  void initTestCase() {
    std::string error;
    module_ = ExtensionModule::Load(SPOKEWISE_MODULE, error);
    QVERIFY2(module_, error.c_str());
    QVERIFY(!QCoreApplication::instance());
  }

  void withoutADisplayNothingOpensAndNothingChanges() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) qunsetenv(name);
    auto element = module_->CreateElement();
    const std::vector<uint8_t> before = RecordOf(*element);
    element->Properties(nullptr);
    QCOMPARE(RecordOf(*element), before);
    QVERIFY(!QCoreApplication::instance());
    qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? QByteArray("offscreen") : platform);
  }

  void moduleMakesTheApplicationTheSheetRunsIn() {
    qAddPreRoutine(CancelTheSheet);
    auto element = module_->CreateElement();
    const std::vector<uint8_t> before = RecordOf(*element);
    element->Properties(nullptr);
    QVERIFY(qobject_cast<QApplication*>(QCoreApplication::instance()));
    QCOMPARE(g_sheetCaption, QString("Spokewise"));
    QCOMPARE(RecordOf(*element), before);

    // The next call runs in the same application.
    g_sheetCaption.clear();
    CancelTheSheet();
    element->Properties(nullptr);
    QCOMPARE(g_sheetCaption, QString("Spokewise"));
    g_cancelSheet.reset();
  }
};

QTEST_APPLESS_MAIN(PropertiesWithoutApplicationTest)
#include "properties_without_application_test.moc"
