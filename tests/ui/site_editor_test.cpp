// The editor's window as a site designer uses it, driven through its widgets: pages and folders
// added and moved in the site panel, a bookmark added and placed, the layout switched, an
// element moved under each layout and the property sheet confirmed under one; then the saved
// project is checked.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTreeWidget>
#include <QtTest>
#include <filesystem>
#include <functional>

#include "core/PavixExtension.h"
#include "host/editor/DesignView.h"
#include "host/editor/EditHistory.h"
#include "host/editor/EditSession.h"
#include "host/editor/EditorWindow.h"
#include "host/editor/ProjectFiles.h"
#include "host/editor/SitePanel.h"
#include "host/project/DefaultProject.h"
#include "platform/Archive.h"
#include "platform/qt/ControlId.h"
#include "support/EditorDriving.h"
#include "support/ModalDriver.h"
#include "support/ModuleFixture.h"
#include "support/MouseDrag.h"
#include "support/OneMenuProject.h"

namespace {

constexpr RECT kElementRect{240, 240, 312, 312};
// The Style page's font size list and the sheet's OK, by their control ids.
constexpr int kFontSizeList = 5042;
constexpr int kOk = 1;

QStringList TreeLines(const QTreeWidget* tree) {
  QStringList lines;
  for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it) {
    int depth = 0;
    for (const QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent()) ++depth;
    lines << QString(depth * 2, ' ') + (*it)->text(0);
  }
  return lines;
}

}  // namespace

class SiteEditorTest : public QObject {
  Q_OBJECT

 private:
  ModuleFixture fixture_;
  const ExtensionModule* module_ = nullptr;
  QTemporaryDir dir_;

  // The one-menu project saved at `path`, open in the editor's window.
  std::unique_ptr<EditorWindow> OpenOneMenuProject(const std::string& path) {
    SaveProject(path, OneMenuProject(*module_, kElementRect));
    auto window = std::make_unique<EditorWindow>(*module_, QString::fromStdString(path));
    window->show();
    return window;
  }

 private slots:
  void initTestCase() {
    fixture_.Load();
    module_ = &fixture_.Module();
  }
  void init() { fixture_.StartCase(); }
  void cleanup() { fixture_.EndCase(); }

  void pagesFoldersAndBookmarksAreMadeInTheSitePanel() {
    const std::string path = dir_.filePath("site.swp").toStdString();
    const auto opened = OpenOneMenuProject(path);
    EditorWindow& window = *opened;
    auto* tree = window.findChild<QTreeWidget*>("site pages");
    {
      const WhenModalOpens add(Fill({{"title", "About us"}}));
      Click(&window, "add page");
    }
    {
      const WhenModalOpens add(Fill({{"", "Help"}}));
      Click(&window, "add folder");
    }
    // The new page is shown; move it into the folder through its properties.
    QCOMPARE(window.View()->Page(), size_t(1));
    {
      const WhenModalOpens move([](QWidget* modal) {
        // The description's hint is shown whole, not cut off.
        auto* description = modal->findChild<QLineEdit*>("description");
        QVERIFY(description->width() > description->fontMetrics().horizontalAdvance(description->placeholderText()));
        auto* folder = modal->findChild<QComboBox*>("folder");
        folder->setCurrentIndex(folder->findText("Help"));
        modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
      });
      tree->setCurrentItem(tree->findItems("About us (about-us.html)", Qt::MatchRecursive).value(0));
      Click(&window, "rename");
    }
    {
      const WhenModalOpens add(Fill({{"", "team"}}));
      Click(&window, "add bookmark");
    }
    // A name the site cannot use is refused, and nothing changes; it is offered again as typed.
    QString offeredAgain;
    {
      const WhenModalOpens refuse(std::vector<WhenModalOpens::Act>{
          Fill({{"", "our team"}}), [](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->accept(); },
          [&](QWidget* modal) {
            offeredAgain = modal->findChild<QLineEdit*>()->text();
            qobject_cast<QDialog*>(modal)->reject();
          }});
      Click(&window, "add bookmark");
    }
    QCOMPARE(offeredAgain, QString("our team"));
    QCOMPARE(TreeLines(tree), (QStringList{"Home (index.html)", "Help", "  About us (about-us.html)", "    #team"}));
    // The elements see the site: Home's menu knows about-us as a page with its bookmark.
    const Text site = window.Session().SiteStructureOf(0);
    QVERIFY(site.find(u"<page name=\"about-us\" url=\"./about-us.html\">\n      <bookmark name=\"team\"/>") !=
            Text::npos);

    // Drag the bookmark's flag to where it belongs on the page.
    Drag(window.View(), QPoint(20, 20), QPoint(60, 420));
    QVERIFY(window.Files().Save());
    const Project saved = LoadProject(path);
    QCOMPARE(saved.folders, TextList{u"Help"});
    QCOMPARE(saved.pages.size(), size_t(2));
    QCOMPARE(saved.pages[1].folder, Text(u"Help"));
    QCOMPARE(saved.pages[1].bookmarks.size(), size_t(1));
    QVERIFY(saved.pages[1].bookmarks[0].at == (POINT{56, 416}));
  }

