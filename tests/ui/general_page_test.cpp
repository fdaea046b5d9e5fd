// The General page driven through its tree and buttons: what Add proposes and where it puts
// the item, Edit, Delete, the moves and when they are offered, collapsing, and Copy and Paste
// over the clipboard, including payloads that cannot be read.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include "platform/Archive.h"
#include "platform/qt/QtText.h"
#include "support/MenuNotation.h"
#include "support/ModalDriver.h"
#include "support/TemporarySettings.h"
#include "ui/controls/DialogControls.h"
#include "ui/dialogs/MenuItemDlg.h"
#include "ui/sheet/GeneralPage.h"
#include "ui/sheet/MenuClipboard.h"

using dialog_controls::Find;
using menu_notation::Describe;
using menu_notation::Parse;
using Page = CGeneralPage;

namespace {

// Five top-level items without children; the string serves both as the menu to open and as the
// expected result.
constexpr char kDefaults[] = "Email,Facebook,Instagram,Twitter,YouTube";

// The items below `item` in menu notation, "-" marking a collapsed node with children.
QString DescribeItems(const QTreeWidgetItem* item) {
  // Works by recursion on the children, so `item` itself is not named. A collapsed Facebook
  // holding F1 and an expanded F2 gives "Facebook-(F1,F2(F2a))"; a leaf gets neither brackets nor
  // a dash, whatever its expanded state.
  QStringList parts;
  for (int i = 0; i < item->childCount(); ++i) {
    const QTreeWidgetItem* child = item->child(i);
    QString part = child->text(0);
    if (child->childCount()) part += (child->isExpanded() ? "(" : "-(") + DescribeItems(child) + ")";
    parts << part;
  }
  return parts.join(',');
}

// Returns the first match in preorder, or null if there is none. The visitor returns false once
// something is found, which ends the walk. The pointer refers into `items` and lasts only as long
// as that array is left unchanged.
const CMenuItem* FindItem(const CMenuItemArray& items, TextView caption) {
  const CMenuItem* found = nullptr;
  VisitPreorder(items, [&](const CMenuItem& item) {
    if (item.m_strText == caption) found = &item;
    return !found;
  });
  return found;
}

// Builds the bytes that Copy is expected to put on the clipboard. Only the top-level items of the
// notation become records, so "A(A1),B" and "A,B" describe the same record list.
std::vector<uint8_t> Payload(const QString& notation) {
  CMenuItemArray items = Parse(notation);
  CMenuBarItemArray records;
  records.SetSize(items.GetSize());
  for (int i = 0; i < items.GetSize(); ++i) CopyItemTexts(records[i], items[i]);
  Archive ar;
  StoreItems(ar, records);
  return ar.TakeBytes();
}

// One record whose sub-items nest `depth` levels, written as compactly as the format allows:
// empty texts of one length byte each.
std::vector<uint8_t> ChainPayload(int depth) {
  // The first two bytes are the record count, one. Each level then adds seven bytes: five zeros
  // and a two-byte count of sub-items, low byte first, which is 1 on each level but the last. A
  // million levels thus take 7,000,002 bytes. The loop keeps the builder itself free of deep
  // recursion.
  std::vector<uint8_t> bytes{1, 0};
  for (int level = 0; level < depth; ++level) {
    bytes.insert(bytes.end(), 5, 0);
    bytes.push_back(level + 1 < depth ? 1 : 0);
    bytes.push_back(0);
  }
  return bytes;
}

}  // namespace

// Each test opens a fresh page with Open, acts through the tree and the buttons, and compares
// either Shown, the live tree, or Read, the items after OK.
class GeneralPageTest : public QObject {
  Q_OBJECT

 private:
  // Declared before page_ so that it is destroyed after it; cleanup resets the two in the same
  // order.
  std::unique_ptr<TemporarySettings> settings_;
  std::unique_ptr<Page> page_;

