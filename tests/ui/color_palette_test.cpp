// The palette popup as a person uses it: the mouse and the keys over the grid, acceptance and
// cancellation, the More Colors box with the colour dialog, what it draws, and its lifetime.
#include <QColorDialog>
#include <QToolTip>
#include <QtTest>
#include <functional>
#include <memory>

#include "PaletteTesting.h"
#include "platform/qt/QtColor.h"
#include "platform/qt/QtGeometry.h"
#include "ui/color/ColorPaletteWnd.h"
#include "ui/color/NamedColorTable.h"
#include "ui/color/PickerMessage.h"

namespace {

constexpr COLORREF kNotInTable = 0x424242;
constexpr COLORREF kDarkGray = 0xA9A9A9;  // cell 56
constexpr int kBox = PaletteLayout::kMoreColorsBox;

// What the test does to the popup before looking at what it reported.
enum class Action { Enter, KeypadEnter, Space, Escape, ReleaseOutside, OtherApplication };

}  // namespace

// QFETCH and addColumn need these types known to the meta-type system. The macro has to stand at
// global scope, so it cannot go into the unnamed namespace above.
Q_DECLARE_METATYPE(Report)
Q_DECLARE_METATYPE(Action)

class ColorPaletteTest : public QObject {
  Q_OBJECT

 public:
  // Opens a popup under the owner window, recording what it reports.
  CColorPaletteWnd* Open(COLORREF start) {
    // Replacing the owner destroys the one before it, and with it any popup still parented to it.
    // Pointers from an earlier Open are then dangling unless held in a QPointer.
    owner_ = std::make_unique<QWidget>();
    owner_->setGeometry(100, 100, 160, 24);
    owner_->show();
    reports_.clear();
    auto* popup = new CColorPaletteWnd(POINT{100, 124}, start, owner_.get(), u"More Colors...");
    // The third argument is dropped, so recorded reports keep the default control id 0 and compare
    // equal to expectations written with two values.
    connect(popup, &CColorPaletteWnd::Notify, this, [this](int message, COLORREF color, int) {
      reports_.append({message, color});
    });
    return popup;
  }

  // Each action should close the popup or open the dialog. The point (-40, -40) lies outside the
  // popup's rectangle, and the switch to another application is played by calling the handler
  // directly, as the test has no second application.
  static void Press(CColorPaletteWnd* popup, Action action) {
    switch (action) {
      case Action::Enter: QTest::keyClick(popup, Qt::Key_Return); break;
      case Action::KeypadEnter: QTest::keyClick(popup, Qt::Key_Enter, Qt::KeypadModifier); break;
      case Action::Space: QTest::keyClick(popup, Qt::Key_Space); break;
      case Action::Escape: QTest::keyClick(popup, Qt::Key_Escape); break;
      case Action::ReleaseOutside: QTest::mouseRelease(popup, Qt::LeftButton, {}, QPoint(-40, -40)); break;
      case Action::OtherApplication: popup->OnActivateApp(false); break;
    }
  }