  // A change of one page's title, file or bookmarks, or a page added, touches only those rows;
  // undone, or a page deleted, the panel shows the site as it is.
  void theSitePanelChangesOnlyTheRowsThatChanged() {
    const auto opened = OpenOneMenuProject(dir_.filePath("rows.swp").toStdString());
    EditorWindow& window = *opened;
    auto* tree = window.findChild<QTreeWidget*>("site pages");
    EditSession& session = window.Session();
    const auto change = [&](const QString& name, const std::function<void()>& edit) {
      window.History().Apply(name, edit);
      window.Site()->ShowSite(0);
    };
    change("Add Folder", [&] { session.AddFolder(u"Help"); });
    change("Add Page", [&] { session.AddPage(u"Guide", u"guide.html", u"Help"); });
    QTreeWidgetItem* home = tree->topLevelItem(0);
    QTreeWidgetItem* help = tree->topLevelItem(1);
    change("Add Page", [&] { session.AddPage(u"About", u"about.html", u""); });
    change("Add Page", [&] { session.AddPage(u"FAQ", u"faq.html", u"Help"); });
    change("Rename Page", [&] { session.ChangePage(1, u"How to", u"guide.html", u"Help"); });
    change("Add Bookmark", [&] { session.AddBookmark(2, u"team", {}); });
    QCOMPARE(TreeLines(tree), (QStringList{"Home (index.html)", "About (about.html)", "  #team", "Help",
                                           "  How to (guide.html)", "  FAQ (faq.html)"}));
    QCOMPARE(tree->topLevelItem(0), home);
    QCOMPARE(tree->topLevelItem(2), help);
    Trigger(window, "undo");
    Trigger(window, "undo");
    QCOMPARE(TreeLines(tree), (QStringList{"Home (index.html)", "About (about.html)", "Help", "  Guide (guide.html)",
                                           "  FAQ (faq.html)"}));
    change("Delete Page", [&] { session.DeletePage(3); });
    QCOMPARE(TreeLines(tree), (QStringList{"Home (index.html)", "About (about.html)", "Help", "  Guide (guide.html)"}));
  }