  // The items must be set before CreateControls, as the controls are built for the menu the page
  // holds at that moment. A second call in one test replaces the page, which invalidates pointers
  // to its widgets.
  Page& Open(const QString& menu) {
    page_ = std::make_unique<Page>();
    page_->m_MenuItems = Parse(menu);
    page_->CreateControls();
    page_->show();
    return *page_;
  }

  QTreeWidget* Tree() const { return Find<QTreeWidget>(page_.get(), Page::IDC_TREE); }
  QPushButton* Button(int id) const { return Find<QPushButton>(page_.get(), id); }
  QTreeWidgetItem* Root() const { return Tree()->topLevelItem(0); }
  QString Shown() const { return DescribeItems(Root()); }

  // An empty caption stands for no selection. Otherwise the first item with exactly this caption
  // is taken at any depth, and "Menu" finds the root, so captions in a test menu should be unique.
  void Select(const QString& caption) {
    if (caption.isEmpty()) {
      Tree()->clearSelection();
      return;
    }
    const auto found = Tree()->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
    QVERIFY(!found.isEmpty());
    Tree()->setCurrentItem(found.front());
  }

  QString Selected() const {
    const auto selected = Tree()->selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text(0);
  }

  // What the page gives back on OK.
  QString Read() const {
    // m_MenuItems receives the tree's state in OnOK, so a test must call it before looking at the
    // items.
    page_->OnOK();
    return Describe(page_->m_MenuItems);
  }

  // Presses `id`, answers the menu item dialog that opens with `answer`, and returns what the
  // dialog showed: its caption and text field.
  QStringList RunItemDialog(int id, const std::function<void(CMenuItemDlg&)>& answer) {
    // The list stays empty if no item dialog opens, which is how a test proves that a button did
    // nothing. The watcher has to be in place before the click, because the dialog runs inside it.
    QStringList shown;
    const WhenModalOpens watch([&](QWidget* modal) {
      auto* dialog = qobject_cast<CMenuItemDlg*>(modal);
      // An unexpected modal is closed so that the click can return; the missing entries in `shown`
      // then fail the caller's comparison. The trailing void() discards the result of close(), as
      // the lambda returns nothing.
      if (!dialog) return modal->close(), void();
      shown << dialog->windowTitle() << Find<QLineEdit>(dialog, CMenuItemDlg::IDC_TEXT)->text();
      answer(*dialog);
    });
    Button(id)->click();
    return shown;
  }

  // Presses Paste and returns the texts of the message boxes it showed.
  QStringList Paste() {
    // An empty result means that the paste raised no message box. Each modal is closed as it
    // opens, so that the click can return.
    QStringList messages;
    const WhenModalOpens watch([&](QWidget* modal) {
      if (auto* box = qobject_cast<QMessageBox*>(modal)) messages << box->text();
      modal->close();
    });
    Button(Page::IDC_PASTE)->click();
    return messages;
  }

  static void Ok(CMenuItemDlg& dialog) { Find<QPushButton>(&dialog, dialog_controls::IDOK)->click(); }
  static void Cancel(CMenuItemDlg& dialog) { Find<QPushButton>(&dialog, dialog_controls::IDCANCEL)->click(); }

 private slots:
  void init() {
    settings_ = std::make_unique<TemporarySettings>();
    // The clipboard outlives a single test, and menu items left on it would enable Paste on the
    // next page.
    QGuiApplication::clipboard()->clear();
  }
  void cleanup() {
    // The page goes first, while the temporary settings still exist.
    page_.reset();
    settings_.reset();
  }

  void opensWithEveryItemBelowMenuAndNothingSelected() {
    Open("Email,Facebook-(F1,F2(F2a)),Twitter");
    QCOMPARE(Tree()->topLevelItemCount(), 1);
    QCOMPARE(Root()->text(0), QString("Menu"));
    QVERIFY(Root()->isExpanded());
    QCOMPARE(Shown(), QString("Email,Facebook-(F1,F2(F2a)),Twitter"));
    QCOMPARE(Selected(), QString());
    // Paste is disabled here because init has emptied the clipboard; the others are disabled
    // because nothing is selected.
    for (int id : {Page::IDC_EDIT, Page::IDC_DELETE, Page::IDC_MOVE_UP, Page::IDC_MOVE_DOWN, Page::IDC_PASTE})
      QVERIFY(!Button(id)->isEnabled());
  }