  // Runs `answer` on the colour dialog as soon as it is open.
  void WhenColorDialogOpens(std::function<void(QColorDialog&)> answer) {
    // Call this before the key or click that opens the dialog: that event does not return until
    // the dialog closes, and only the dialog's own event loop runs the timer. Ticks that find no
    // colour dialog do nothing and leave the timer going.
    auto* poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [poll, answer] {
      auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      // The timer is still emitting its signal, so it is deleted later, not here. Stopping it
      // before the answer keeps a second tick from answering twice if the answer itself runs
      // events.
      poll->deleteLater();
      poll->stop();
      answer(*dialog);
    });
    poll->start(5);
  }

  // A popup that closes itself is deleted through a deferred event, which a test function without
  // an event loop would not reach. The events are delivered by hand, and the QPointer turns null
  // if the popup was among the deleted objects.
  static bool IsDeletedOnceEventsRun(const QPointer<CColorPaletteWnd>& popup) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return popup.isNull();
  }

 private slots:
  // Qt Test runs this before each test function and each data row, so a popup left open by one row
  // is gone before the next one starts.
  void init() { owner_.reset(); }

  void arrowKeysMoveTheHighlightAndReportIt_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("hot");
    QTest::addColumn<uint>("reported");
    // Nothing is highlighted at first, and the first arrow key in whichever direction lands on the
    // box. The box has no colour of its own and reports the starting one.
    QTest::newRow("first key: the box, reporting the start") << QList<int>{Qt::Key_Left} << kBox << uint(kNotInTable);
    QTest::newRow("down into the grid") << QList<int>{Qt::Key_Down, Qt::Key_Down} << 0 << 0x000000u;
    QTest::newRow("up into the last cell") << QList<int>{Qt::Key_Up, Qt::Key_Up} << 139 << NamedColorTable[139].color;
    // Rows are 14 cells wide: the first Up goes to the box, the second to cell 139, the third to
    // 139 - 14 = 125.
    QTest::newRow("up a row from the last cell")
        << QList<int>{Qt::Key_Up, Qt::Key_Up, Qt::Key_Up} << 125 << NamedColorTable[125].color;
    // The path is box, 0, 14, 13, 14: Left from the start of the second row goes to the end of the
    // first, and Right comes back.
    QTest::newRow("right across a row's end")
        << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right} << 14
        << NamedColorTable[14].color;
    // The path is box, 139, 138, box: below the last row the highlight wraps to the box, not to
    // the top row.
    QTest::newRow("down out of the last row")
        << QList<int>{Qt::Key_Up, Qt::Key_Up, Qt::Key_Left, Qt::Key_Down} << kBox << uint(kNotInTable);
  }
  void arrowKeysMoveTheHighlightAndReportIt() {
    QFETCH(QList<int>, keys);
    QFETCH(int, hot);
    QFETCH(uint, reported);
    CColorPaletteWnd* popup = Open(kNotInTable);
    for (int key : keys) QTest::keyClick(popup, Qt::Key(key));
    QCOMPARE(popup->HotCell(), hot);
    // Every key gives exactly one report, the first one included.
    QCOMPARE(reports_.size(), keys.size());
    QCOMPARE(reports_.last(), (Report{WM_PICKER_SELCHANGE, reported}));
    delete popup;
  }

  void acceptanceReportsTheLastHighlightedColour_data() {
    QTest::addColumn<QList<int>>("arrows");
    QTest::addColumn<Action>("action");
    QTest::addColumn<uint>("accepted");
    QTest::newRow("Enter right after opening: the start") << QList<int>{} << Action::Enter << uint(kNotInTable);
    QTest::newRow("Enter on the first cell") << QList<int>{Qt::Key_Down, Qt::Key_Down} << Action::Enter << 0x000000u;
    QTest::newRow("keypad Enter") << QList<int>{Qt::Key_Up, Qt::Key_Up} << Action::KeypadEnter
                                  << NamedColorTable[139].color;
    // Three Rights go to the box, cell 0 and cell 1.
    QTest::newRow("Space") << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right} << Action::Space
                           << NamedColorTable[1].color;
  }
  void acceptanceReportsTheLastHighlightedColour() {
    QFETCH(QList<int>, arrows);
    QFETCH(Action, action);
    QFETCH(uint, accepted);
    QPointer<CColorPaletteWnd> popup = Open(kNotInTable);
    for (int key : arrows) QTest::keyClick(popup, Qt::Key(key));
    Press(popup, action);
    // Only the last report is compared, since each arrow key has already added a change report.
    QCOMPARE(reports_.last(), (Report{WM_PICKER_SELENDOK, accepted}));
    // The popup is hidden at once but still exists here. This check must come before the next one,
    // which deletes it.
    QVERIFY(!popup->isVisible());
    QVERIFY(IsDeletedOnceEventsRun(popup));
  }

  void cancellationReportsTheStartingColour_data() {
    QTest::addColumn<Action>("action");
    QTest::newRow("Esc") << Action::Escape;
    QTest::newRow("button released outside") << Action::ReleaseOutside;
    QTest::newRow("another application activated") << Action::OtherApplication;
  }
  void cancellationReportsTheStartingColour() {
    QFETCH(Action, action);
    QPointer<CColorPaletteWnd> popup = Open(kNotInTable);
    Hover(popup, 56);
    Press(popup, action);
    // The whole list is compared: the hover gives one change report, the move through the margin
    // gives none, and cancelling gives back the starting colour, not the highlighted one.
    QCOMPARE(reports_, (Reports{{WM_PICKER_SELCHANGE, kDarkGray}, {WM_PICKER_SELENDCANCEL, kNotInTable}}));
    QVERIFY(IsDeletedOnceEventsRun(popup));
  }

  void aClosedPopupReportsNothingMore() {
    QPointer<CColorPaletteWnd> popup = Open(kNotInTable);
    QTest::keyClick(popup, Qt::Key_Return);
    // The closed popup is still in memory until deferred deletes run, so this call reaches a live
    // object. A second, cancelling report would make the list below too long.
    popup->OnActivateApp(false);
    QCOMPARE(reports_, (Reports{{WM_PICKER_SELENDOK, kNotInTable}}));
    QVERIFY(IsDeletedOnceEventsRun(popup));
  }

  void mouseHighlightsTheCellItAimsAt_data() {
    // With 14 cells to a row, cell 20 has 21 on its right and 34 = 20 + 14 below it. Eighteen
    // pixels from its corner are enough to reach either.
    QTest::addColumn<QList<QPoint>>("moves");  // relative to cell 20's rectangle
    QTest::addColumn<int>("hot");
    QTest::newRow("onto a cell") << QList<QPoint>{{5, 5}} << 20;
    QTest::newRow("into the cell to the right") << QList<QPoint>{{5, 5}, {18, 5}} << 21;
    QTest::newRow("onto the next row") << QList<QPoint>{{5, 18}} << 34;
    QTest::newRow("away into the right-hand margin keeps it") << QList<QPoint>{{5, 5}, {10000, 5}} << 20;
    QTest::newRow("far below keeps it") << QList<QPoint>{{5, 5}, {5, 10000}} << 20;
  }
  void mouseHighlightsTheCellItAimsAt() {
    QFETCH(QList<QPoint>, moves);
    QFETCH(int, hot);
    CColorPaletteWnd* popup = Open(kNotInTable);
    const QPoint cell20 = ToQRect(*popup->CellRect(20)).topLeft();
    MouseToMargin(popup);
    for (const QPoint& move : moves) {
      const QPoint at = cell20 + move;
      // The huge offsets in the data only mean "as far as it goes": x stops at the popup's last
      // column, which is in the margin, and y stops 50 pixels below its bottom edge.
      QTest::mouseMove(popup, QPoint(std::min(at.x(), popup->width() - 1), std::min(at.y(), popup->height() + 50)));
    }
    QCOMPARE(popup->HotCell(), hot);
    QCOMPARE(reports_.last(), (Report{WM_PICKER_SELCHANGE, NamedColorTable[hot].color}));
    delete popup;
  }

  void releaseInTheMarginAcceptsTheHighlightedCell() {
    CColorPaletteWnd* popup = Open(kNotInTable);
    // Cell 27 = 14 + 13 is the last one of the second row, so the margin point taken at its height
    // lies right beside it. A release there still accepts, unlike one outside the popup, which
    // cancels.
    Hover(popup, 27);
    const QPoint margin(popup->width() - 1, CentreOf(*popup, 27).y());
    QTest::mouseMove(popup, margin);
    QTest::mouseRelease(popup, Qt::LeftButton, {}, margin);
    QCOMPARE(reports_.last(), (Report{WM_PICKER_SELENDOK, NamedColorTable[27].color}));
  }

  void moreColorsBoxAsksTheColourDialog_data() {
    QTest::addColumn<bool>("byKeyboard");
    QTest::addColumn<bool>("dialogAccepted");
    QTest::addColumn<Report>("outcome");
    QTest::newRow("click, OK: the chosen colour") << false << true << Report{WM_PICKER_SELENDOK, 0x123456};
    QTest::newRow("click, Cancel: cancelled") << false << false << Report{WM_PICKER_SELENDCANCEL, kDarkGray};
    QTest::newRow("Enter on the box, OK") << true << true << Report{WM_PICKER_SELENDOK, 0x123456};
  }
  void moreColorsBoxAsksTheColourDialog() {
    QFETCH(bool, byKeyboard);
    QFETCH(bool, dialogAccepted);
    QFETCH(Report, outcome);
    // Starting from a table colour shows that the dialog opens with the popup's colour, and that
    // Cancel in the dialog reports that colour again.
    QPointer<CColorPaletteWnd> popup = Open(kDarkGray);
    QColor shownColor;
    // The lambda holds references to locals. That works because the key or click below returns
    // only after the dialog has closed.
    WhenColorDialogOpens([&](QColorDialog& dialog) {
      shownColor = dialog.currentColor();
      // The three bytes differ, so red and blue swapped on the way back from the dialog would show
      // in the report.
      dialog.setCurrentColor(ToQColor(0x123456));
      dialogAccepted ? dialog.accept() : dialog.reject();
    });
    if (byKeyboard) {
      QTest::keyClick(popup, Qt::Key_Down);
      QTest::keyClick(popup, Qt::Key_Return);
    } else {
      Hover(popup, kBox);
      // The button's release chooses a cell, so no press is sent first.
      QTest::mouseRelease(popup, Qt::LeftButton, {}, CentreOf(*popup, kBox));
    }
    QCOMPARE(shownColor, ToQColor(kDarkGray));
    QCOMPARE(reports_.last(), outcome);
    QVERIFY(IsDeletedOnceEventsRun(popup));
  }

  void otherApplicationDuringTheDialogCancelsAtOnceThenReportsTheDialog() {
    QPointer<CColorPaletteWnd> popup = Open(kDarkGray);
    Reports whileOpen;
    WhenColorDialogOpens([&](QColorDialog& dialog) {
      popup->OnActivateApp(false);
      // Copied while the dialog is still up, to show that the cancel report comes at once and does
      // not wait for the dialog. The popup has to live on until the dialog returns, as its result
      // is still reported.
      whileOpen = reports_;
      dialog.setCurrentColor(ToQColor(0x123456));
      dialog.accept();
    });
    QTest::keyClick(popup, Qt::Key_Up);
    QTest::keyClick(popup, Qt::Key_Space);
    QCOMPARE(whileOpen.last(), (Report{WM_PICKER_SELENDCANCEL, kDarkGray}));
    QCOMPARE(reports_.last(), (Report{WM_PICKER_SELENDOK, 0x123456}));
    QVERIFY(IsDeletedOnceEventsRun(popup));
  }

  void ownerGoingAwayDuringTheDialogTakesThePopup() {
    QPointer<CColorPaletteWnd> popup = Open(kDarkGray);
    // Destroying the owner takes the popup away inside its own key handling, while the dialog it
    // opened is still running. The test needs the QPointer to see this.
    WhenColorDialogOpens([this](QColorDialog&) { owner_.reset(); });
    QTest::keyClick(popup, Qt::Key_Up);
    QTest::keyClick(popup, Qt::Key_Return);
    QVERIFY(popup.isNull());
    // Only the highlight report from the first key may be there: a popup that dies with its owner
    // reports neither acceptance nor cancellation.
    QVERIFY(reports_.empty() || reports_.last().message == WM_PICKER_SELCHANGE);
  }

  void popupGoesWithItsOwner() {
    QPointer<CColorPaletteWnd> popup = Open(kDarkGray);
    owner_.reset();
    // No deferred deletes are run first, because a parent widget deletes its children directly.
    QVERIFY(popup.isNull());
  }

  void highlightedAndMarkedCellsShowTheHoverLook() {
    CColorPaletteWnd* popup = Open(kDarkGray);
    // Cell 3 is highlighted first so that the image shows whether it loses the look when the
    // highlight moves to 4. Cell 56 holds the starting colour and must have the look without the
    // mouse.
    Hover(popup, 3);
    Hover(popup, 4);
    const QImage image = popup->grab().toImage();
    const auto fillOf = [&](int cell) {
      // A cell's corner pixel belongs to its frame, the pixel one in from it to its fill, and its
      // centre to the colour swatch.
      return image.pixelColor(ToQRect(*popup->CellRect(cell)).topLeft() + QPoint(1, 1));
    };
    const auto frameOf = [&](int cell) { return image.pixelColor(ToQRect(*popup->CellRect(cell)).topLeft()); };
    const auto swatchOf = [&](int cell) { return image.pixelColor(CentreOf(*popup, cell)); };
    const QColor hoverFill(252, 241, 194), hoverFrame(242, 149, 54);
    QCOMPARE(fillOf(4), hoverFill);
    QCOMPARE(frameOf(4), hoverFrame);
    QCOMPARE(fillOf(56), hoverFill);
    QCOMPARE(frameOf(56), hoverFrame);
    QVERIFY(fillOf(3) != hoverFill);
    QVERIFY(fillOf(kBox) != hoverFill);
    for (int cell = 0; cell < kNamedColorCount; ++cell) QCOMPARE(swatchOf(cell), ToQColor(NamedColorTable[cell].color));
    delete popup;
  }

  void startingColourOutsideTheTableMarksTheBox() {
    CColorPaletteWnd* popup = Open(kNotInTable);
    QCOMPARE(popup->MarkedCell(), kBox);
    const RECT box = *popup->CellRect(kBox);
    const QImage image = popup->grab().toImage();
    // The point is three pixels in from the lower left corner, past the frame, where the box shows
    // its fill.
    QCOMPARE(image.pixelColor(box.left + 3, box.bottom - 3), QColor(252, 241, 194));
    delete popup;
  }

  void tooltipsNameTheColours_data() {
    QTest::addColumn<int>("cell");
    QTest::newRow("first") << 0;
    QTest::newRow("Fuchsia") << 40;
    QTest::newRow("last") << 139;
  }
  void tooltipsNameTheColours() {
    QFETCH(int, cell);
    CColorPaletteWnd* popup = Open(kNotInTable);
    const QPoint at = CentreOf(*popup, cell);
    // The event is sent directly, which spares the test the wait for the tooltip delay.
    QHelpEvent help(QEvent::ToolTip, at, popup->mapToGlobal(at));
    QApplication::sendEvent(popup, &help);
    QCOMPARE(QToolTip::text(), QString::fromStdU16String(std::u16string(NamedColorTable[cell].name)));
    delete popup;
  }

  void popupOpensUnderItsOwnerOnTheScreen_data() {
    QTest::addColumn<QPoint>("ownerAt");
    // A coordinate of -1 stands for a place worked out in the test: flush with the screen's right
    // edge for x, directly above the owner for y.
    QTest::addColumn<QPoint>("popupAt");
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    QTest::newRow("room enough") << QPoint(100, 100) << QPoint(100, 124);
    QTest::newRow("at the right edge") << QPoint(screen.width() - 30, 100) << QPoint(-1, 124);
    QTest::newRow("at the bottom") << QPoint(100, screen.height() - 30) << QPoint(100, -1);
  }
  void popupOpensUnderItsOwnerOnTheScreen() {
    QFETCH(QPoint, ownerAt);
    QFETCH(QPoint, popupAt);
    QWidget owner;
    owner.setGeometry(QRect(ownerAt, QSize(160, 24)));
    owner.show();
    // The popup is asked to open at the owner's lower edge, 100 + 24 = 124 in the first row. Being
    // declared after the owner, it is destroyed first and leaves the owner's child list before the
    // owner goes.
    CColorPaletteWnd popup(POINT{ownerAt.x(), ownerAt.y() + 24}, kNotInTable, &owner, u"More Colors...");
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect placed = popup.geometry();
    if (popupAt.x() >= 0)
      QCOMPARE(placed.left(), popupAt.x());
    else
      QCOMPARE(placed.right(), screen.right());
    if (popupAt.y() >= 0)
      QCOMPARE(placed.top(), popupAt.y());
    else
      QCOMPARE(placed.bottom() + 1, ownerAt.y());
  }

 private:
  // Owns the popups as well, through Qt's parent and child relation.
  std::unique_ptr<QWidget> owner_;
  Reports reports_;
};

QTEST_MAIN(ColorPaletteTest)
#include "color_palette_test.moc"
