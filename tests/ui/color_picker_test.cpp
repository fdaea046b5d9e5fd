// The colour picker button: its sizes, its swatch, the popup it opens, what it tells its
// parent, and the data exchange of a dialog's pickers.
#include <QLabel>
#include <QtTest>
#include <memory>

#include "PaletteTesting.h"
#include "platform/qt/ControlId.h"
#include "platform/qt/DataExchange.h"
#include "platform/qt/QtColor.h"
#include "platform/qt/QtGeometry.h"
#include "platform/qt/SystemMetrics.h"
#include "ui/color/ColorPaletteWnd.h"
#include "ui/color/ColorPicker.h"
#include "ui/color/ColorPickerLayout.h"
#include "ui/color/NamedColorTable.h"
#include "ui/color/PickerMessage.h"

namespace {

constexpr int kPickerId = 154;
constexpr COLORREF kStart = 0x424242;
// The top byte is set, which no plain red, green and blue value has, so it cannot be mistaken for
// a colour.
constexpr COLORREF kNoColor = 0xFF000000;

}  // namespace

class ColorPickerTest : public QObject {
  Q_OBJECT

 public:
  // A dialog page holding one picker with its number and colour, laid out and shown.
  CColorPicker* MakePicker(COLORREF color) {
    // The page owns the picker, so a new page ends the picker from an earlier call.
    page_ = std::make_unique<QWidget>();
    page_->setGeometry(50, 50, 300, 120);
    auto* picker = new CColorPicker(page_.get());
    picker->setGeometry(20, 30, 150, 30);
    SetDlgCtrlID(picker, kPickerId);
    // This step sizes the button from its present geometry, so the geometry has to be set before
    // it.
    picker->PreSubclassWindow();
    picker->SetColor(color);
    page_->show();
    // Recording starts with an empty list after the colour is set, so the tests see only what
    // their own actions cause.
    reports_.clear();
    connect(picker, &CColorPicker::Notify, this, [this](int message, COLORREF value, int id) {
      reports_.append({message, value, id});
    });
    return picker;
  }

  // The popup is a child of the picker, which is how it is found. The result is null if the click
  // opened none.
  static CColorPaletteWnd* OpenPopup(CColorPicker* picker) {
    QTest::mouseClick(picker, Qt::LeftButton);
    return picker->findChild<CColorPaletteWnd*>();
  }

  static QColor SwatchPixel(CColorPicker* picker) {
    // With edges two pixels wide the swatch begins at x = 3, so x = 6 at half height is well
    // inside it.
    return picker->grab().toImage().pixelColor(6, picker->height() / 2);
  }

  static QImage ArrowImage(CColorPicker* picker) { return picker->grab(ToQRect(picker->ArrowRect())).toImage(); }

 private slots:
  void sizingStepFollowsEdgesAndThumbs_data() {
    QTest::addColumn<QList<int>>("metrics");  // edge x, edge y, thumb x, thumb y
    QTest::addColumn<int>("width");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("arrow");
    const QList<int> classic{2, 2, 17, 17};
    // The arrow's side is the larger of five edges and the thumb: max(10, 17) = 17. The height is
    // 17 + 2 * 2 = 21, and the arrow starts at 150 - 17 - 2 = 131.
    QTest::newRow("classic, wide enough") << classic << 150 << QSize(150, 21) << QRect(131, 2, 17, 17);
    // The least width is twice the arrow and one edge, 2 * (17 + 2) = 38, so 30 is widened and 38
    // in the next row is left alone.
    QTest::newRow("classic, too narrow") << classic << 30 << QSize(38, 21) << QRect(19, 2, 17, 17);
    QTest::newRow("classic, just wide enough") << classic << 38 << QSize(38, 21) << QRect(19, 2, 17, 17);
    QTest::newRow("thin edges, slim bars")
        << QList<int>{1, 1, 14, 14} << 150 << QSize(150, 16) << QRect(135, 1, 14, 14);
    QTest::newRow("wide edges outgrow the thumbs")
        << QList<int>{4, 4, 17, 17} << 150 << QSize(150, 28) << QRect(126, 4, 20, 20);
  }
  void sizingStepFollowsEdgesAndThumbs() {
    QFETCH(QList<int>, metrics);
    QFETCH(int, width);
    QFETCH(QSize, size);
    QFETCH(QRect, arrow);
    const ColorPickerLayout layout({metrics[0], metrics[1], metrics[2], metrics[3]});
    // The given height of 40 does not count: the layout sets its own.
    const SIZE sized = layout.Size(SIZE{width, 40});
    QCOMPARE(QSize(sized.cx, sized.cy), size);
    QCOMPARE(ToQRect(layout.ArrowRect(sized)), arrow);
  }