  // Moving, deleting and undoing pages and folders moves, deletes or adds only their rows: the
  // others stay the same objects, a page the designer folded stays folded, and the row chosen
  // stays chosen or, when it went, its neighbour is.
  void theSitePanelKeepsItsRowsThroughMovesDeletesAndFolders() {
    const std::string path = dir_.filePath("keep.swp").toStdString();
    Project project = OneMenuProject(*module_, kElementRect);
    project.folders = {u"Help", u"Extra"};
    project.pages.push_back({u"About", u"about.html", {}, u"", {{u"team", {}}}});
    project.pages.push_back({u"Guide", u"guide.html", {}, u"Help"});
    project.pages.push_back({u"Tips", u"tips.html", {}, u"Help"});
    project.pages.push_back({u"Contact", u"contact.html", {}});
    SaveProject(path, project);
    EditorWindow window(*module_, QString::fromStdString(path));
    window.show();
    auto* tree = window.findChild<QTreeWidget*>("site pages");
    const auto row = [&](const char* text) { return tree->findItems(text, Qt::MatchRecursive).value(0); };
    const QStringList start{"Home (index.html)",    "About (about.html)", "  #team", "Contact (contact.html)", "Help",
                            "  Guide (guide.html)", "  Tips (tips.html)", "Extra"};
    QCOMPARE(TreeLines(tree), start);
    QTreeWidgetItem* const about = row("About (about.html)");
    QTreeWidgetItem* const contact = row("Contact (contact.html)");
    QTreeWidgetItem* const help = row("Help");
    QTreeWidgetItem* const tips = row("Tips (tips.html)");
    about->setExpanded(false);
    const auto chosen = [&] { return tree->currentItem() ? tree->currentItem()->text(0) : QString(); };

    tree->setCurrentItem(tips);
    Click(&window, "up");
    QCOMPARE(TreeLines(tree),
             (QStringList{"Home (index.html)", "About (about.html)", "  #team", "Contact (contact.html)", "Help",
                          "  Tips (tips.html)", "  Guide (guide.html)", "Extra"}));
    QCOMPARE(tree->currentItem(), tips);
    Click(&window, "down");
    QCOMPARE(TreeLines(tree), start);
    QCOMPARE(tree->currentItem(), tips);

    tree->setCurrentItem(contact);
    {
      const WhenModalOpens move([](QWidget* modal) {
        auto* folder = modal->findChild<QComboBox*>("folder");
        folder->setCurrentIndex(folder->findText("Extra"));
        modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
      });
      Click(&window, "rename");
    }
    QCOMPARE(TreeLines(tree),
             (QStringList{"Home (index.html)", "About (about.html)", "  #team", "Help", "  Guide (guide.html)",
                          "  Tips (tips.html)", "Extra", "  Contact (contact.html)"}));
    QCOMPARE(tree->currentItem(), contact);

    tree->setCurrentItem(help);
    {
      const WhenModalOpens rename(Fill({{"", "Docs"}}));
      Click(&window, "rename");
    }
    QCOMPARE(tree->currentItem(), help);
    QCOMPARE(help->text(0), QString("Docs"));

    tree->setCurrentItem(tips);
    {
      const WhenModalOpens yes([](QWidget* modal) { Answer(modal, QMessageBox::Yes); });
      Click(&window, "delete");
    }
    QCOMPARE(chosen(), QString("Guide (guide.html)"));
    tree->setCurrentItem(row("Extra"));
    Click(&window, "delete");
    QCOMPARE(TreeLines(tree), (QStringList{"Home (index.html)", "About (about.html)", "  #team",
                                           "Contact (contact.html)", "Docs", "  Guide (guide.html)"}));
    QCOMPARE(row("Contact (contact.html)"), contact);
    QCOMPARE(chosen(), QString("Guide (guide.html)"));

    // Undone step by step, the site is as it was, in the same rows.
    for (int step = 0; step < 6; ++step) Trigger(window, "undo");
    QCOMPARE(TreeLines(tree), start);
    QCOMPARE(row("About (about.html)"), about);
    QCOMPARE(row("Help"), help);
    QCOMPARE(row("Contact (contact.html)"), contact);
    QVERIFY(!about->isExpanded());
    QVERIFY(help->isExpanded());
    for (int step = 0; step < 6; ++step) Trigger(window, "redo");
    QCOMPARE(TreeLines(tree), (QStringList{"Home (index.html)", "About (about.html)", "  #team",
                                           "Contact (contact.html)", "Docs", "  Guide (guide.html)"}));
    QCOMPARE(row("About (about.html)"), about);
  }

  // A page deleted far below leaves the rows the designer scrolled to where they were.
  void deletingAPageKeepsTheScrollPosition() {
    const std::string path = dir_.filePath("long.swp").toStdString();
    Project project = OneMenuProject(*module_, kElementRect);
    for (int page = 1; page < 200; ++page) {
      const Text number = text::FromAscii(std::to_string(page));
      project.pages.push_back({u"Page " + number, u"page" + number + u".html", {}});
    }
    SaveProject(path, project);
    EditorWindow window(*module_, QString::fromStdString(path));
    window.show();
    auto* tree = window.findChild<QTreeWidget*>("site pages");
    QScrollBar* scroll = tree->verticalScrollBar();
    QVERIFY(scroll->maximum() > 0);
    scroll->setValue(scroll->maximum() / 2);
    const int at = scroll->value();
    QTreeWidgetItem* const top = tree->itemAt(0, 0);
    tree->setCurrentItem(top);
    QCOMPARE(scroll->value(), at);
    window.History().Apply("Delete Page", [&] { window.Session().DeletePage(190); });
    QCOMPARE(scroll->value(), at);
    QCOMPARE(tree->itemAt(0, 0), top);
    QCOMPARE(tree->currentItem(), top);
  }

