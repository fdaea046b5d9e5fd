// The page picker: what the tree shows, which node it opens at, what OK and a double click do,
// what it remembers, and how it resizes.
#include <QPushButton>
#include <QSizeGrip>
#include <QTreeWidget>
#include <QtTest>

#include "platform/qt/QtText.h"
#include "site/SiteStructure.h"
#include "support/SiteNodeNamed.h"
#include "support/TemporarySettings.h"
#include "ui/controls/DialogControls.h"
#include "ui/dialogs/SelectPageDlg.h"

using dialog_controls::Find;

namespace {

// Each oddity serves a test: two pages named Home, elements spelled Folder and Page, a bookmark
// that must not be listed, a page and a folder below a shop element that must stay hidden, and a
// folder without children.
const char16_t kSite[] =
    uR"(<?xml version="1.0"?>
<site>
  <folder name="Docs">
    <page name="Intro" url="intro.html"/>
    <page name="Home" url="docs-home.html"/>
    <Folder name="Guides"><page name="Setup" url="setup.html"/></Folder>
  </folder>
  <page name="Home" url="index.html"><bookmark name="top"/></page>
  <Page name="About" url="about.html"/>
  <shop name="Shop"><page name="Hidden"/><folder name="Stock"/></shop>
  <folder name="Empty"></folder>
</site>)";

QTreeWidget* TreeOf(const CSelectPageDlg& dialog) { return Find<QTreeWidget>(&dialog, CSelectPageDlg::IDC_TREE); }
QPushButton* OkOf(const CSelectPageDlg& dialog) { return Find<QPushButton>(&dialog, dialog_controls::IDOK); }

// The item at "Web Site/Docs/Intro".
QTreeWidgetItem* ItemAt(const CSelectPageDlg& dialog, const QString& path) {
  QTreeWidget* tree = TreeOf(dialog);
  QTreeWidgetItem* item = nullptr;
  for (const QString& label : path.split('/')) {
    QTreeWidgetItem* next = nullptr;
    // A null item stands for the level above the top nodes, so the first label is sought among
    // those and each later one among the children of the last match.
    const int count = item ? item->childCount() : tree->topLevelItemCount();
    for (int i = 0; i < count && !next; ++i) {
      QTreeWidgetItem* candidate = item ? item->child(i) : tree->topLevelItem(i);
      if (candidate->text(0) == label) next = candidate;
    }
    // One missing label makes the whole path unknown, and the caller gets null.
    if (!next) return nullptr;
    item = next;
  }
  return item;
}

QString PathOf(const QTreeWidgetItem* item) {
  QStringList labels;
  // Climbing from the item to the top yields the labels in reverse, hence prepend. For Setup the
  // list grows from "Setup" to "Web Site/Docs/Guides/Setup".
  for (; item; item = item->parent()) labels.prepend(item->text(0));
  return labels.join('/');
}

// Every node as "Web Site/Docs/Intro", in pre-order; expanded nodes marked with "+".
QStringList Outline(const CSelectPageDlg& dialog) {
  QStringList lines;
  // The iterator also visits items below collapsed parents, so the outline shows the whole tree
  // and not just the visible rows.
  for (QTreeWidgetItemIterator it(TreeOf(dialog)); *it; ++it) lines << PathOf(*it) + ((*it)->isExpanded() ? "+" : "");
  return lines;
}

QStringList ExpandedPaths(const CSelectPageDlg& dialog) {
  QStringList expanded;
  for (const QString& line : Outline(dialog))
    if (line.endsWith('+')) expanded << line.chopped(1);
  return expanded;
}

QString SelectedPath(const CSelectPageDlg& dialog) {
  // Asks for the selection and not the current item, because a tree can have a current item that
  // is not selected.
  const QList<QTreeWidgetItem*> selected = TreeOf(dialog)->selectedItems();
  return selected.isEmpty() ? QString() : PathOf(selected.front());
}

void ClickItem(const CSelectPageDlg& dialog, const QString& path) {
  QTreeWidget* tree = TreeOf(dialog);
  QTreeWidgetItem* item = ItemAt(dialog, path);
  QVERIFY2(item, qPrintable(path));
  // Item rectangles are in viewport coordinates, so the row has to be scrolled into view before
  // its centre can be clicked.
  tree->scrollToItem(item);
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
}

