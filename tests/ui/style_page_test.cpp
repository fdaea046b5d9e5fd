// The Style page in its sheet, driven as a person drives it: where each control stands, what it
// shows for the element's settings, and what OK hands back after typing and choosing.
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QtTest>

#include "element/SettingsRecord.h"
#include "platform/qt/DialogUnits.h"
#include "platform/qt/QtText.h"
#include "support/DesktopStandIn.h"
#include "support/MessageBoxReader.h"
#include "ui/color/ColorPaletteWnd.h"
#include "ui/color/ColorPicker.h"
#include "ui/controls/DialogControls.h"
#include "ui/controls/SpinButtonCtrl.h"
#include "ui/sheet/PropertySheet.h"
#include "ui/sheet/StylePage.h"
#include "ui/sheet/StylePageLayout.h"
#include "ui/sheet/StylePageRules.h"

using dialog_controls::Find;
using namespace style_page;

namespace {

// The sheet's first page, standing in for the menu items page.
class BlankPage : public CPropertyPage {
 public:
  // The page builds no controls and exchanges nothing, so whatever the sheet returns in these
  // tests comes from the Style page alone.
  BlankPage() : CPropertyPage(QStringLiteral("General")) { setFixedSize(200, 120); }

 protected:
  void BuildControls() override {}
  void DoDataExchange(CDataExchange*) override {}
};

// Settings unlike the defaults in every style value.
SettingsRecord Sample() {
  // The colours count up byte by byte, 0x010203, then 0x040506 and so on to 0x222324, so no two
  // members share a colour and no colour has two equal channels. A swapped pair of members or a
  // swapped red and blue therefore shows in a comparison. The size 18 must stay one of the listed
  // sizes and the three indexes must stay inside their lists, because the display test expects an
  // entry for each.
  SettingsRecord s;
  s.m_strFontName = u"No Such Face";
  s.m_nFontSize = 18;
  s.m_nFontStyle = 3;
  s.m_clrText = 0x010203;
  s.m_clrBackground = 0x040506;
  s.m_clrTextHover = 0x070809;
  s.m_clrBackgroundHover = 0x0A0B0C;
  s.m_clrBorder = 0x0D0E0F;
  s.m_clrBorderHover = 0x101112;
  s.m_clrIcon = 0x131415;
  s.m_clrMainBorder = 0x161718;
  s.m_clrMainBackground = 0x191A1B;
  s.m_clrIconHover = 0x1C1D1E;
  s.m_clrMainBorderHover = 0x1F2021;
  s.m_clrMainBackgroundHover = 0x222324;
  s.m_nAnimation = 4;
  s.m_nDuration = 1250;
  s.m_nEasing = 2;
  s.m_nButtonSize = 64;
  s.m_nMainBorderWidth = 3;
  s.m_nBorderWidth = 2;
  s.m_nIconSize = 40;
  s.m_nStartAngle = 90;
  s.m_nEndAngle = 270;
  s.m_nRadius = 180;
  return s;
}

// The style values of `s` as one comparable list.
QVariantList StyleValues(const SettingsRecord& s) {
  // The round-trip tests see only what is listed here, so a new style value belongs both in this
  // list and in Sample(), with a value that differs from its default.
  return {ToQString(s.m_strFontName),
          s.m_nFontSize,
          s.m_nFontStyle,
          s.m_clrText,
          s.m_clrBackground,
          s.m_clrTextHover,
          s.m_clrBackgroundHover,
          s.m_clrBorder,
          s.m_clrBorderHover,
          s.m_clrIcon,
          s.m_clrMainBorder,
          s.m_clrMainBackground,
          s.m_clrIconHover,
          s.m_clrMainBorderHover,
          s.m_clrMainBackgroundHover,
          s.m_nAnimation,
          s.m_nDuration,
          s.m_nEasing,
          s.m_nButtonSize,
          s.m_nMainBorderWidth,
          s.m_nBorderWidth,
          s.m_nIconSize,
          s.m_nStartAngle,
          s.m_nEndAngle,
          s.m_nRadius};
}

const ControlRow& RowOf(int id) {
  // The search runs through the page's own table. An id without a row ends the whole test program
  // through qFatal, which does not return, so no value is needed after it.
  for (const ControlRow& row : Rows())
    if (row.id == id) return row;
  qFatal("no row %d", id);
}

// Where each control stands, in dialog units, written out here rather than taken from the page's
// own tables, so that a mistyped coordinate there fails. For the lists the height is the dropped
// height.
struct Placed {
  // The caption alone does not identify a row, as "Background:" and "Border:" each occur twice. It
  // is looked up together with labelBox.
  const char16_t* label;
  Box labelBox;
  int id;
  // For a number field this rectangle covers the field and its arrows together, so the field
  // itself is narrower than the box.
  Box box;
  // True for the fields with arrows, where the height and the arrows' edges are checked. False for
  // lists and pickers, where only position and width are.
  bool numberField;
};
// The order of the rows does not matter to the test, since each is found by its id or its caption.
// Their number does, as it must equal the number of rows the page declares.
const Placed kPlaces[] = {
    {u"Icon size:", {12, 16, 44, 12}, 5078, {65, 16, 40, 12}, true},
    {u"Radius:", {179, 16, 44, 12}, 5082, {245, 16, 40, 12}, true},
    {u"Start angle:", {12, 33, 44, 12}, 5072, {65, 33, 40, 12}, true},
    {u"End angle:", {179, 33, 44, 12}, 5074, {245, 33, 40, 12}, true},
    {u"Background:", {12, 69, 51, 14}, 154, {65, 69, 85, 14}, false},
    {u"Background hover:", {179, 69, 61, 14}, 156, {245, 69, 85, 14}, false},
    {u"Icon:", {12, 86, 51, 14}, 152, {65, 86, 85, 14}, false},
    {u"Icon hover:", {179, 86, 51, 14}, 157, {245, 86, 85, 14}, false},
    {u"Border:", {12, 103, 51, 14}, 155, {65, 103, 85, 14}, false},
    {u"Border hover:", {179, 103, 51, 14}, 158, {245, 103, 85, 14}, false},
    {u"Border width:", {12, 120, 44, 12}, 5088, {65, 120, 40, 12}, true},
    {u"Font:", {12, 159, 44, 12}, 5043, {65, 159, 85, 99}, false},
    {u"Size:", {179, 159, 40, 12}, 5042, {245, 159, 40, 99}, false},
    {u"Style:", {12, 176, 44, 12}, 276, {65, 176, 85, 51}, false},
    {u"Buttton size:", {179, 176, 44, 12}, 5076, {245, 176, 40, 12}, true},
    {u"Background:", {12, 193, 51, 14}, 153, {65, 193, 85, 14}, false},
    {u"Background hover:", {179, 193, 61, 14}, 150, {245, 193, 85, 14}, false},
    {u"Text:", {12, 210, 51, 14}, 149, {65, 210, 85, 14}, false},
    {u"Text hover:", {179, 210, 61, 14}, 151, {245, 210, 85, 14}, false},
    {u"Border:", {12, 227, 51, 14}, 159, {65, 227, 85, 14}, false},
    {u"Border hover:", {179, 227, 51, 14}, 160, {245, 227, 85, 14}, false},
    {u"Border width:", {12, 244, 44, 12}, 5080, {65, 244, 40, 12}, true},
    {u"Animation:", {12, 283, 41, 12}, 277, {65, 283, 85, 50}, false},
    {u"Easing:", {12, 300, 46, 12}, 1129, {65, 300, 85, 80}, false},
    {u"Duration:", {179, 283, 42, 12}, 320, {245, 283, 40, 12}, true},
};
// The order here is the order in which the titles are collected and compared below.
const Group kGroupBoxes[] = {
    {u"General", {6, 4, 338, 50}},
    {u"Main Button", {6, 57, 338, 84}},
    {u"Sub Buttons", {6, 145, 338, 122}},
    {u"Animation", {6, 270, 338, 50}},
};

}  // namespace

