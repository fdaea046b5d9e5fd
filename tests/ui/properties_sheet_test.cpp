// `Properties` as the host calls it: the sheet it opens, Cancel after any amount of editing,
// and OK writing both pages back into the element's record.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>
#include <QtTest>

#include "core/PavixExtension.h"
#include "platform/Archive.h"
#include "support/ModalDriver.h"
#include "support/TemporarySettings.h"
#include "ui/controls/DialogControls.h"
#include "ui/dialogs/MenuItemDlg.h"
#include "ui/sheet/GeneralPage.h"
#include "ui/sheet/PropertySheet.h"
#include "ui/sheet/StylePage.h"
#include "ui/sheet/StylePageLayout.h"

using dialog_controls::Find;

namespace {

// Comparing whole records as bytes covers everything Serialize stores in one check; a field it
// does not store needs a check of its own.
std::vector<uint8_t> RecordOf(CPavixExtension& element) {
  Archive ar;
  element.Serialize(ar);
  return ar.TakeBytes();
}

// click() runs the connected slots before it returns, so a click that opens a modal dialog comes
// back only after that dialog has closed. A disabled button ignores it.
void Click(QWidget* dialog, int id) { Find<QPushButton>(dialog, id)->click(); }

// The search goes through all levels of the tree and takes the first exact match. A caption that
// is not there gives a null item, which leaves nothing selected.
void SelectItem(CGeneralPage* page, const QString& caption) {
  auto* tree = Find<QTreeWidget>(page, CGeneralPage::IDC_TREE);
  tree->setCurrentItem(tree->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive).value(0));
}

// Selecting the old text first makes the typed text replace it. Key events, unlike setText, pass
// through the field's validator and emit textEdited, as real typing does.
void Type(QLineEdit* field, const QString& text) {
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, text);
}

// Adds an item through the menu item dialog: Add, then `fill` on the dialog, then its OK.
void AddItem(CGeneralPage* page, const std::function<void(CMenuItemDlg&)>& fill) {
  // The watch has to stand before Add is clicked: that click does not return while the dialog is
  // open, so filling it in and pressing OK happen from inside the dialog's own event loop.
  const WhenModalOpens watch([&](QWidget* modal) {
    auto& dialog = *qobject_cast<CMenuItemDlg*>(modal);
    fill(dialog);
    Click(&dialog, dialog_controls::IDOK);
  });
  Click(page, CGeneralPage::IDC_ADD);
}

// The style page's list `id` set to the entry `text`, as a person picks it.
void Pick(CStylePage* page, int id, const QString& text) {
  auto* list = Find<QComboBox>(page, id);
  const int index = list->findText(text);
  // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so the
  // signal is sent by hand afterwards. A text not in the list gives index -1, which clears the
  // selection.
  list->setCurrentIndex(index);
  emit list->activated(index);
}

}  // namespace

class PropertiesSheetTest : public QObject {
  Q_OBJECT

 private:
  // Made anew before each test function and released after it, so settings saved by one test do
  // not reach the next.
  std::unique_ptr<TemporarySettings> settings_;

  // Runs `Properties` on `element`, handing the open sheet with its pages to `edit`.
  static void RunSheet(CPavixExtension& element,
                       const std::function<void(CPropertySheet&, CGeneralPage*, CStylePage*)>& edit) {
    // The checks in `edit` run only if a sheet appears. Without this flag a call that opens
    // nothing would pass.
    bool opened = false;
    const WhenModalOpens watch([&](QWidget* modal) {
      auto* sheet = qobject_cast<CPropertySheet*>(modal);
      QVERIFY(sheet);
      opened = true;
      // findChild also finds hidden widgets, so the Style page is handed over although the General
      // page is in front. `edit` has to end with a click that closes the sheet, or Properties does
      // not return.
      edit(*sheet, sheet->findChild<CGeneralPage*>(), sheet->findChild<CStylePage*>());
    });
    element.Properties(nullptr);
    QVERIFY(opened);
  }

 private slots:
  void init() { settings_ = std::make_unique<TemporarySettings>(); }
  void cleanup() { settings_.reset(); }

  void sheetShowsGeneralThenStyleWithHelpAndNoApply() {
    CPavixExtension element;
    RunSheet(element, [](CPropertySheet& sheet, CGeneralPage* general, CStylePage* style) {
      QCOMPARE(sheet.windowTitle(), QString("Spokewise"));
      auto* tabs = sheet.findChild<QTabBar*>();
      QCOMPARE(QStringList({tabs->tabText(0), tabs->tabText(1)}), QStringList({"General", "Style"}));
      // The cast gives both sides the same pointer type, which QCOMPARE requires.
      QCOMPARE(sheet.GetActivePage(), static_cast<CPropertyPage*>(general));
      QVERIFY(general->isVisible() && !style->isVisible());
      auto* buttons = sheet.findChild<QDialogButtonBox*>();
      QVERIFY(buttons->button(QDialogButtonBox::Help));
      QVERIFY(!buttons->button(QDialogButtonBox::Apply));
      Click(&sheet, dialog_controls::IDCANCEL);
    });
  }