void DoubleClickItem(const CSelectPageDlg& dialog, const QString& path) {
  QTreeWidget* tree = TreeOf(dialog);
  // Measured once and used for both events. Nothing is scrolled or checked here, so the path must
  // exist and its row must already be in view.
  const QPoint at = tree->visualItemRect(ItemAt(dialog, path)).center();
  // A person's double click: a click, then the second press that the system reports as double.
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
}

}  // namespace

class SelectPageDlgTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TemporarySettings> settings_;
  std::unique_ptr<CSiteStructure> site_;
  // Holds a raw pointer to site_. Being declared last, it is also destroyed first.
  std::unique_ptr<CSelectPageDlg> dialog_;

  // The site and the page name are set before show(), so the dialog has both when it opens. The
  // reference returned is valid until the next Open() or until dialog_ is reset.
  CSelectPageDlg& Open(const QString& pageName) {
    dialog_ = std::make_unique<CSelectPageDlg>();
    dialog_->m_pSiteStructure = site_.get();
    dialog_->m_strPageName = FromQString(pageName);
    dialog_->show();
    if (!QTest::qWaitForWindowExposed(dialog_.get())) qWarning("the dialog was not exposed");
    return *dialog_;
  }

  // A value that was never written reads as an empty string.
  QString LastExpanded() const { return settings_->Section("Settings")->value("LastExpanded").toString(); }

 private slots:
  void init() {
    settings_ = std::make_unique<TemporarySettings>();
    // Checked before anything else, because the tests write LastExpanded and must not touch the
    // user's own settings.
    QVERIFY(settings_->IsRedirected());
    // Parsed anew for each case, since building the tree changes element names in the document.
    site_ = std::make_unique<CSiteStructure>();
    site_->Parse(kSite);
  }
  void cleanup() {
    // The dialog goes first, while the site it points to and the redirected settings still exist.
    dialog_.reset();
    site_.reset();
    settings_.reset();
  }

  void shouldShowFoldersAndPagesOnlyUnderWebSite() {
    CSelectPageDlg& dialog = Open("");
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Page"));
    QCOMPARE(Outline(dialog), (QStringList{
                                  "Web Site+",
                                  "Web Site/Docs",
                                  "Web Site/Docs/Intro",
                                  "Web Site/Docs/Home",
                                  "Web Site/Docs/Guides",
                                  "Web Site/Docs/Guides/Setup",
                                  "Web Site/Home",
                                  "Web Site/About",
                                  "Web Site/Empty",
                              }));
    // Without a page name the dialog opens with no selection, not with the top node selected.
    QCOMPARE(SelectedPath(dialog), QString());
    // Element names are lower-cased in the document itself while the tree is built.
    QCOMPARE(SiteNodeNamed(*site_, u"Guides")->m_strName, Text(u"folder"));
    QCOMPARE(SiteNodeNamed(*site_, u"About")->m_strName, Text(u"page"));
    QCOMPARE(SiteNodeNamed(*site_, u"Hidden")->m_strName, Text(u"page"));
  }

  // The expanded column holds the parents of the selected node, and Web Site even when nothing
  // matches. For "SETUP" that is Web Site, Docs and Guides, but not the page itself.
  void shouldPreselectThePageByNameInPreOrder_data() {
    QTest::addColumn<QString>("pageName");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QStringList>("expanded");
    // Docs comes before the top-level Home, so pre-order reaches Web Site/Docs/Home first.
    QTest::newRow("the first of two pages of one name")
        << "Home"
        << "Web Site/Docs/Home" << QStringList{"Web Site", "Web Site/Docs"};
    QTest::newRow("letter case ignored, deep")
        << "SETUP"
        << "Web Site/Docs/Guides/Setup" << QStringList{"Web Site", "Web Site/Docs", "Web Site/Docs/Guides"};
    QTest::newRow("a folder by its name") << "empty"
                                          << "Web Site/Empty" << QStringList{"Web Site"};
    QTest::newRow("named like the top node") << "web SITE"
                                             << "Web Site" << QStringList{"Web Site"};
    QTest::newRow("a page that no longer exists") << "Gone"
                                                  << "" << QStringList{"Web Site"};
    QTest::newRow("a page hidden below another element") << "Hidden"
                                                         << "" << QStringList{"Web Site"};
  }
  void shouldPreselectThePageByNameInPreOrder() {
    QFETCH(QString, pageName);
    QFETCH(QString, selected);
    QFETCH(QStringList, expanded);
    // A remembered node is not used when a page name is given.
    settings_->Section("Settings")->setValue("LastExpanded", "Guides");
    CSelectPageDlg& dialog = Open(pageName);
    QCOMPARE(SelectedPath(dialog), selected);
    // Had the remembered Guides been used, Docs and Guides would be open in every row. "Gone" and
    // "Hidden" show that a name without a match does not fall back to it either.
    QCOMPARE(ExpandedPaths(dialog), expanded);
  }

  void shouldOpenAtTheNodeExpandedLastWhenNoPageIsNamed_data() {
    QTest::addColumn<QString>("pageName");
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QStringList>("expanded");
    // The remembered name matches whatever its letter case, and the node itself is expanded along
    // with its parents.
    QTest::newRow("a nested folder") << ""
                                     << "guides" << QStringList{"Web Site", "Web Site/Docs", "Web Site/Docs/Guides"};
    // Unlike an unknown page name, this text counts as no name at all, so the remembered node is
    // used.
    QTest::newRow("the no-page text is no name")
        << QString::fromUtf16(CSelectPageDlg::kNoPageChosen) << "Docs" << QStringList{"Web Site", "Web Site/Docs"};
    QTest::newRow("a node that no longer exists") << ""
                                                  << "Archive" << QStringList{"Web Site"};
    QTest::newRow("nothing remembered") << ""
                                        << "" << QStringList{"Web Site"};
  }
  void shouldOpenAtTheNodeExpandedLastWhenNoPageIsNamed() {
    QFETCH(QString, pageName);
    QFETCH(QString, remembered);
    QFETCH(QStringList, expanded);
    settings_->Section("Settings")->setValue("LastExpanded", remembered);
    CSelectPageDlg& dialog = Open(pageName);
    QCOMPARE(ExpandedPaths(dialog), expanded);
    QCOMPARE(SelectedPath(dialog), QString());
    // Expanding nodes while opening must not count as the user's doing: "guides" keeps its lower
    // case, and "Archive" stays although no such node exists.
    QCOMPARE(LastExpanded(), remembered);
  }

  void shouldRememberTheNodeTheUserExpandedLast() {
    CSelectPageDlg& dialog = Open("");
    QTreeWidget* tree = TreeOf(dialog);
    ClickItem(dialog, "Web Site/Docs");
    // The click makes Docs the current item, and the Right key then expands the current item.
    QTest::keyClick(tree, Qt::Key_Right);
    QVERIFY(ItemAt(dialog, "Web Site/Docs")->isExpanded());
    QCOMPARE(LastExpanded(), QStringLiteral("Docs"));
    ClickItem(dialog, "Web Site/Docs/Guides");
    QTest::keyClick(tree, Qt::Key_Right);
    QCOMPARE(LastExpanded(), QStringLiteral("Guides"));
    // Collapsing writes nothing, and the top node is never remembered.
    QTest::keyClick(tree, Qt::Key_Left);
    QVERIFY(!ItemAt(dialog, "Web Site/Docs/Guides")->isExpanded());
    ClickItem(dialog, "Web Site");
    // The top node is open from the start, and Right on an open node would only move to its first
    // child. It is collapsed first so that the next key really expands it.
    QTest::keyClick(tree, Qt::Key_Left);
    QTest::keyClick(tree, Qt::Key_Right);
    QVERIFY(ItemAt(dialog, "Web Site")->isExpanded());
    QCOMPARE(LastExpanded(), QStringLiteral("Guides"));
  }

  // An enabled OK does not mean that it will close the dialog: with nothing or the top node
  // selected it can be pressed, but the dialog stays open.
  void shouldCloseWithOkOnAPageOnly_data() {
    QTest::addColumn<QString>("pageName");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("okEnabled");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QString>("chosenUrl");
    QTest::newRow("nothing selected") << "" << QStringList{} << true << false << "";
    QTest::newRow("the top node") << "" << QStringList{"Web Site"} << true << false << "";
    QTest::newRow("preselected top node") << "Web Site" << QStringList{} << true << false << "";
    QTest::newRow("a page") << "" << QStringList{"Web Site/Home"} << true << true << "index.html";
    QTest::newRow("a preselected page") << "intro" << QStringList{} << true << true << "intro.html";
    QTest::newRow("a folder disables OK") << "" << QStringList{"Web Site/Docs"} << false << false << "";
    // Docs disables OK and the top node does not enable it again, whereas in the row for the top
    // node alone it stays enabled.
    QTest::newRow("the top node leaves OK as it was")
        << "" << QStringList{"Web Site/Docs", "Web Site"} << false << false << "";
    // Selecting a page enables OK again after a folder has disabled it.
    QTest::newRow("a page after a folder")
        << "" << QStringList{"Web Site/Empty", "Web Site/About"} << true << true << "about.html";
  }
  void shouldCloseWithOkOnAPageOnly() {
    QFETCH(QString, pageName);
    QFETCH(QStringList, clicks);
    QFETCH(bool, okEnabled);
    QFETCH(bool, closed);
    QFETCH(QString, chosenUrl);
    CSelectPageDlg& dialog = Open(pageName);
    for (const QString& path : clicks) ClickItem(dialog, path);
    // Read before OK is pressed, to keep the button's state apart from what the press does. A
    // disabled button ignores the click, so the folder rows stay open.
    QCOMPARE(OkOf(dialog)->isEnabled(), okEnabled);
    QTest::mouseClick(OkOf(dialog), Qt::LeftButton);
    QCOMPARE(dialog.isVisible(), !closed);
    QCOMPARE(dialog.result() == QDialog::Accepted, closed);
    // The URL tells pages of the same name apart: index.html is the top-level Home, docs-home.html
    // the one in Docs.
    if (closed) QCOMPARE(ToQString(site_->GetAttribute(dialog.m_pSelectedNode, u"url")), chosenUrl);
  }

  void shouldPassOverAFolderOnADoubleClickAndTakeAPage() {
    CSelectPageDlg& dialog = Open("");
    DoubleClickItem(dialog, "Web Site/Docs");
    QVERIFY(dialog.isVisible());
    QVERIFY(ItemAt(dialog, "Web Site/Docs")->isExpanded());
    // The same gesture now folds the folder again, so a double click toggles it and never accepts
    // it.
    DoubleClickItem(dialog, "Web Site/Docs");
    QVERIFY(dialog.isVisible());
    QVERIFY(!ItemAt(dialog, "Web Site/Docs")->isExpanded());
    DoubleClickItem(dialog, "Web Site/About");
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Compares pointers: the chosen node is the one inside site_, not a copy, and lives only as
    // long as the site does.
    QCOMPARE(dialog.m_pSelectedNode, SiteNodeNamed(*site_, u"About"));
  }

  void shouldCloseWithCancelWhateverIsSelected() {
    // Home is preselected and could be accepted with OK, so the rejection comes from Cancel alone.
    CSelectPageDlg& dialog = Open("Home");
    QTest::mouseClick(Find<QPushButton>(&dialog, dialog_controls::IDCANCEL), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
  }

  void shouldStretchTheTreeAndMoveTheButtonsAndGripWithTheSize() {
    CSelectPageDlg& dialog = Open("");
    const QSize opening = dialog.size();
    // The order matters below: index 0 is the tree, which stretches, while 1 to 3 are the buttons
    // and the grip, which only move.
    const int ids[] = {CSelectPageDlg::IDC_TREE, dialog_controls::IDOK, dialog_controls::IDCANCEL,
                       CAnchoredDialog::kGripId};
    QList<QRect> before;
    for (int id : ids) before << Find(&dialog, id)->geometry();
    QVERIFY(Find<QSizeGrip>(&dialog, CAnchoredDialog::kGripId)->isVisible());
    // QRect's bottom right is the last pixel inside, so in a dialog 300 wide a grip flush with the
    // edge ends at 299.
    QCOMPARE(before[3].bottomRight(), QPoint(opening.width() - 1, opening.height() - 1));

    dialog.resize(opening + QSize(40, 30));
    // The window system may apply a resize late, so the geometry is read only once the new size
    // has arrived.
    QTRY_COMPARE(dialog.size(), opening + QSize(40, 30));
    // The top left corner stays and the other two edges follow: a tree of 100 by 80 would become
    // 140 by 110.
    QCOMPARE(Find(&dialog, ids[0])->geometry(), before[0].adjusted(0, 0, 40, 30));
    for (int i = 1; i < 4; ++i) QCOMPARE(Find(&dialog, ids[i])->geometry(), before[i].translated(40, 30));

    // Back to the opening size: every control where it started.
    dialog.resize(opening);
    QTRY_COMPARE(dialog.size(), opening);
    // Exact equality shows that repeated resizing does not let the controls drift.
    for (int i = 0; i < 4; ++i) QCOMPARE(Find(&dialog, ids[i])->geometry(), before[i]);

    // Never smaller than at the opening.
    QCOMPARE(dialog.minimumSize(), opening);
    // Qt limits a resize to the minimum size, so asking for less leaves the opening size.
    dialog.resize(opening - QSize(60, 50));
    QCOMPARE(dialog.size(), opening);
  }

  void shouldHideTheGripWhileMaximised() {
    CSelectPageDlg& dialog = Open("");
    auto* grip = Find<QSizeGrip>(&dialog, CAnchoredDialog::kGripId);
    QVERIFY(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    dialog.showMaximized();
    QTRY_VERIFY(dialog.isMaximized());
    QTRY_VERIFY(!grip->isVisible());
    // The arrangement follows the maximised size too.
    const QSize grown = dialog.size() - dialog.m_sizeInitial;
    // Index 2 has to be the anchor entry of OK. If the dialog lists its anchors in another order,
    // this compares the button with another control's starting place.
    QCOMPARE(Find(&dialog, dialog_controls::IDOK)->geometry().topLeft(),
             dialog.m_Anchors[2].rcInitial.topLeft() + QPoint(grown.width(), grown.height()));
    dialog.showNormal();
    QTRY_VERIFY(!dialog.isMaximized());
    QTRY_VERIFY(grip->isVisible());
  }

  void shouldBuildAndTearDownADeepSiteWithoutRecursion() {
    // Deep enough that one stack frame per level would be likely to exhaust the stack.
    constexpr int kDepth = 200000;
    Text deep = u"<site>";
    // The folders are never closed, so this relies on Parse() accepting missing end tags. The
    // upper case lets the check on Bottom's parent prove that names are lower-cased at the deepest
    // level too.
    for (int depth = 0; depth < kDepth; ++depth) deep += u"<FOLDER name=\"Level\">";
    deep += u"<page name=\"Bottom\"/>";
    // Replaces the site parsed in init(), before the dialog is given its pointer.
    site_->Parse(deep);
    CSelectPageDlg& dialog = Open("");
    QCOMPARE(ItemAt(dialog, "Web Site")->childCount(), 1);
    int folders = 0;
    // Counts with the iterator instead of Outline(), whose paths lengthen with each level and
    // would add up to an enormous amount of text at this depth.
    for (QTreeWidgetItemIterator it(TreeOf(dialog)); *it; ++it) folders += (*it)->text(0) == "Level";
    QCOMPARE(folders, kDepth);
    QCOMPARE(SiteNodeNamed(*site_, u"Bottom")->m_pParent->m_strName, Text(u"folder"));
    // Destroys the deep tree inside the test, so that a failure in tearing it down belongs to this
    // case; cleanup() then frees the site.
    dialog_.reset();
  }
};

QTEST_MAIN(SelectPageDlgTest)
#include "select_page_dlg_test.moc"