// Tests that need the page open a fresh sheet with OpenSheet or OpenStylePage, act on it through
// the small helpers, and read the outcome with Returned(). The test object owns the sheet and both
// pages, and the sheet gets only plain pointers to the pages.
class StylePageTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<BlankPage> general_;
  std::unique_ptr<CStylePage> style_;
  // Declared after the pages it points to, so that it is also destroyed before them if the test
  // object goes away while a sheet is open.
  std::unique_ptr<CPropertySheet> sheet_;

  // The sheet open on the General page, with the Style page behind its tab.
  void OpenSheet(const SettingsRecord& settings) {
    // Some tests open a second sheet within one function. The old sheet has to go first, since
    // replacing general_ or style_ would otherwise destroy a page that it still points to.
    cleanup();
    general_ = std::make_unique<BlankPage>();
    style_ = std::make_unique<CStylePage>();
    // The settings go in while the page has no controls yet. They wait in its members until the
    // Style tab is first opened.
    style_->CopyFrom(settings);
    sheet_ = std::make_unique<CPropertySheet>(QStringLiteral("Spokewise"));
    // The order of these two calls fixes the tab numbers used throughout: 0 is General, 1 is
    // Style.
    sheet_->AddPage(general_.get());
    sheet_->AddPage(style_.get());
    sheet_->show();
    // Qt gives a widget the keyboard focus only in an active window, and the tests below set and
    // check focus.
    QVERIFY(QTest::qWaitForWindowActive(sheet_.get()));
  }

  void ClickTab(int index) {
    // tabRect() is in the tab bar's own coordinates, which are also those mouseClick() expects. A
    // real click, unlike setting the index in code, lets the page refuse to be left.
    QTabBar* tabs = sheet_->findChild<QTabBar*>();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
  }

  // The sheet open on the Style page.
  void OpenStylePage(const SettingsRecord& settings) {
    OpenSheet(settings);
    // This click is what brings the page's controls into being, so Field, List, Picker and Arrows
    // are of use only after it.
    ClickTab(1);
  }

  QLineEdit* Field(int id) const { return Find<QLineEdit>(style_.get(), id); }
  QComboBox* List(int id) const { return Find<QComboBox>(style_.get(), id); }
  CColorPicker* Picker(int id) const { return Find<CColorPicker>(style_.get(), id); }
  // The arrows have no number of their own. They are found by an object name made from their
  // field's id, for example "5082-arrows" for the radius.
  CSpinButtonCtrl* Arrows(int id) const { return style_->findChild<CSpinButtonCtrl*>(QString::number(id) + "-arrows"); }

  void TypeInto(int id, const QString& text) {
    QLineEdit* field = Field(id);
    // Selecting everything and pressing Backspace clears the field even when `text` is empty, in
    // which case keyClicks sends nothing and the field stays empty. The row "an empty duration"
    // depends on that.
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
  }

  void ClickOk() { QTest::mouseClick(Find<QPushButton>(sheet_.get(), dialog_controls::IDOK), Qt::LeftButton); }

  SettingsRecord Returned() const {
    // The page writes into a fresh default record, so a member it failed to write would show its
    // default. This works after OK has closed the sheet, because the page belongs to the test and
    // not to the sheet.
    SettingsRecord s;
    style_->CopyTo(s);
    return s;
  }

 private slots:
  void cleanup() {
    // Qt Test calls this after each test function and each data row, and OpenSheet calls it as
    // well, so it must also work when nothing is open. The sheet goes first because it points to
    // the pages.
    sheet_.reset();
    style_.reset();
    general_.reset();
  }

  void shouldPlaceEveryControlAtItsDialogUnitPosition() {
    OpenStylePage(SettingsRecord());
    // Dialog units scale with the font, so the expected pixels are worked out from the page's own
    // font. Fixed pixel numbers would hold on one machine only.
    const DialogUnits units(style_->font());
    auto rectOf = [&](const Box& box) { return units.Rect(box.x, box.y, box.width, box.height); };
    // The width of 350 leaves the group boxes the same margin on both sides: they start at 6 and
    // end at 6 + 338 = 344.
    QCOMPARE(style_->size(), units.Rect(0, 0, 350, 328).size());

    QStringList groups;
    for (const Group& group : kGroupBoxes) {
      const QList<QGroupBox*> boxes = style_->findChildren<QGroupBox*>();
      // A group box is looked up by its rectangle and its title is compared afterwards. A
      // misplaced box thus fails here with its caption named, and a wrong title fails in the list
      // comparison.
      auto at = std::find_if(boxes.begin(), boxes.end(),
                             [&](QGroupBox* box) { return box->geometry() == rectOf(group.box); });
      QVERIFY2(at != boxes.end(), qPrintable(ToQString(group.caption)));
      groups << (*at)->title();
    }
    // The outer parentheses keep the commas inside the braces from being read as further macro
    // arguments.
    QCOMPARE(groups, (QStringList{"General", "Main Button", "Sub Buttons", "Animation"}));

    const QList<QLabel*> labels = style_->findChildren<QLabel*>();
    // Equal counts make sure that a row added to the page also needs an entry in kPlaces. Without
    // this check the new row would simply go untested.
    QCOMPARE(std::size(kPlaces), Rows().size());
    for (const Placed& row : kPlaces) {
      const QString caption = ToQString(row.label);
      const bool placed = std::any_of(labels.begin(), labels.end(), [&](QLabel* label) {
        // Text, rectangle and alignment must all fit the same label. Checking them one at a time
        // would let the two "Background:" labels stand in for each other.
        return label->text() == caption && label->geometry() == rectOf(row.labelBox) &&
               label->alignment() == (Qt::AlignLeft | Qt::AlignVCenter);
      });
      QVERIFY2(placed, qPrintable(caption));

      QWidget* control = GetDlgItem(style_.get(), row.id);
      QVERIFY2(control, qPrintable(caption));
      const QRect box = rectOf(row.box);
      QCOMPARE(control->pos(), box.topLeft());
      if (row.numberField) {
        // The arrows stand at the field's right edge, inside its dialog-unit rectangle.
        const QRect arrows = Arrows(row.id)->geometry();
        QCOMPARE(control->height(), box.height());
        // QRect::right() is the last column inside the rectangle, so the arrows begin one pixel
        // further on, with neither gap nor overlap.
        QCOMPARE(arrows.left(), control->geometry().right() + 1);
        QCOMPARE(arrows.right(), box.right());
        QCOMPARE(arrows.height(), box.height());
      } else {
        // The height is left out because a list's box holds its dropped height: the font list is
        // 99 units high in the table, which says nothing about the closed control.
        QCOMPARE(control->width(), box.width());
      }
    }
    // The label of the sub-buttons' size keeps its three t's.
    QVERIFY(std::any_of(labels.begin(), labels.end(), [](QLabel* l) { return l->text() == "Buttton size:"; }));
  }

  void shouldFollowTheTabOrderOfCreation() {
    OpenStylePage(SettingsRecord());
    QList<int> order;
    QWidget* first = GetDlgItem(style_.get(), TabOrder().front());
    // The focus chain is a ring through every widget in the window. Starting at the first expected
    // control makes the order found comparable with TabOrder() without rotating it.
    QWidget* each = first;
    do {
      // Keeps only the page's direct children that take the Tab key. The sheet's tabs and buttons,
      // and the buttons inside the arrows, are on the same ring but are not the page's own stops.
      if ((each->focusPolicy() & Qt::TabFocus) && each->parentWidget() == style_.get()) order << GetDlgCtrlID(each);
      each = each->nextInFocusChain();
    } while (each != first);
    // The whole lists are compared, so an extra stop fails just as a missing or misplaced one
    // does.
    QCOMPARE(order, QList<int>(TabOrder().begin(), TabOrder().end()));
  }

  void shouldOfferTheListsEntriesInOrder_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("entries");
    // The ids are cast because a data row must hold exactly the type its column was declared with.
    QTest::newRow("style") << int(IDC_FONT_STYLE) << QStringList{"Normal", "Italic", "Bold", "Bold Italic"};
    // For style, animation and easing the position in the list is the stored value, so reordering
    // the entries would change the meaning of saved settings: 4 is "scale" only while "scale"
    // stands fifth.
    QTest::newRow("animation") << int(IDC_ANIMATION) << QStringList{"none", "slide", "fade", "rotate", "scale"};
    QTest::newRow("easing") << int(IDC_EASING)
                            << QStringList{"linear", "ease", "ease-in", "ease-out", "ease-in-out", "cubic-bezier"};
    QTest::newRow("size")
        << int(IDC_FONT_SIZE)
        << QString("6 7 8 9 10 11 12 13 14 15 16 18 20 22 24 26 28 32 36 40 48 56 64 72 80 96").split(' ');
  }
  void shouldOfferTheListsEntriesInOrder() {
    QFETCH(int, id);
    QFETCH(QStringList, entries);
    OpenStylePage(SettingsRecord());
    QStringList listed;
    for (int i = 0; i < List(id)->count(); ++i) listed << List(id)->itemText(i);
    QCOMPARE(listed, entries);
    // With no typing allowed, a value outside the list can be kept by leaving the list alone but
    // can never be entered.
    QVERIFY(!List(id)->isEditable());
  }

  void shouldShowTheElementsSettings() {
    const SettingsRecord settings = Sample();
    OpenStylePage(settings);
    const std::pair<int, int> numbers[] = {{IDC_ICON_SIZE, 40},   {IDC_RADIUS, 180},          {IDC_START_ANGLE, 90},
                                           {IDC_END_ANGLE, 270},  {IDC_MAIN_BORDER_WIDTH, 3}, {IDC_BUTTON_SIZE, 64},
                                           {IDC_BORDER_WIDTH, 2}, {IDC_DURATION, 1250}};
    for (auto [id, value] : numbers) QCOMPARE(Field(id)->text(), QString::number(value));
    // Style, animation and easing are stored as positions, so 3, 4 and 2 appear as the fourth,
    // fifth and third entries. The size below them is stored as the number itself.
    QCOMPARE(List(IDC_FONT_STYLE)->currentText(), QStringLiteral("Bold Italic"));
    QCOMPARE(List(IDC_ANIMATION)->currentText(), QStringLiteral("scale"));
    QCOMPARE(List(IDC_EASING)->currentText(), QStringLiteral("ease-in"));
    QCOMPARE(List(IDC_FONT_SIZE)->currentText(), QStringLiteral("18"));
    const std::pair<int, COLORREF> colours[] = {{IDC_TEXT, 0x010203},
                                                {IDC_BACKGROUND, 0x040506},
                                                {IDC_TEXT_HOVER, 0x070809},
                                                {IDC_BACKGROUND_HOVER, 0x0A0B0C},
                                                {IDC_BORDER, 0x0D0E0F},
                                                {IDC_BORDER_HOVER, 0x101112},
                                                {IDC_ICON, 0x131415},
                                                {IDC_MAIN_BORDER, 0x161718},
                                                {IDC_MAIN_BACKGROUND, 0x191A1B},
                                                {IDC_ICON_HOVER, 0x1C1D1E},
                                                {IDC_MAIN_BORDER_HOVER, 0x1F2021},
                                                {IDC_MAIN_BACKGROUND_HOVER, 0x222324}};
    for (auto [id, colour] : colours) QCOMPARE(Picker(id)->GetColor(), colour);
    // OK without touching anything hands every setting back as it came.
    ClickOk();
    QVERIFY(!sheet_->isVisible());
    // This includes the font name. "No Such Face" comes back although the font list can at best
    // show some other face for it.
    QCOMPARE(StyleValues(Returned()), StyleValues(settings));
  }

  void shouldReturnEverySettingUntouchedWhenThePageWasNeverShown() {
    const SettingsRecord settings = Sample();
    OpenSheet(settings);
    // Makes sure the case is the intended one: the Style tab was never opened, so OK has no
    // controls to read and the values must come from the page's members.
    QVERIFY(!style_->HasControls());
    ClickOk();
    QCOMPARE(sheet_->result(), int(QDialog::Accepted));
    QCOMPARE(StyleValues(Returned()), StyleValues(settings));
  }

  void shouldTakeAnyIntegerTyped_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("returned");
    // The ranges bind the arrows and not the keyboard. The arrows stop the radius at 999, yet a
    // typed 5000 is returned as it is.
    QTest::newRow("radius beyond its arrows") << int(IDC_RADIUS) << "5000" << 5000;
    QTest::newRow("a negative start angle") << int(IDC_START_ANGLE) << "-20" << -20;
    // Blanks around the number and a leading plus sign, as in "+96" below, are accepted and do not
    // reach the stored integer.
    QTest::newRow("end angle with blanks") << int(IDC_END_ANGLE) << " 180 " << 180;
    QTest::newRow("icon size") << int(IDC_ICON_SIZE) << "0" << 0;
    QTest::newRow("duration beyond its arrows") << int(IDC_DURATION) << "123456" << 123456;
    QTest::newRow("button size") << int(IDC_BUTTON_SIZE) << "+96" << 96;
    QTest::newRow("main border width") << int(IDC_MAIN_BORDER_WIDTH) << "150" << 150;
    QTest::newRow("border width") << int(IDC_BORDER_WIDTH) << "-1" << -1;
  }
  void shouldTakeAnyIntegerTyped() {
    QFETCH(int, id);
    QFETCH(QString, typed);
    QFETCH(int, returned);
    OpenStylePage(SettingsRecord());
    TypeInto(id, typed);
    ClickOk();
    QVERIFY(!sheet_->isVisible());
    const SettingsRecord s = Returned();
    // Ties each id to the member it should end up in. A data row for another field needs its entry
    // here too, since the loop compares only where the id matches.
    const std::pair<int, int> members[] = {{IDC_RADIUS, s.m_nRadius},
                                           {IDC_START_ANGLE, s.m_nStartAngle},
                                           {IDC_END_ANGLE, s.m_nEndAngle},
                                           {IDC_ICON_SIZE, s.m_nIconSize},
                                           {IDC_DURATION, s.m_nDuration},
                                           {IDC_BUTTON_SIZE, s.m_nButtonSize},
                                           {IDC_MAIN_BORDER_WIDTH, s.m_nMainBorderWidth},
                                           {IDC_BORDER_WIDTH, s.m_nBorderWidth}};
    for (auto [member, value] : members)
      if (member == id) QCOMPARE(value, returned);
  }

  void shouldRefuseToLeaveAFieldWithoutAnInteger_data() {
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QStringList>("typed");
    // The id of the field that must have the focus once the message has been answered.
    QTest::addColumn<int>("reported");
    QTest::newRow("an empty duration") << QList<int>{IDC_DURATION} << QStringList{""} << int(IDC_DURATION);
    QTest::newRow("a word for the radius") << QList<int>{IDC_RADIUS} << QStringList{"wide"} << int(IDC_RADIUS);
    QTest::newRow("a unit after the icon size")
        << QList<int>{IDC_ICON_SIZE} << QStringList{"32px"} << int(IDC_ICON_SIZE);
    QTest::newRow("a fraction for the end angle")
        << QList<int>{IDC_END_ANGLE} << QStringList{"1.5"} << int(IDC_END_ANGLE);
    // The first bad field in the order of the exchange is reported, not the first on the page.
    QTest::newRow("two bad fields") << QList<int>{IDC_START_ANGLE, IDC_DURATION} << QStringList{"x", "y"}
                                    << int(IDC_DURATION);
  }
  void shouldRefuseToLeaveAFieldWithoutAnInteger() {
    QFETCH(QList<int>, ids);
    QFETCH(QStringList, typed);
    QFETCH(int, reported);
    OpenStylePage(SettingsRecord());
    for (int i = 0; i < ids.size(); ++i) TypeInto(ids[i], typed[i]);
    {
      // The reader must exist before the click, as its texts are compared straight after it. The
      // block ends its life, so that the second attempt gets a reader of its own and each has to
      // see exactly one message.
      MessageBoxReader reader;
      ClickOk();
      QCOMPARE(reader.Texts(), QStringList{"Please enter an integer."});
    }
    QVERIFY(sheet_->isVisible());
    // focusWidget() names the sheet's focused child whether or not the sheet is the active window.
    // The cast gives both sides of QCOMPARE the same type.
    QCOMPARE(sheet_->focusWidget(), static_cast<QWidget*>(Field(reported)));
    // The whole text is selected, so the next key typed replaces the bad entry. For the empty
    // duration both sides are empty.
    QCOMPARE(Field(reported)->selectedText(), Field(reported)->text());
    {
      MessageBoxReader reader;
      // Changing the tab is the other way out of the page and has to meet the same refusal as OK.
      ClickTab(0);
      QCOMPARE(reader.Texts(), QStringList{"Please enter an integer."});
    }
    QCOMPARE(sheet_->GetActivePage(), style_.get());
    // The tab bar is checked besides the active page, because a refused change must not leave the
    // bar showing General above the Style page.
    QCOMPARE(sheet_->findChild<QTabBar*>()->currentIndex(), 1);
    // Once mended, the page lets go.
    for (int id : ids) TypeInto(id, "7");
    ClickTab(0);
    QCOMPARE(sheet_->GetActivePage(), general_.get());
  }

  void shouldLeaveIndexesOutsideTheListsUnselected_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("stored");
    // The entry to pick from the opened list, or -1 to leave the list untouched.
    QTest::addColumn<int>("picked");
    QTest::addColumn<int>("returned");
    // Easing has six entries, so 9 selects nothing, and OK then returns the empty selection, -1,
    // in place of the 9. A font size off its list is treated differently: see the 17 below.
    QTest::newRow("easing 9, untouched") << int(IDC_EASING) << 9 << -1 << -1;
    QTest::newRow("easing 9, then picked") << int(IDC_EASING) << 9 << 0 << 0;
    QTest::newRow("animation -3") << int(IDC_ANIMATION) << -3 << -1 << -1;
    // Animation has entries 0 to 4, which makes 5 the first index past the end.
    QTest::newRow("animation 5, then picked") << int(IDC_ANIMATION) << 5 << 2 << 2;
    QTest::newRow("font style 4") << int(IDC_FONT_STYLE) << 4 << -1 << -1;
    // The counterpart to the other rows: a valid index is selected and comes back unchanged.
    QTest::newRow("font style in range") << int(IDC_FONT_STYLE) << 1 << -1 << 1;
  }
  void shouldLeaveIndexesOutsideTheListsUnselected() {
    QFETCH(int, id);
    QFETCH(int, stored);
    QFETCH(int, picked);
    QFETCH(int, returned);
    SettingsRecord settings;
    // Only the list under test gets the stored value. The other two get 0, a valid entry.
    settings.m_nEasing = id == IDC_EASING ? stored : 0;
    settings.m_nAnimation = id == IDC_ANIMATION ? stored : 0;
    settings.m_nFontStyle = id == IDC_FONT_STYLE ? stored : 0;
    OpenStylePage(settings);
    QComboBox* list = List(id);
    QCOMPARE(list->currentIndex(), stored >= 0 && stored < list->count() ? stored : -1);
    if (picked >= 0) {
      // A person opens the list and picks the entry.
      list->setFocus();
      // The entries have a place on the screen only while the list is open, so it must be opened
      // before visualRect() is asked where to click.
      list->showPopup();
      QAbstractItemView* view = list->view();
      const QModelIndex entry = view->model()->index(picked, 0);
      QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(entry).center());
      QCOMPARE(list->currentIndex(), picked);
    }
    ClickOk();
    const SettingsRecord s = Returned();
    QCOMPARE(id == IDC_EASING ? s.m_nEasing : id == IDC_ANIMATION ? s.m_nAnimation : s.m_nFontStyle, returned);
  }

  void shouldKeepASizeThatIsNotListedUnlessOneIsChosen() {
    SettingsRecord settings;
    settings.m_nFontSize = 17;
    OpenStylePage(settings);
    QCOMPARE(List(IDC_FONT_SIZE)->currentIndex(), -1);
    QCOMPARE(List(IDC_FONT_SIZE)->currentText(), QString());
    ClickOk();
    // The size is stored as a number and not as a position, so an empty selection leaves the 17
    // alone.
    QCOMPARE(Returned().m_nFontSize, 17);

    OpenStylePage(settings);
    // The entry after 16 is 18: a person steps to it with the keyboard.
    QComboBox* sizes = List(IDC_FONT_SIZE);
    sizes->setFocus();
    // Puts the selection on 16, so that a single press of Down reaches the neighbour 18.
    sizes->setCurrentIndex(SizeEntryFor(16));
    QTest::keyClick(sizes, Qt::Key_Down);
    QCOMPARE(sizes->currentText(), QStringLiteral("18"));
    // The member already holds 18 before OK is clicked: choosing an entry takes effect at once.
    QCOMPARE(style_->m_nFontSize, 18);
    ClickOk();
    QCOMPARE(Returned().m_nFontSize, 18);
  }

  void shouldKeepAFontNameThatIsNotInstalledUnlessOneIsChosen() {
    SettingsRecord settings;
    settings.m_strFontName = u"No Such Face";
    OpenStylePage(settings);
    QComboBox* fonts = List(IDC_FONT);
    QVERIFY(fonts->count() > 0);
    TextList faces;
    for (int i = 0; i < fonts->count(); ++i) faces.push_back(FromQString(fonts->itemText(i)));
    // Which faces are installed differs between machines, so the expected entry is worked out by
    // the page's own rule. The rule itself is tested with fixed lists further down.
    QCOMPARE(fonts->currentIndex(), FontEntryFor(faces, u"No Such Face"));
    ClickOk();
    QCOMPARE(Returned().m_strFontName, Text(u"No Such Face"));

    OpenStylePage(settings);
    // Opening the second sheet destroyed the first one's controls, so the list has to be looked up
    // again.
    fonts = List(IDC_FONT);
    fonts->setFocus();
    fonts->setCurrentIndex(0);
    QTest::keyClick(fonts, Qt::Key_Down);
    // Down moves from entry 0 to entry 1, so this half needs at least two installed faces.
    QCOMPARE(style_->m_strFontName, FromQString(fonts->itemText(1)));
    ClickOk();
    QCOMPARE(Returned().m_strFontName, FromQString(fonts->itemText(1)));
  }

  void shouldSelectTheFontByTheStatedRules_data() {
    QTest::addColumn<QStringList>("faces");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("selected");
    // Both "Arial" and "Arial Black" begin with the name, and the earlier one wins. The search for
    // the name itself starts at the first entry, unlike the search for a substitute below.
    QTest::newRow("the first face that begins with the name")
        << QStringList{"Arial", "Arial Black", "Courier"} << "Arial" << 0;
    QTest::newRow("letter case ignored") << QStringList{"Arial", "Arial Black"} << "arial b" << 1;
    QTest::newRow("a beginning is enough") << QStringList{"Courier", "Times New Roman"} << "Times" << 1;
    // The search for a substitute starts at entry 1. "Arial Black" at 0 would also do as a
    // beginning, but "Arial" is reached before it.
    QTest::newRow("not installed: Arial from the second entry on")
        << QStringList{"Arial Black", "Arial", "Zed"} << "Missing" << 1;
    // Entry 1 is no match, so the search comes round to entry 0 and finds Arial there.
    QTest::newRow("not installed: the first entry comes last") << QStringList{"Arial", "Courier"} << "Missing" << 0;
    QTest::newRow("not installed, no Arial") << QStringList{"Courier", "Zed"} << "Missing" << -1;
    QTest::newRow("no faces at all") << QStringList{} << "Arial" << -1;
  }
  void shouldSelectTheFontByTheStatedRules() {
    QFETCH(QStringList, faces);
    QFETCH(QString, name);
    QFETCH(int, selected);
    TextList entries;
    for (const QString& face : faces) entries.push_back(FromQString(face));
    QCOMPARE(FontEntryFor(entries, FromQString(name)), selected);
  }

  void shouldStepWithTheArrowsInsideTheirRanges_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("shown");
    QTest::newRow("up") << int(IDC_START_ANGLE) << "5" << int(Qt::Key_Up) << "6";
    QTest::newRow("down") << int(IDC_RADIUS) << "5" << int(Qt::Key_Down) << "4";
    QTest::newRow("up at the top") << int(IDC_START_ANGLE) << "360" << int(Qt::Key_Up) << "360";
    QTest::newRow("down at the bottom") << int(IDC_BORDER_WIDTH) << "0" << int(Qt::Key_Down) << "0";
    // A step from outside the range lands on the nearest limit, not on 5001. The next row does the
    // same at the other end: Down from -20 gives 0.
    QTest::newRow("from beyond the top") << int(IDC_RADIUS) << "5000" << int(Qt::Key_Up) << "999";
    QTest::newRow("from below the bottom") << int(IDC_DURATION) << "-20" << int(Qt::Key_Down) << "0";
    QTest::newRow("duration's top") << int(IDC_DURATION) << "9999" << int(Qt::Key_Up) << "9999";
    QTest::newRow("main border width's top") << int(IDC_MAIN_BORDER_WIDTH) << "99" << int(Qt::Key_Up) << "99";
  }
  void shouldStepWithTheArrowsInsideTheirRanges() {
    QFETCH(int, id);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, shown);
    OpenStylePage(SettingsRecord());
    TypeInto(id, typed);
    QTest::keyClick(Field(id), Qt::Key(key));
    QCOMPARE(Field(id)->text(), shown);
    // The upper limit comes from the page's table of rows, while the texts expected above are
    // written out by hand, so a changed limit shows in one or the other.
    QCOMPARE(Arrows(id)->GetUpper(), RowOf(id).upper);
    QCOMPARE(Arrows(id)->GetLower(), 0);
    // The arrow buttons step the same way.
    TypeInto(id, typed);
    const QList<QToolButton*> buttons = Arrows(id)->findChildren<QToolButton*>();
    QToolButton* button = *std::find_if(buttons.begin(), buttons.end(), [&](QToolButton* b) {
      // The button is chosen by the direction of its arrow, so the test does not depend on the
      // order in which the two were created.
      return b->arrowType() == (key == Qt::Key_Up ? Qt::UpArrow : Qt::DownArrow);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(Field(id)->text(), shown);
  }

  void shouldTakeAColourAcceptedInThePalette() {
    OpenStylePage(SettingsRecord());
    CColorPicker* picker = Picker(IDC_MAIN_BACKGROUND);
    QTest::mouseClick(picker, Qt::LeftButton);
    // The click makes the palette a child of the picker, which is how it is found here.
    auto* palette = picker->findChild<CColorPaletteWnd*>();
    QVERIFY(palette);
    // The first arrow highlights the More Colors box, the next one the first cell, Black.
    QTest::keyClick(palette, Qt::Key_Right);
    QTest::keyClick(palette, Qt::Key_Right);
    QTest::keyClick(palette, Qt::Key_Return);
    QCOMPARE(picker->GetColor(), COLORREF(0x000000));
    ClickOk();
    QCOMPARE(Returned().m_clrMainBackground, COLORREF(0x000000));
    // The hover colour of the same area keeps its default, so the choice reached only the picker
    // that was clicked.
    QCOMPARE(Returned().m_clrMainBackgroundHover, SettingsRecord().m_clrMainBackgroundHover);
  }

  void shouldOpenTheGuideOnHelp() {
    OpenStylePage(SettingsRecord());
    // Stands in for the desktop before the click, so that the address to be opened is recorded in
    // `opened` and can be compared.
    DesktopStandIn desktop;
    const GuideBesideProgram guide;
    QTest::mouseClick(Find<QPushButton>(sheet_.get(), 9), Qt::LeftButton);
    QCOMPARE(desktop.opened, QList<QUrl>{guide.Url()});
    // Help must leave the sheet open, with the settings still being edited.
    QVERIFY(sheet_->isVisible());
  }
};

// Supplies main() with a QApplication, which widgets need. The .moc file below is included because
// a class with Q_OBJECT is defined in this source file itself.
QTEST_MAIN(StylePageTest)
#include "style_page_test.moc"