  // Delete Page names the menus, text blocks and pictures on other pages that link to it, before
  // anything goes.
  void deletingAPageNamesWhatLinksToIt() {
    const std::string path = dir_.filePath("demo.swp").toStdString();
    Project demo = MakeDefaultProject(*module_);
    demo.pages[0].images[0].link = u"./about.html#team";
    SaveProject(path, demo);
    EditorWindow window(*module_, QString::fromStdString(path));
    window.show();
    auto* tree = window.findChild<QTreeWidget*>("site pages");
    tree->setCurrentItem(tree->findItems("About us (about.html)", Qt::MatchRecursive).value(0));
    QString asked, named;
    {
      const WhenModalOpens keep([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        asked = box->text();
        named = box->informativeText();
        Answer(modal, QMessageBox::No);
      });
      Click(&window, "delete");
    }
    QCOMPARE(asked, QString("Delete the page About us with its radial menus?"));
    QCOMPARE(named, QString("These link to it, and their links would lead nowhere:\n"
                            "page \"Home\" (index.html), Radial Menu 1: ./about.html, ./about.html#team\n"
                            "page \"Home\" (index.html), picture 1: ./about.html#team\n"
                            "page \"Guide\" (guide.html), Radial Menu 3: ./about.html, ./about.html#team\n"
                            "page \"Guide\" (guide.html), text block 1"));
    QCOMPARE(window.Session().PageCount(), size_t(3));
  }

  void eachLayoutKeepsItsOwnPlaceAndFontSize() {
    const std::string path = dir_.filePath("layouts.swp").toStdString();
    const auto opened = OpenOneMenuProject(path);
    EditorWindow& window = *opened;
    auto* layouts = window.findChild<QTabBar*>("layouts");
    QCOMPARE(layouts->count(), 3);

    // Phone: moved and confirmed with a font size of 14.
    layouts->setCurrentIndex(2);
    Drag(window.View(), Centre(kElementRect), Centre(kElementRect) - QPoint(200, 100));
    {
      const WhenModalOpens confirm([](QWidget* sheet) {
        sheet->findChild<QTabBar*>()->setCurrentIndex(1);
        auto* size = qobject_cast<QComboBox*>(GetDlgItem(sheet, kFontSizeList));
        // As a person picks it: the page reads the list when an entry is activated.
        size->setCurrentIndex(size->findText("14"));
        emit size->activated(size->currentIndex());
        qobject_cast<QPushButton*>(GetDlgItem(sheet, kOk))->click();
      });
      window.EditProperties();
    }
    // Tablet has no place of its own: the Desktop one, and a move there leaves the others.
    layouts->setCurrentIndex(1);
    QVERIFY(window.Session().Elements(0)[0].rect == kElementRect);
    Drag(window.View(), Centre(kElementRect), Centre(kElementRect) + QPoint(10, 0));
    layouts->setCurrentIndex(0);
    QVERIFY(window.Session().Elements(0)[0].rect == kElementRect);
    QVERIFY(window.Files().Save());

    const ProjectElement saved = LoadProject(path).pages[0].elements[0];
    QVERIFY(saved.rects.desktop == kElementRect);
    QVERIFY(saved.rects.tablet == (RECT{250, 240, 322, 312}));
    QVERIFY(saved.rects.phone == (RECT{40, 140, 112, 212}));
    CPavixExtension element;
    Archive ar(saved.record.data(), saved.record.size());
    element.Serialize(ar);
    QVERIFY(element.m_BreakpointData.Find(u"480"));
    QCOMPARE(*element.m_BreakpointData.Find(u"480"), Text(u"14"));
    QCOMPARE(element.m_nFontSize, 10);
  }
};

QTEST_MAIN(SiteEditorTest)
#include "site_editor_test.moc"