  void swatchAndFocusLieLeftOfTheArrow() {
    const ColorPickerLayout layout({2, 2, 17, 17});
    // The swatch ends at 3 + 126 = 129, two pixels short of the arrow at 131. The focus rectangle
    // starts one pixel further in but ends at the same right and bottom edges.
    QCOMPARE(ToQRect(layout.SwatchRect(SIZE{150, 21})), QRect(3, 3, 126, 15));
    QCOMPARE(ToQRect(layout.FocusRect(SIZE{150, 21})), QRect(4, 4, 125, 14));
  }

  void attachingKeepsThePlaceAndSizesTheButton_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("widened");
    QTest::newRow("wide button") << 150 << false;
    QTest::newRow("narrow button") << 10 << true;
  }
  void attachingKeepsThePlaceAndSizesTheButton() {
    QFETCH(int, width);
    QFETCH(bool, widened);
    QWidget page;
    CColorPicker picker(&page);
    picker.setGeometry(20, 30, width, 40);
    picker.PreSubclassWindow();
    // The expected sizes are worked out from the running platform's metrics, so the test holds
    // whatever edges and thumbs it has.
    const int edge = GetSystemMetrics(SM_CXEDGE);
    const int side = std::max({5 * edge, GetSystemMetrics(SM_CXHTHUMB)});
    QCOMPARE(picker.pos(), QPoint(20, 30));
    QCOMPARE(picker.height(), side + 2 * GetSystemMetrics(SM_CYEDGE));
    QCOMPARE(picker.width(), widened ? 2 * (side + edge) : width);
    QCOMPARE(ToQRect(picker.ArrowRect()), QRect(picker.width() - side - edge, edge, side, side));
  }

  void swatchShowsTheColourOrTheButtonFace_data() {
    QTest::addColumn<uint>("color");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("showsButtonFace");
    QTest::newRow("a colour") << 0x2E8B57u << true << false;
    QTest::newRow("no colour") << uint(kNoColor) << true << true;
    QTest::newRow("disabled") << 0x2E8B57u << false << true;
  }
  void swatchShowsTheColourOrTheButtonFace() {
    QFETCH(uint, color);
    QFETCH(bool, enabled);
    QFETCH(bool, showsButtonFace);
    CColorPicker* picker = MakePicker(color);
    picker->setEnabled(enabled);
    QCOMPARE(SwatchPixel(picker), showsButtonFace ? GetSysQColor(SystemColor::ButtonFace) : ToQColor(color));
    // The button face is only a matter of drawing: the picker keeps the colour it was given, even
    // when disabled.
    QCOMPARE(picker->GetColor(), color);
    QCOMPARE(SwatchColor(color, enabled, 0xEFEFEF), showsButtonFace ? 0xEFEFEFu : color);
  }

  void newPickerShowsTheButtonFace() {
    CColorPicker picker;
    QCOMPARE(picker.GetColor(), GetSysColor(SystemColor::ButtonFace));
  }

  void clickOpensThePopupUnderTheButton() {
    CColorPicker* picker = MakePicker(kStart);
    CColorPaletteWnd* popup = OpenPopup(picker);
    QVERIFY(popup);
    QVERIFY(picker->IsDropped());
    QCOMPARE(popup->geometry().topLeft(), picker->mapToGlobal(QPoint(0, picker->height())));
    QCOMPARE(popup->MarkedCell(), PaletteLayout::kMoreColorsBox);
    // Opening gives a single report, with the colour the picker has at that time.
    QCOMPARE(reports_, (Reports{{WM_PICKER_DROPDOWN, kStart, kPickerId}}));
  }

  void arrowShowsPressedWhileThePopupIsOpen() {
    CColorPicker* picker = MakePicker(kStart);
    const QImage closed = ArrowImage(picker);
    CColorPaletteWnd* popup = OpenPopup(picker);
    // The click is over and the button is up again, so the pressed look of the arrow can come only
    // from the open popup.
    QVERIFY(!picker->isDown());
    QVERIFY(ArrowImage(picker) != closed);
    QTest::keyClick(popup, Qt::Key_Escape);
    QCOMPARE(ArrowImage(picker), closed);
  }

  void highlightingTellsTheParentButKeepsTheSwatch() {
    CColorPicker* picker = MakePicker(kStart);
    CColorPaletteWnd* popup = OpenPopup(picker);
    Hover(popup, 56);
    QCOMPARE(reports_.last(), (Report{WM_PICKER_SELCHANGE, NamedColorTable[56].color, kPickerId}));
    QCOMPARE(picker->GetColor(), kStart);
    // The parent hears of the highlighted colour, but the picker takes it over only on acceptance.
    QCOMPARE(SwatchPixel(picker), ToQColor(kStart));
  }

  void closingTellsTheParentAndSetsTheColour_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<uint>("color");
    QTest::newRow("accepted: the highlighted colour")
        << int(Qt::Key_Return) << int(WM_PICKER_SELENDOK) << NamedColorTable[56].color;
    QTest::newRow("cancelled: the colour it had") << int(Qt::Key_Escape) << int(WM_PICKER_SELENDCANCEL) << uint(kStart);
  }
  void closingTellsTheParentAndSetsTheColour() {
    QFETCH(int, key);
    QFETCH(int, outcome);
    QFETCH(uint, color);
    CColorPicker* picker = MakePicker(kStart);
    CColorPaletteWnd* popup = OpenPopup(picker);
    Hover(popup, 56);
    QTest::keyClick(popup, Qt::Key(key));
    // The list ends with the close-up report and then the outcome, both with the final colour. The
    // drop-down and change reports before them are cut off.
    QCOMPARE(reports_.mid(reports_.size() - 2),
             (Reports{{WM_PICKER_CLOSEUP, color, kPickerId}, {outcome, color, kPickerId}}));
    QCOMPARE(picker->GetColor(), color);
    QCOMPARE(SwatchPixel(picker), ToQColor(color));
    QVERIFY(!picker->IsDropped());
  }

  void clickingThePickerAgainOnlyClosesThePopup() {
    CColorPicker* picker = MakePicker(kStart);
    QPointer<CColorPaletteWnd> popup = OpenPopup(picker);
    // Through the window, as the desktop delivers it, so that the open popup sees it first.
    QTest::mouseClick(page_->windowHandle(), Qt::LeftButton, {}, picker->geometry().center());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The click that closes the popup also lands on the picker and must not open a new one. The
    // deferred delete has to run first, or the old popup would still be found as a child.
    QVERIFY(popup.isNull());
    QVERIFY(!picker->IsDropped());
    QVERIFY(!picker->findChild<CColorPaletteWnd*>());
    QCOMPARE(reports_.last(), (Report{WM_PICKER_SELENDCANCEL, kStart, kPickerId}));
  }

  void dataExchangeMovesColoursBothWays() {
    QWidget dialog;
    auto* main = new CColorPicker(&dialog);
    SetDlgCtrlID(main, 154);
    auto* sub = new CColorPicker(&dialog);
    SetDlgCtrlID(sub, 153);
    auto* label = new QLabel(&dialog);
    SetDlgCtrlID(label, 7);

    COLORREF mainColor = 0x2E8B57, subColor = 0xA9A9A9, notAPicker = 0x123456;
    // False moves the variables into the controls, true the controls into the variables.
    CDataExchange load(&dialog, false);
    DDX_ColorPicker(&load, 154, mainColor);
    DDX_ColorPicker(&load, 153, subColor);
    DDX_ColorPicker(&load, 7, notAPicker);
    QCOMPARE(main->GetColor(), 0x2E8B57u);
    QCOMPARE(sub->GetColor(), 0xA9A9A9u);

    main->SetColor(0x000080);
    CDataExchange save(&dialog, true);
    DDX_ColorPicker(&save, 154, mainColor);
    DDX_ColorPicker(&save, 153, subColor);
    // Neither a control of another kind, the label with id 7, nor an id that no control has, 999,
    // changes the variable.
    DDX_ColorPicker(&save, 7, notAPicker);
    DDX_ColorPicker(&save, 999, notAPicker);
    QCOMPARE(mainColor, 0x000080u);
    QCOMPARE(subColor, 0xA9A9A9u);
    QCOMPARE(notAPicker, 0x123456u);
  }

 private:
  // Owns the picker, and through it an open popup.
  std::unique_ptr<QWidget> page_;
  Reports reports_;
};

// Makes the application object the widgets need and runs the private slots. The moc output is
// included after the class because Q_OBJECT stands in a source file here.
QTEST_MAIN(ColorPickerTest)
#include "color_picker_test.moc"