  void cancelAfterHeavyEditingLeavesTheRecordUntouched() {
    CPavixExtension element;
    element.m_SiteStructure.Parse(u"<site><page name=\"Home\" url=\"./index.html\"/></site>");
    // Taken after the site structure is parsed, so that only what the sheet does can make a
    // difference.
    const std::vector<uint8_t> before = RecordOf(element);
    const TextMap breakpointsBefore = element.m_BreakpointData;
    RunSheet(element, [](CPropertySheet& sheet, CGeneralPage* general, CStylePage* style) {
      SelectItem(general, "Facebook");
      // An empty `fill` accepts the item as the dialog proposes it.
      AddItem(general, [](CMenuItemDlg&) {});
      SelectItem(general, "Twitter");
      Click(general, CGeneralPage::IDC_DELETE);
      SelectItem(general, "Instagram");
      Click(general, CGeneralPage::IDC_MOVE_UP);
      Click(general, CGeneralPage::IDC_MOVE_RIGHT);
      Click(general, CGeneralPage::IDC_COPY);
      QVERIFY(sheet.SetActivePage(1));
      Type(Find<QLineEdit>(style, style_page::IDC_RADIUS), "400");
      Pick(style, style_page::IDC_FONT_SIZE, "24");
      Pick(style, style_page::IDC_ANIMATION, "fade");
      QVERIFY(sheet.SetActivePage(0));
      Click(&sheet, dialog_controls::IDCANCEL);
    });
    QCOMPARE(RecordOf(element), before);
    QVERIFY(element.m_BreakpointData == breakpointsBefore);
  }

  void okWritesBothPagesBackAndRecordsTheBreakpoint() {
    CPavixExtension element;
    // Makes 768 the breakpoint being edited before the sheet opens; the font size picked below is
    // then stored under that key.
    element.LoadBreakpointData(768, 0);
    RunSheet(element, [](CPropertySheet& sheet, CGeneralPage* general, CStylePage* style) {
      SelectItem(general, "Facebook");
      AddItem(general, [](CMenuItemDlg& dialog) {
        auto* linkTo = Find<QComboBox>(&dialog, CMenuItemDlg::IDC_LINK_TYPE);
        linkTo->setCurrentIndex(0);
        emit linkTo->activated(0);
        Type(Find<QComboBox>(&dialog, CMenuItemDlg::IDC_URL)->lineEdit(), "https://example.com/fb");
      });
      QVERIFY(sheet.SetActivePage(1));
      Type(Find<QLineEdit>(style, style_page::IDC_RADIUS), "300");
      Pick(style, style_page::IDC_FONT_SIZE, "14");
      Click(&sheet, dialog_controls::IDOK);
    });

    // The expected record is built by hand from a default element. OK clears the expanded flag of
    // items without sub-items, so all flags go to 0 first, and then Facebook, at index 1, gets 1
    // because it now has a child.
    CPavixExtension expected;
    for (CMenuItem& item : expected.m_MenuItems) item.m_bExpanded = 0;
    CMenuItem added;
    // Only the address was typed, so text and title keep the name the dialog proposed.
    added.m_strText = added.m_strTitle = u"Item1";
    added.m_strURL = u"https://example.com/fb";
    added.m_bExpanded = 0;
    expected.m_MenuItems[1].m_SubItems.Add(added);
    expected.m_MenuItems[1].m_bExpanded = 1;
    // The order follows the sheet's: load the breakpoint, change the values, then store. Storing
    // before the font size is set would leave the old size under 768.
    expected.LoadBreakpointData(768, 0);
    expected.m_nRadius = 300;
    expected.m_nFontSize = 14;
    expected.StoreBreakpointData();
    QCOMPARE(RecordOf(element), RecordOf(expected));
    // The font size went to the breakpoint being edited; the default layout kept its own.
    QVERIFY(*element.m_BreakpointData.Find(u"768") == u"14");
    QVERIFY(*element.m_BreakpointData.Find(u"-1") == u"10");
  }

  void okWithoutChangesKeepsEverythingButTheLeafFlags() {
    CPavixExtension element;
    // These values differ from what the sheet would show or choose by itself, so losing one on the
    // way through the pages is noticed. The font name in particular has to survive even if the
    // font list has no such entry.
    element.m_nReserved1 = 7;
    element.m_bCloseOnClick = 1;
    element.m_strFontName = u"No Such Face";
    RunSheet(element, [](CPropertySheet& sheet, CGeneralPage*, CStylePage*) {
      QVERIFY(sheet.SetActivePage(1));
      Click(&sheet, dialog_controls::IDOK);
    });
    QCOMPARE(element.m_nReserved1, 7);
    QCOMPARE(element.m_bCloseOnClick, 1);
    QVERIFY(element.m_strFontName == u"No Such Face");
    QCOMPARE(element.m_MenuItems.GetSize(), 5);
    // The one change expected from OK without edits: an item without sub-items is written back as
    // not expanded.
    QCOMPARE(element.m_MenuItems[0].m_bExpanded, 0);
  }
};

QTEST_MAIN(PropertiesSheetTest)
#include "properties_sheet_test.moc"
