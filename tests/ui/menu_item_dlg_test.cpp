// The menu item dialog as a person meets it: which link kind a stored URL opens as and which
// fields that shows, what choosing another kind, target or bookmark does to the URL, the page
// picker and the file dialog, OK and Cancel, and what reaches the URL history.
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include "platform/qt/QtText.h"
#include "site/SiteStructure.h"
#include "support/ModalDriver.h"
#include "support/TemporarySettings.h"
#include "ui/controls/DialogControls.h"
#include "ui/dialogs/MenuItemDlg.h"
#include "ui/dialogs/SelectPageDlg.h"

using dialog_controls::Find;
using Dlg = CMenuItemDlg;

namespace {

// Opens a real CMenuItemDlg on this small site, works it through child controls found by id, and
// reads the outcome from the dialog's members and from the stored history. Before each test or
// data row, init supplies fresh settings and a freshly parsed site. Open fills the members and
// shows the dialog, the test then changes lists or presses buttons, and PressOk closes it, after
// which the members hold the result. A modal window that a button opens is answered by a callback
// registered before the click.
const char16_t kSite[] =
    uR"(<site>
  <page name="Home" url="./index.html" current_page="true">
    <bookmark name="top"/>
    <bookmark name="Contact"/>
  </page>
  <folder name="More">
    <page name="About" url="./about.html"><bookmark name="team"/></page>
  </folder>
  <page name="A" url="./a.html"><bookmark name="y"/><bookmark name="x"/></page>
</site>)";

// The page field shows this prompt for an empty URL, a bare bookmark or a relative link that
// matches no page. The tested URLs with a scheme leave the field empty instead.
const QString kNoPage = QStringLiteral("Click 'Select' to choose a page");

QComboBox* List(const Dlg& dialog, int id) { return Find<QComboBox>(&dialog, id); }
QLineEdit* Field(const Dlg& dialog, int id) { return Find<QLineEdit>(&dialog, id); }
QPushButton* Button(const Dlg& dialog, int id) { return Find<QPushButton>(&dialog, id); }

// The shared controls the dialog shows, by name.
QStringList SharedShown(const Dlg& dialog) {
  // The result follows the order of this array, not the layout, so an expected list has to be
  // written in the same order, such as page before select.
  const std::pair<int, const char*> shared[] = {{Dlg::IDC_URL, "url"},        {Dlg::IDC_PAGE_NAME, "page"},
                                                {Dlg::IDC_FILE_NAME, "file"}, {Dlg::IDC_SMART_LINK, "smart"},
                                                {Dlg::IDC_SELECT, "select"},  {Dlg::IDC_BROWSE, "browse"}};
  QStringList shown;
  for (auto [id, name] : shared)
    if (GetDlgItem(&dialog, id)->isVisible()) shown << name;
  return shown;
}

// The URL list holds the current URL even while it is hidden, as it is for page, file and smart
// links, so this works for every link kind.
QString UrlShown(const Dlg& dialog) { return List(dialog, Dlg::IDC_URL)->currentText(); }

// Qt sends activated only when a person picks an entry, not on setCurrentIndex, so it is emitted
// by hand for the handlers that listen to it. It is sent even if the index stays the same, as when
// someone picks the current entry again.
void Choose(QComboBox* list, int index) {
  list->setCurrentIndex(index);
  emit list->activated(index);
}

// findText compares whole texts and gives -1 when nothing matches, which would clear the
// selection, so the text must be spelt exactly as in the list, blanks included.
void ChooseText(QComboBox* list, const QString& text) { Choose(list, list->findText(text)); }

}  // namespace

class MenuItemDlgTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TemporarySettings> settings_;
  // The dialog keeps a pointer to this object. A test that needs another site parses it before
  // calling Open.
  CSiteStructure site_;
  // Declared last and therefore destroyed first, before the site it points to.
  std::unique_ptr<Dlg> dialog_;

  // The dialog opened on an item with these texts, as the General page opens it.
  Dlg& Open(const QString& url, const QString& target = QString(), bool newItem = false) {
    // This destroys the dialog of an earlier Open, so a reference returned by that call must not
    // be used any more.
    dialog_ = std::make_unique<Dlg>();
    // The members must be set before show, because that is when the dialog carries them into its
    // controls.
    dialog_->m_bNewItem = newItem;
    dialog_->m_pSiteStructure = &site_;
    dialog_->m_strText = u"Item";
    dialog_->m_strURL = FromQString(url);
    dialog_->m_strTarget = FromQString(target);
    dialog_->m_strIcon = u"bell";
    // Unlike exec, show returns at once, so the test itself can work the open dialog.
    dialog_->show();
    return *dialog_;
  }

  void PressOk() {
    QPushButton* ok = Button(*dialog_, dialog_controls::IDOK);
    // A click on a disabled button does nothing, so that case is reported here. A failed check
    // leaves only this helper: the failure is recorded, but the calling test runs on.
    QVERIFY(ok->isEnabled());
    ok->click();
    QCOMPARE(dialog_->result(), int(QDialog::Accepted));
  }

  QStringList StoredHistory() const {
    auto section = settings_->Section(QStringLiteral("URL_History"));
    QStringList values;
    // Entries are numbered from 0 without gaps and reading stops at the first missing number, so a
    // value stored after a gap would not be seen.
    for (int i = 0; section->contains(QStringLiteral("URL_History%1").arg(i)); ++i)
      values << section->value(QStringLiteral("URL_History%1").arg(i)).toString();
    return values;
  }

 private slots:
  void init() {
    settings_ = std::make_unique<TemporarySettings>();
    site_.Parse(kSite);
  }
  void cleanup() {
    // The dialog goes first so that it is never alive without its settings.
    dialog_.reset();
    settings_.reset();
  }

  void opensTheLinkKindTheStoredUrlNames_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("linkTo");
    QTest::addColumn<QString>("urlLabel");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("pageName");
    QTest::addColumn<QString>("bookmark");
    QTest::addColumn<QString>("fileName");
    // A web address and an e-mail address share the url field, so only the label tells them apart.
    // The names stand in the order SharedShown returns them.
    const QStringList web{"url"}, page{"page", "select"}, file{"file", "browse"}, smart{"smart"};
    QTest::newRow("no URL: a page still to choose") << ""
                                                    << "Page in this project"
                                                    << "&Page:" << page << kNoPage << ""
                                                    << "";
    // The site lists the page as ./about.html inside the folder More, yet this path is recognised
    // too. The field shows about in lower case, while a page taken from the picker shows as About.
    QTest::newRow("a page of the site") << "./more/about.html"
                                        << "Page in this project"
                                        << "&Page:" << page << "about"
                                        << ""
                                        << "";
    // The bookmark is found without regard to case, and the list shows the site's spelling: #TEAM
    // selects team.
    QTest::newRow("its bookmark") << "./about.html#TEAM"
                                  << "Page in this project"
                                  << "&Page:" << page << "about"
                                  << "team"
                                  << "";
    // The page itself is found, so its name is filled in, but the missing bookmark makes the link
    // as a whole open as a web address.
    QTest::newRow("a bookmark the page lacks") << "./about.html#crew"
                                               << "External web address"
                                               << "&URL:" << web << "about"
                                               << ""
                                               << "";
    // A bare bookmark is looked up on the current page, here Home, which has top. The link counts
    // as a page link although the page field keeps its prompt.
    QTest::newRow("a bookmark of the current page") << "#top"
                                                    << "Page in this project"
                                                    << "&Page:" << page << kNoPage << "top"
                                                    << "";
    QTest::newRow("an unknown page") << "./gone.html"
                                     << "External web address"
                                     << "&URL:" << web << kNoPage << ""
                                     << "";
    // Without the leading ./ the name is not matched to the site, even though ./about.html would
    // be.
    QTest::newRow("a bare name") << "about.html"
                                 << "External web address"
                                 << "&URL:" << web << kNoPage << ""
                                 << "";
    QTest::newRow("web address") << "https://example.com/"
                                 << "External web address"
                                 << "&URL:" << web << ""
                                 << ""
                                 << "";
    QTest::newRow("unknown scheme") << "ftp://example.com/"
                                    << "External web address"
                                    << "&URL:" << web << ""
                                    << ""
                                    << "";
    QTest::newRow("e-mail") << "mailto:me@example.com"
                            << "Email address"
                            << "T&o:" << web << ""
                            << ""
                            << "";
    QTest::newRow("file") << "file:///home/me/a.pdf"
                          << "File"
                          << "Filename:" << file << ""
                          << ""
                          << "/home/me/a.pdf";
    QTest::newRow("FILE in capitals: no path taken") << "FILE:///home/me/a.pdf"
                                                     << "File"
                                                     << "Filename:" << file << ""
                                                     << ""
                                                     << "";
    // Link To has no entry for smart links, so nothing is selected there and its text is empty.
    QTest::newRow("smartlink: no Link To entry") << "smartlink://next"
                                                 << ""
                                                 << "Type:" << smart << ""
                                                 << ""
                                                 << "";
  }
  void opensTheLinkKindTheStoredUrlNames() {
    QFETCH(QString, url);
    QFETCH(QString, linkTo);
    QFETCH(QString, urlLabel);
    QFETCH(QStringList, shown);
    QFETCH(QString, pageName);
    QFETCH(QString, bookmark);
    QFETCH(QString, fileName);
    Dlg& dialog = Open(url);
    QCOMPARE(List(dialog, Dlg::IDC_LINK_TYPE)->currentText(), linkTo);
    QCOMPARE(Find<QLabel>(&dialog, Dlg::IDC_URL_LABEL)->text(), urlLabel);
    QCOMPARE(SharedShown(dialog), shown);
    QCOMPARE(Field(dialog, Dlg::IDC_PAGE_NAME)->text(), pageName);
    QCOMPARE(List(dialog, Dlg::IDC_BOOKMARK)->currentText(), bookmark);
    QCOMPARE(Field(dialog, Dlg::IDC_FILE_NAME)->text(), fileName);
    // Opening must leave the URL as it was stored, whatever kind it is shown as.
    QCOMPARE(UrlShown(dialog), url);
    // The bookmark list is usable for page links only, though it can hold entries for the other
    // kinds as well.
    QCOMPARE(List(dialog, Dlg::IDC_BOOKMARK)->isEnabled(), linkTo == "Page in this project");
  }

  void listsTheBookmarksOfThePageSorted() {
    // The site gives this page y before x, so the expected order proves the sorting. The empty
    // first entry stands for a link without a bookmark.
    Dlg& dialog = Open("./a.html");
    QComboBox* bookmarks = List(dialog, Dlg::IDC_BOOKMARK);
    QCOMPARE(bookmarks->count(), 3);
    QCOMPARE(QStringList({bookmarks->itemText(0), bookmarks->itemText(1), bookmarks->itemText(2)}),
             QStringList({"", "x", "y"}));
    // A web address names no page of the site, so the list falls back to the current page, Home,
    // whose bookmarks are declared as top, then Contact.
    Open("https://example.com/");
    // The second Open destroyed the first dialog, so the list is fetched again through dialog_ and
    // not through the old reference.
    bookmarks = List(*dialog_, Dlg::IDC_BOOKMARK);
    QCOMPARE(QStringList({bookmarks->itemText(0), bookmarks->itemText(1), bookmarks->itemText(2)}),
             QStringList({"", "Contact", "top"}));
  }

  void smartlinkShowsItsChoiceAndOkKeepsTheUrl_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("choice");
    QTest::newRow("next") << "smartlink://next"
                          << "Next Page";
    // The blank at the end belongs to the entry's text, so the expected value needs it too.
    QTest::newRow("previous, written with a blank") << "smartlink://previous"
                                                    << "Previous Page ";
    QTest::newRow("an unknown one keeps the first") << "smartlink://sideways"
                                                    << "Parent Page";
    QTest::newRow("case matters") << "smartlink://NEXT"
                                  << "Parent Page";
  }
  void smartlinkShowsItsChoiceAndOkKeepsTheUrl() {
    QFETCH(QString, url);
    QFETCH(QString, choice);
    Dlg& dialog = Open(url);
    QCOMPARE(List(dialog, Dlg::IDC_SMART_LINK)->currentText(), choice);
    QCOMPARE(List(dialog, Dlg::IDC_LINK_TYPE)->currentIndex(), -1);
    PressOk();
    QCOMPARE(ToQString(dialog.m_strURL), url);
  }

  void choosingASmartlinkChoiceGivesItsUrl() {
    Dlg& dialog = Open("smartlink://next");
    // Here an entry is actually chosen, and that is what replaces the URL.
    ChooseText(List(dialog, Dlg::IDC_SMART_LINK), "Print the current page");
    PressOk();
    QCOMPARE(ToQString(dialog.m_strURL), QString("smartlink://print"));
  }

  void choosingALinkKindRebuildsTheUrl_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("urlAfter");
    QTest::addColumn<QString>("targetAfter");
    // The e-mail address is not carried over: only the bare prefix of the new kind remains. The
    // target is kept.
    QTest::newRow("mail to web") << "mailto:me@example.com"
                                 << "_blank"
                                 << "External web address"
                                 << "http://"
                                 << "_blank";
    // A page link is the exception among these rows: its URL survives the change of kind.
    QTest::newRow("page link to web keeps it") << "./a.html"
                                               << ""
                                               << "External web address"
                                               << "./a.html"
                                               << "";
    // Changing to an e-mail or file link drops the target, while changing to a web or page link
    // leaves it alone.
    QTest::newRow("web to mail clears the target") << "https://example.com/"
                                                   << "_blank"
                                                   << "Email address"
                                                   << "mailto:"
                                                   << "";
    QTest::newRow("web to file clears the target") << "https://example.com/"
                                                   << "main"
                                                   << "File"
                                                   << "file://"
                                                   << "";
    QTest::newRow("web to page empties the URL") << "https://example.com/"
                                                 << "_blank"
                                                 << "Page in this project"
                                                 << ""
                                                 << "_blank";
  }
  void choosingALinkKindRebuildsTheUrl() {
    QFETCH(QString, url);
    QFETCH(QString, target);
    QFETCH(QString, kind);
    QFETCH(QString, urlAfter);
    QFETCH(QString, targetAfter);
    Dlg& dialog = Open(url, target);
    ChooseText(List(dialog, Dlg::IDC_LINK_TYPE), kind);
    QCOMPARE(UrlShown(dialog), urlAfter);
    QCOMPARE(List(dialog, Dlg::IDC_TARGET_VALUE)->currentText(), targetAfter);
    // No bookmark may stay selected. A filled list goes back to its empty first entry, index 0,
    // and a list without entries can only report -1.
    QCOMPARE(List(dialog, Dlg::IDC_BOOKMARK)->currentIndex(), List(dialog, Dlg::IDC_BOOKMARK)->count() ? 0 : -1);
    if (kind == "Page in this project") QCOMPARE(Field(dialog, Dlg::IDC_PAGE_NAME)->text(), kNoPage);
  }

  void emailLinkDisablesTheTarget() {
    Dlg& dialog = Open("mailto:me@example.com");
    QVERIFY(!List(dialog, Dlg::IDC_TARGET_TYPE)->isEnabled());
    QVERIFY(!List(dialog, Dlg::IDC_TARGET_VALUE)->isEnabled());
    // Leaving the e-mail kind has to switch the target lists back on, or the new link could not be
    // given one.
    ChooseText(List(dialog, Dlg::IDC_LINK_TYPE), "External web address");
    QVERIFY(List(dialog, Dlg::IDC_TARGET_TYPE)->isEnabled());
  }

  void storedTargetOpensAsItsKind_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("valueEnabled");
    // An empty target opens as the same-window kind but is stored as empty again. Only choosing
    // that kind by hand writes _self.
    QTest::newRow("none") << "" << 0 << "" << false;
    // The stored text is matched to an entry without regard to case and takes over its spelling,
    // so OK turns _SELF into _self.
    QTest::newRow("_SELF in capitals") << "_SELF" << 0 << "_self" << false;
    QTest::newRow("_blank") << "_blank" << 1 << "_blank" << false;
    // Although _top is a ready-made entry it belongs to kind 2, whose value stays editable, unlike
    // _self and _blank.
    QTest::newRow("_Top, an entry") << "_Top" << 2 << "_top" << true;
    QTest::newRow("a frame name") << "main" << 2 << "main" << true;
  }
  void storedTargetOpensAsItsKind() {
    QFETCH(QString, target);
    QFETCH(int, kind);
    QFETCH(QString, value);
    QFETCH(bool, valueEnabled);
    Dlg& dialog = Open("https://example.com/", target);
    QCOMPARE(List(dialog, Dlg::IDC_TARGET_TYPE)->currentIndex(), kind);
    QCOMPARE(List(dialog, Dlg::IDC_TARGET_VALUE)->currentText(), value);
    QCOMPARE(List(dialog, Dlg::IDC_TARGET_VALUE)->isEnabled(), valueEnabled);
    PressOk();
    QCOMPARE(ToQString(dialog.m_strTarget), value);
  }

  void choosingATargetKindSetsTheTarget_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("valueEnabled");
    QTest::newRow("same window") << 0 << "_self" << false;
    QTest::newRow("new window") << 1 << "_blank" << false;
    // The target starts as main, which is itself of this kind, yet choosing the kind still empties
    // the field for a new name.
    QTest::newRow("another window or frame") << 2 << "" << true;
  }
  void choosingATargetKindSetsTheTarget() {
    QFETCH(int, kind);
    QFETCH(QString, target);
    QFETCH(bool, valueEnabled);
    Dlg& dialog = Open("https://example.com/", "main");
    Choose(List(dialog, Dlg::IDC_TARGET_TYPE), kind);
    QCOMPARE(List(dialog, Dlg::IDC_TARGET_VALUE)->currentText(), target);
    QCOMPARE(List(dialog, Dlg::IDC_TARGET_VALUE)->isEnabled(), valueEnabled);
    PressOk();
    QCOMPARE(ToQString(dialog.m_strTarget), target);
  }

  void typedFrameNameIsTheTarget() {
    Dlg& dialog = Open("https://example.com/");
    // Has to come before the typing: with no target the value list is disabled, and a disabled
    // field takes no keys.
    Choose(List(dialog, Dlg::IDC_TARGET_TYPE), 2);
    QComboBox* value = List(dialog, Dlg::IDC_TARGET_VALUE);
    value->setFocus();
    QTest::keyClicks(value->lineEdit(), "content");
    PressOk();
    QCOMPARE(ToQString(dialog.m_strTarget), QString("content"));
  }

  void bookmarksRewriteThePageUrl() {
    Dlg& dialog = Open("./a.html");
    QComboBox* bookmarks = List(dialog, Dlg::IDC_BOOKMARK);
    // Each step starts from the URL the previous one left. Going from x to y replaces the bookmark
    // instead of adding a second one, and the repeated empty entry shows that nothing more is cut
    // once the bookmark is gone.
    const std::pair<QString, QString> steps[] = {
        {"x", "./a.html#x"}, {"y", "./a.html#y"}, {"", "./a.html"}, {"", "./a.html"}};
    for (const auto& [entry, url] : steps) {
      ChooseText(bookmarks, entry);
      QCOMPARE(UrlShown(dialog), url);
    }
  }

  void selectPageTakesTheChosenPage() {
    Dlg& dialog = Open("https://example.com/");
    ChooseText(List(dialog, Dlg::IDC_LINK_TYPE), "Page in this project");
    // Choosing the page kind moves the focus to the Select button, the next step for the user.
    QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(Button(dialog, Dlg::IDC_SELECT)));
    QString preselected;
    // The click on Select does not return until the picker closes, so the callback must be in
    // place beforehand and must press OK in the picker itself.
    const WhenModalOpens watch([&](QWidget* modal) {
      auto* picker = qobject_cast<CSelectPageDlg*>(modal);
      QVERIFY(picker);
      auto* tree = Find<QTreeWidget>(picker, CSelectPageDlg::IDC_TREE);
      // About lies in the folder More, and without MatchRecursive the search would cover top-level
      // items only.
      const auto found = tree->findItems("About", Qt::MatchExactly | Qt::MatchRecursive);
      QVERIFY(!found.isEmpty());
      tree->setCurrentItem(found.front());
      Find<QPushButton>(picker, dialog_controls::IDOK)->click();
    });
    Button(dialog, Dlg::IDC_SELECT)->click();
    QCOMPARE(Field(dialog, Dlg::IDC_PAGE_NAME)->text(), QString("About"));
    QCOMPARE(UrlShown(dialog), QString("./about.html"));
    // The empty entry and team make two. The three entries of the current page would mean the list
    // had not followed the chosen page.
    QCOMPARE(List(dialog, Dlg::IDC_BOOKMARK)->count(), 2);
    // The empty entry on a link without a bookmark keeps the page.
    ChooseText(List(dialog, Dlg::IDC_BOOKMARK), "");
    QCOMPARE(UrlShown(dialog), QString("./about.html"));
    ChooseText(List(dialog, Dlg::IDC_BOOKMARK), "team");
    PressOk();
    QCOMPARE(ToQString(dialog.m_strURL), QString("./about.html#team"));
  }

  void browsedFileBecomesAFileUrl() {
    QTemporaryDir folder;
    const QString path = folder.filePath("report.pdf");
    // Creates an empty file, so the path also suits a file dialog that takes existing files only.
    QFile(path).open(QIODevice::WriteOnly);
    Dlg& dialog = Open("https://example.com/");
    ChooseText(List(dialog, Dlg::IDC_LINK_TYPE), "File");
    const WhenModalOpens watch([&](QWidget* modal) {
      auto* files = qobject_cast<QFileDialog*>(modal);
      QVERIFY(files);
      // Typed into the name field: selectFile leaves the field alone once it has the focus.
      auto* name = files->findChild<QLineEdit*>("fileNameEdit");
      QVERIFY(name);
      name->setText(path);
      // accept is protected in QFileDialog, so it is called by name through the meta-object
      // system.
      QMetaObject::invokeMethod(files, "accept");
    });
    Button(dialog, Dlg::IDC_BROWSE)->click();
    QCOMPARE(Field(dialog, Dlg::IDC_FILE_NAME)->text(), path);
    PressOk();
    QCOMPARE(ToQString(dialog.m_strURL), "file://" + path);
    // The history was offered the URL field as it stood before the file name was applied.
    QCOMPARE(StoredHistory(), QStringList{"file://|"});
  }

  void fileUrlInCapitalsStoresTheFieldAfterTheMarker() {
    Dlg& dialog = Open("FILE:///home/me/a.pdf");
    PressOk();
    QCOMPARE(ToQString(dialog.m_strURL), QString("file://"));
  }

  void okNeedsAText() {
    Dlg& dialog = Open("https://example.com/");
    QLineEdit* text = Field(dialog, Dlg::IDC_TEXT);
    QPushButton* ok = Button(dialog, dialog_controls::IDOK);
    QVERIFY(ok->isEnabled());
    text->setFocus();
    text->selectAll();
    // With the whole text selected one Backspace empties the field, and OK must react at once, not
    // only when it is pressed.
    QTest::keyClick(text, Qt::Key_Backspace);
    QVERIFY(!ok->isEnabled());
    QTest::keyClicks(text, "N");
    QVERIFY(ok->isEnabled());
    PressOk();
    QCOMPARE(ToQString(dialog.m_strText), QString("N"));
  }

  void captionTellsAddFromEdit() {
    QCOMPARE(Open("", "", true).windowTitle(), QString("Add Menu Item"));
    QCOMPARE(Open("", "", false).windowTitle(), QString("Edit Menu Item"));
  }

  void iconNamePassesThroughTheHiddenIconRow() {
    Dlg& dialog = Open("https://example.com/");
    QComboBox* icons = List(dialog, Dlg::IDC_ICON);
    QVERIFY(!icons->isVisible());
    QVERIFY(!icons->isEnabled());
    QCOMPARE(icons->currentText(), QString("bell"));
    PressOk();
    // The row is hidden and disabled, yet the name set by Open must still be there after OK, or
    // editing an item would lose its icon.
    QVERIFY(dialog.m_strIcon == u"bell");
  }

  void okOffersTheUrlToTheHistory_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QStringList>("stored");
    // A stored value is the URL followed by a bar, as StoredHistory reads it.
    QTest::newRow("an e-mail address") << "mailto:me@example.com" << QStringList{"mailto:me@example.com|"};
    QTest::newRow("a page link is never stored") << "./a.html" << QStringList();
    QTest::newRow("the bare prefix is never stored") << "http://" << QStringList();
  }
  void okOffersTheUrlToTheHistory() {
    QFETCH(QString, url);
    QFETCH(QStringList, stored);
    Open(url);
    PressOk();
    QCOMPARE(StoredHistory(), stored);
  }

  void cancelStoresNothing() {
    Dlg& dialog = Open("mailto:me@example.com");
    Button(dialog, dialog_controls::IDCANCEL)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // OK would have stored this very address, as the table above shows, so the empty history is
    // due to Cancel.
    QCOMPARE(StoredHistory(), QStringList());
  }

  void historyIsOfferedInTheUrlList() {
    // Must be written before Open, since the list is checked as soon as the dialog is shown. The
    // closing bar belongs to the stored form and does not appear in the list.
    settings_->Section("URL_History")->setValue("URL_History0", "https://old.example/|");
    Dlg& dialog = Open("https://example.com/");
    QComboBox* urls = List(dialog, Dlg::IDC_URL);
    // The dialog's own URL stands in the edit field but is not an entry of the list.
    QCOMPARE(urls->count(), 1);
    QCOMPARE(urls->itemText(0), QString("https://old.example/"));
    QCOMPARE(urls->currentText(), QString("https://example.com/"));
  }

  void withoutPagesNothingIsRecognisedAsAPage() {
    // Replaces the site that init parsed. With that one, ./about.html#team would open as a page
    // link.
    site_.Parse(u"");
    Dlg& dialog = Open("./about.html#team");
    QCOMPARE(List(dialog, Dlg::IDC_LINK_TYPE)->currentText(), QString("External web address"));
    // Without a current page the list lacks even its empty entry.
    QCOMPARE(List(dialog, Dlg::IDC_BOOKMARK)->count(), 0);
  }
};

QTEST_MAIN(MenuItemDlgTest)
#include "menu_item_dlg_test.moc"