  void addProposesTheFirstFreeItemNumber_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("proposal");
    QTest::newRow("the defaults") << kDefaults << "Item1";
    // The search for a free number covers all depths and ignores case, so the nested "item1" takes
    // Item1 and the proposal is Item2.
    QTest::newRow("item1 deep down, in small letters") << "Email(Sub(item1))"
                                                       << "Item2";
  }
  void addProposesTheFirstFreeItemNumber() {
    QFETCH(QString, menu);
    QFETCH(QString, proposal);
    Open(menu);
    QCOMPARE(RunItemDialog(Page::IDC_ADD, Cancel), QStringList({"Add Menu Item", proposal}));
    // Cancel must not leave the proposed item behind.
    QCOMPARE(Read(), menu);
  }

  void addPutsTheNewItemLastBelowTheSelection_data() {
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("after");
    QTest::newRow("nothing selected") << ""
                                      << "Email,Facebook,Instagram,Twitter,YouTube,Item1";
    QTest::newRow("Menu selected") << "Menu"
                                   << "Email,Facebook,Instagram,Twitter,YouTube,Item1";
    // Facebook was a leaf. The expected text has no dash, so the parent has to be expanded when it
    // gets its first child.
    QTest::newRow("Facebook selected") << "Facebook"
                                       << "Email,Facebook(Item1),Instagram,Twitter,YouTube";
  }
  void addPutsTheNewItemLastBelowTheSelection() {
    QFETCH(QString, selected);
    QFETCH(QString, after);
    Open(kDefaults);
    Select(selected);
    RunItemDialog(Page::IDC_ADD, Ok);
    QCOMPARE(Shown(), after);
    // The selection stays on the parent and does not jump to the new item.
    QCOMPARE(Selected(), selected);
    QCOMPARE(Read(), after);
    // A new item starts as a page link with no page chosen; its title is its text.
    const CMenuItem* added = FindItem(page_->m_MenuItems, u"Item1");
    QVERIFY(added && added->m_strTitle == u"Item1" && added->m_strURL.empty());
  }

  void editChangesTheSelectedItem_data() {
    QTest::addColumn<bool>("byDoubleClick");
    QTest::newRow("Edit button") << false;
    QTest::newRow("double click") << true;
  }
  void editChangesTheSelectedItem() {
    QFETCH(bool, byDoubleClick);
    Open(kDefaults);
    Select("Twitter");
    // The text is typed over the old one with key events, as a user would do it, and both ways of
    // opening the dialog share this answer.
    auto answer = [](CMenuItemDlg& dialog) {
      QLineEdit* text = Find<QLineEdit>(&dialog, CMenuItemDlg::IDC_TEXT);
      text->selectAll();
      QTest::keyClicks(text, "X");
      Ok(dialog);
    };
    QStringList shown;
    if (byDoubleClick) {
      const WhenModalOpens watch([&](QWidget* modal) {
        shown << modal->windowTitle();
        answer(*qobject_cast<CMenuItemDlg*>(modal));
      });
      // The signal is emitted directly, so the test does not depend on where the row is drawn.
      emit Tree()->itemDoubleClicked(Tree()->currentItem(), 0);
    } else {
      // Only the caption is kept, to match what the double-click branch records.
      shown = RunItemDialog(Page::IDC_EDIT, answer).mid(0, 1);
    }
    QCOMPARE(shown, QStringList{"Edit Menu Item"});
    QCOMPARE(Shown(), QString("Email,Facebook,Instagram,X,YouTube"));
    page_->OnOK();
    // Only the text field was typed in, yet the title has to become "X" as well.
    QVERIFY(page_->m_MenuItems[3].m_strTitle == u"X");
    // A bare file name opens as an external address and stays as it was.
    QVERIFY(page_->m_MenuItems[3].m_strURL == u"Twitter.html");
  }

  void editAndDeleteIgnoreMenuAndNoSelection_data() {
    QTest::addColumn<QString>("selected");
    QTest::newRow("nothing") << "";
    QTest::newRow("Menu") << "Menu";
  }
  void editAndDeleteIgnoreMenuAndNoSelection() {
    QFETCH(QString, selected);
    Open(kDefaults);
    Select(selected);
    // An empty list means that no dialog opened; an opened one would have left its caption and
    // text.
    QCOMPARE(RunItemDialog(Page::IDC_EDIT, Cancel), QStringList());
    Button(Page::IDC_DELETE)->click();
    QCOMPARE(Shown(), QString(kDefaults));
  }

  // No modal watcher is set, because Delete asks nothing. A1, A1a and A2 go together with A.
  void deleteRemovesTheSubtreeAtOnce() {
    Open("A(A1(A1a),A2),B");
    Select("A");
    Button(Page::IDC_DELETE)->click();
    QCOMPARE(Shown(), QString("B"));
    QCOMPARE(Read(), QString("B"));
  }

  void moveButtonsFollowTheSelection_data() {
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("editable");
    QTest::newRow("nothing") << "" << false << false << false;
    QTest::newRow("Menu") << "Menu" << false << false << false;
    // The first child has no sibling above it and the last has none below, so one direction is off
    // for each.
    QTest::newRow("first child") << "A" << false << true << true;
    QTest::newRow("middle child") << "B" << true << true << true;
    QTest::newRow("last child") << "C" << true << false << true;
  }
  void moveButtonsFollowTheSelection() {
    QFETCH(QString, selected);
    QFETCH(bool, up);
    QFETCH(bool, down);
    QFETCH(bool, editable);
    Open("A,B(B1),C");
    // Selecting B1 first makes the next selection a real change. Otherwise the "nothing" row would
    // see only the state in which the page opened.
    Select("B1");
    Select(selected);
    QCOMPARE(Button(Page::IDC_MOVE_UP)->isEnabled(), up);
    QCOMPARE(Button(Page::IDC_MOVE_DOWN)->isEnabled(), down);
    QCOMPARE(Button(Page::IDC_EDIT)->isEnabled(), editable);
    QCOMPARE(Button(Page::IDC_DELETE)->isEnabled(), editable);
  }

  void movesKeepTheSubtreeCollapsedAndSelected_data() {
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("after");
    QTest::newRow("up") << "B" << int(Page::IDC_MOVE_UP) << "B-(B1-(B1a),B2),A,C";
    QTest::newRow("down") << "B" << int(Page::IDC_MOVE_DOWN) << "A,C,B-(B1-(B1a),B2)";
    // Left takes B1 out of B and puts it directly behind its old parent, before C. The moved
    // branch arrives collapsed, while B keeps its expanded state.
    QTest::newRow("left") << "B1" << int(Page::IDC_MOVE_LEFT) << "A,B(B2),B1-(B1a),C";
    // Right makes C the last child of B, the sibling above it. B and B1 were not moved themselves
    // and stay expanded.
    QTest::newRow("right") << "C" << int(Page::IDC_MOVE_RIGHT) << "A,B(B1(B1a),B2,C)";
  }
  void movesKeepTheSubtreeCollapsedAndSelected() {
    QFETCH(QString, selected);
    QFETCH(int, button);
    QFETCH(QString, after);
    Open("A,B(B1(B1a),B2),C");
    Select(selected);
    Button(button)->click();
    QCOMPARE(Shown(), after);
    QCOMPARE(Selected(), selected);
    // The collapsed state after the move must also reach the items written back, not just the
    // tree.
    QCOMPARE(Read(), after);
  }

  void menuCannotBeCollapsed() {
    Open("A(A1),B");
    Select("Menu");
    // The root is tried by keyboard and by a direct call, since the tree can be collapsed either
    // way. An ordinary node such as A must still collapse.
    QTest::keyClick(Tree(), Qt::Key_Left);
    Root()->setExpanded(false);
    QVERIFY(Root()->isExpanded());
    Tree()->findItems("A", Qt::MatchExactly | Qt::MatchRecursive).front()->setExpanded(false);
    QCOMPARE(Read(), QString("A-(A1),B"));
  }

  void expandedFlagsAreWrittenBackOnOk() {
    Open("A-(A1),B(B1)");
    Tree()->findItems("A", Qt::MatchExactly | Qt::MatchRecursive).front()->setExpanded(true);
    page_->OnOK();
    QCOMPARE(page_->m_MenuItems[0].m_bExpanded, 1);
    // A1 has no children, so its flag comes back as 0; B was not touched and keeps its 1.
    QCOMPARE(page_->m_MenuItems[0].m_SubItems[0].m_bExpanded, 0);
    QCOMPARE(page_->m_MenuItems[1].m_bExpanded, 1);
  }

  void copyThenPasteKeepsTheTopLevelItemsOnly() {
    Open("A(A1(A1a)),B");
    // The selection has no influence on Copy: with A1a selected, A and B are still what is copied.
    Select("A1a");
    Button(Page::IDC_COPY)->click();
    QVERIFY(Button(Page::IDC_PASTE)->isEnabled());
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat("PVX_MENU_DATA"));
    QCOMPARE(Paste(), QStringList());
    // Paste replaces the whole menu instead of adding to it; otherwise A and B would appear twice.
    QCOMPARE(Shown(), QString("A,B"));
    QCOMPARE(Selected(), QString());
    page_->OnOK();
    // The address travels with the record, while the sub-items do not.
    QVERIFY(page_->m_MenuItems[0].m_strURL == u"A.html" && page_->m_MenuItems[0].m_SubItems.IsEmpty());
  }

  // Compares byte by byte, so a change in the record format or in what Copy includes shows up
  // here. A1 is missing from the expected payload.
  void clipboardPayloadIsTheRecordList() {
    Open("A(A1),B");
    Button(Page::IDC_COPY)->click();
    const QByteArray copied = QGuiApplication::clipboard()->mimeData()->data("PVX_MENU_DATA");
    const std::vector<uint8_t> expected = Payload("A,B");
    QCOMPARE(copied, QByteArray(reinterpret_cast<const char*>(expected.data()), qsizetype(expected.size())));
  }

  void pasteOfNothingReadableChangesNothing_data() {
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("message");
    // The length is passed because the bytes contain zeros, at which a plain C string would end. A
    // count of zero is a valid, empty list, so nothing changes and no message appears.
    QTest::newRow("no records") << QByteArray("\x00\x00", 2) << false;
    QTest::newRow("an empty payload") << QByteArray() << true;
    // The count claims far more records than the payload can hold, so reading must fail at the end
    // of the data instead of relying on the number.
    QTest::newRow("a count of 65535 with nothing after it") << QByteArray("\xFF\xFF\xFF\xFF\x00\x00", 6) << true;
    QTest::newRow("a count of four billion") << QByteArray("\xFF\xFF\xFF\xFF\xFF\xFF", 6) << true;
    // The length byte 0x50 is 80, but only two bytes follow it.
    QTest::newRow("a text longer than the payload") << QByteArray("\x01\x00\xFF\xFE\xFF\x50\x41\x00", 8) << true;
  }
  void pasteOfNothingReadableChangesNothing() {
    QFETCH(QByteArray, payload);
    QFETCH(bool, message);
    // The clipboard is filled before the page opens so that Paste is enabled. A click on a
    // disabled button would do nothing, and the row without a message would pass untested.
    SetClipboardData(g_cfMenuData, std::vector<uint8_t>(payload.begin(), payload.end()));
    Open("A(A1),B");
    const QStringList messages = Paste();
    QCOMPARE(messages.size(), message ? 1 : 0);
    if (message) QVERIFY(messages.front().startsWith("The menu items on the clipboard cannot be read"));
    QCOMPARE(Read(), QString("A(A1),B"));
  }

  void pasteOfEveryTruncationChangesNothing() {
    const std::vector<uint8_t> whole = Payload("One,Two,Three");
    SetClipboardData(g_cfMenuData, whole);
    Open("A(A1),B");
    // Runs from the empty payload to one byte short of the whole. Even when the first records are
    // complete, a cut in the last one must leave the old menu untouched, so the items have to be
    // read in full before any replace the tree.
    for (size_t length = 0; length < whole.size(); ++length) {
      SetClipboardData(g_cfMenuData, std::vector<uint8_t>(whole.begin(), whole.begin() + length));
      QCOMPARE(Paste().size(), 1);
      QCOMPARE(Shown(), QString("A(A1),B"));
    }
    // The complete payload goes through the same page, which shows that the failures above came
    // from the missing bytes.
    SetClipboardData(g_cfMenuData, whole);
    QCOMPARE(Paste(), QStringList());
    QCOMPARE(Read(), QString("One,Two,Three"));
  }

  void pasteOfAMillionLevelsTakesTheTopRecord() {
    // Reading has to get past all the nested levels, though just the top record is kept. A reader
    // that used one stack frame per level would risk running out of stack here.
    std::vector<uint8_t> deep = ChainPayload(1000000);
    SetClipboardData(g_cfMenuData, deep);
    Open("A(A1),B");
    QCOMPARE(Paste(), QStringList());
    QCOMPARE(Shown(), QString(""));
    // The record's text is empty, so Shown gives "" for one item as well as for none; the child
    // count tells the two apart.
    QCOMPARE(Root()->childCount(), 1);
    // Dropping the last byte cuts the sub-item count of the deepest level, so the error comes only
    // after nearly a million levels. It must still be reported and leave the menu alone.
    deep.pop_back();
    SetClipboardData(g_cfMenuData, deep);
    Open("A(A1),B");
    QCOMPARE(Paste().size(), 1);
    QCOMPARE(Read(), QString("A(A1),B"));
  }

  void pasteIsOfferedWhenTheClipboardHoldsMenuItems() {
    SetClipboardData(g_cfMenuData, Payload("A"));
    Open("B");
    QVERIFY(Button(Page::IDC_PASTE)->isEnabled());
    // The text replaces the menu data on the clipboard, but the button stays enabled, so Paste
    // itself has to check what is there.
    QGuiApplication::clipboard()->setText("plain text");
    QVERIFY(Button(Page::IDC_PASTE)->isEnabled());
    // Clicking Paste then finds no menu items and changes nothing.
    QCOMPARE(Paste(), QStringList());
    QCOMPARE(Read(), QString("B"));
  }

  void deepTreesOpenAndComeBackWithTheirFlags() {
    // The chain is built with a loop, each step sizing the sub-array before taking the address of
    // its one element. That gives 99,999 items named "level" and a last one without text or
    // children.
    CMenuItemArray chain;
    chain.SetSize(1);
    CMenuItem* item = &chain[0];
    constexpr int kDepth = 100000;
    for (int level = 1; level < kDepth; ++level) {
      item->m_strText = u"level";
      item->m_SubItems.SetSize(1);
      item = &item->m_SubItems[0];
    }
    page_ = std::make_unique<Page>();
    // Moving hands the chain over without a copy of its 100,000 nested arrays.
    page_->m_MenuItems = std::move(chain);
    page_->CreateControls();
    page_->show();
    // Lets the events pending after show() run, so that the deep tree is also handled by the event
    // loop before OK.
    QCoreApplication::processEvents();
    page_->OnOK();
    QCOMPARE(CountItems(page_->m_MenuItems), kDepth);
    // Branches too deep to show expanded keep their flags.
    int expanded = 0;
    // The comma expression adds the flag and then returns true, which keeps the walk going to the
    // end.
    VisitPreorder(page_->m_MenuItems, [&](const CMenuItem& each) { return expanded += each.m_bExpanded, true; });
    // Nothing here sets a flag, so the sum relies on new items starting out expanded. The leaf
    // comes back as 0, which leaves 99,999.
    QCOMPARE(expanded, kDepth - 1);
  }
};

QTEST_MAIN(GeneralPageTest)
#include "general_page_test.moc"
