// The theme wrapper answers from the application's style, and the picker's arrow follows it:
// a combo box's button when themed, the classic arrow button otherwise.
#include <QPainter>
#include <QStyleFactory>
#include <QtTest>
#include <memory>

#include "platform/qt/QtGeometry.h"
#include "platform/qt/ThemeWrapper.h"
#include "ui/color/ColorPicker.h"

namespace {

// Sets the application's style for the life of the object.
class ApplicationStyle {
 public:
  // The style is remembered by name and not by pointer, because QApplication::setStyle() deletes
  // the style it replaces. The name is read before the body installs the new one.
  explicit ApplicationStyle(const QString& name) : previous_(QApplication::style()->name()) {
    QApplication::setStyle(QStyleFactory::create(name));
  }
  ~ApplicationStyle() { QApplication::setStyle(QStyleFactory::create(previous_)); }

 private:
  QString previous_;
};

// Only the arrow's rectangle is grabbed, so a change elsewhere on the picker cannot make two
// images differ.
QImage ArrowImage(CColorPicker& picker) { return picker.grab(ToQRect(picker.ArrowRect())).toImage(); }

}  // namespace

class ThemeWrapperTest : public QObject {
  Q_OBJECT

 private slots:
  void themedUnlessTheStyleIsClassic_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("themed");
    QTest::newRow("Fusion") << "Fusion" << true;
    QTest::newRow("classic") << "Windows" << false;
  }
  void themedUnlessTheStyleIsClassic() {
    QFETCH(QString, style);
    QFETCH(bool, themed);
    ApplicationStyle applied(style);
    QCOMPARE(CThemeWrapper().IsAppThemed(), themed);
  }

  void opensOnlyForComboBoxes_data() {
    QTest::addColumn<QString>("classList");
    QTest::addColumn<bool>("opened");
    QTest::newRow("COMBOBOX") << "COMBOBOX" << true;
    QTest::newRow("any case") << "ComboBox" << true;
    // The class list is split at semicolons, and one matching name is enough.
    QTest::newRow("later in the list") << "EDIT;COMBOBOX" << true;
    QTest::newRow("another class") << "EDIT" << false;
    // A name must match as a whole: beginning with COMBOBOX does not do.
    QTest::newRow("a longer name") << "COMBOBOXEX" << false;
    QTest::newRow("empty") << "" << false;
  }
  void opensOnlyForComboBoxes() {
    QFETCH(QString, classList);
    QFETCH(bool, opened);
    CThemeWrapper theme;
    QCOMPARE(theme.Open(nullptr, classList.toStdU16String()) != nullptr, opened);
  }

  void themeIsTheWindowsOwnStyle() {
    // QWidget::setStyle() does not take ownership, so the test keeps the style. It is declared
    // before the window and therefore outlives it.
    std::unique_ptr<QStyle> classic(QStyleFactory::create("Windows"));
    QWidget window;
    window.setStyle(classic.get());
    CThemeWrapper theme;
    QCOMPARE(theme.Open(&window, u"COMBOBOX")->style.data(), classic.get());
    QCOMPARE(theme.Open(&window, u"combo")->style.data(), classic.get());
    // Without a window the application's style is the one that answers.
    QCOMPARE(theme.Open(nullptr, u"COMBOBOX")->style.data(), QApplication::style());
  }

  void drawingAfterTheWindowWentAwayIsSafe() {
    CThemeWrapper theme;
    auto window = std::make_unique<QWidget>();
    std::unique_ptr<QStyle> classic(QStyleFactory::create("Windows"));
    window->setStyle(classic.get());
    QVERIFY(theme.Open(window.get(), u"COMBOBOX"));
    // The wrapper still has the theme opened for this window. The style object itself lives on, so
    // only the window is gone when drawing starts.
    window.reset();
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter dc(&image);
    // There is no picture to compare. The test is that the call returns although its window no
    // longer exists.
    theme.DrawBackground(dc, CP_DROPDOWNBUTTON, CBXS_NORMAL, RECT{0, 0, 20, 20}, RECT{0, 0, 20, 20});
    QCOMPARE(theme.Open(nullptr, u"COMBOBOX")->style.data(), QApplication::style());
  }

  void arrowShowsPressedAndInactive_data() {
    QTest::addColumn<QString>("style");
    QTest::newRow("themed") << "Fusion";
    QTest::newRow("classic") << "Windows";
  }
  void arrowShowsPressedAndInactive() {
    QFETCH(QString, style);
    ApplicationStyle applied(style);
    CColorPicker picker;
    picker.setGeometry(0, 0, 150, 30);
    picker.PreSubclassWindow();
    picker.show();
    const QImage normal = ArrowImage(picker);
    picker.setDown(true);
    // setDown() changes the look without a click, so nothing opens while the image is taken.
    const QImage pressed = ArrowImage(picker);
    picker.setDown(false);
    QVERIFY(pressed != normal);
    // Releasing must restore the very same pixels, which shows that the difference came from the
    // pressed state alone.
    QCOMPARE(ArrowImage(picker), normal);
    picker.setEnabled(false);
    // Only the classic arrow has to look different when disabled. For the themed one nothing is
    // required here.
    if (style == "Windows") QVERIFY(ArrowImage(picker) != normal);
  }
};

QTEST_MAIN(ThemeWrapperTest)
#include "theme_wrapper_test.moc"
