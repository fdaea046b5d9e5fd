// The editor's undo history, driven through its window as a person edits the menus, the site and
// the layouts: every step undone gives back the project's exact bytes before it, every step
// redone the bytes after it; the
// sheet's OK is one step that restores the element's record; the title's mark follows the
// saved state; Del deletes only from the design view.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTreeWidget>
#include <QtTest>
#include <filesystem>

#include "core/PavixExtension.h"
#include "host/editor/DesignView.h"
#include "host/editor/EditorWindow.h"
#include "host/editor/ProjectFiles.h"
#include "host/module/ElementRecord.h"
#include "platform/qt/ControlId.h"
#include "support/EditorDriving.h"
#include "support/HeapCounter.h"
#include "support/ModalDriver.h"
#include "support/ModuleFixture.h"
#include "support/OneMenuProject.h"

namespace {

// The default project's element, as `spokewise new` places it.
constexpr RECT kElementRect{240, 240, 312, 312};
// The Style page's radius field and the sheet's OK and Cancel, by their control ids.
constexpr int kRadiusField = 5082;
constexpr int kFontSizeList = 5042;
constexpr int kOk = 1;
constexpr int kCancel = 2;

std::vector<uint8_t> Bytes(EditorWindow& window) { return EncodeProject(window.Session().Current()); }

QAction* Action(EditorWindow& window, const char* name) { return window.findChild<QAction*>(name); }

// Opens the selected element's sheet, types `radius` on its Style page and closes it with `button`.
void EditRadius(EditorWindow& window, const char* radius, int button) {
  const WhenModalOpens edit([&](QWidget* sheet) {
    sheet->findChild<QTabBar*>()->setCurrentIndex(1);
    auto* field = qobject_cast<QLineEdit*>(GetDlgItem(sheet, kRadiusField));
    field->selectAll();
    QTest::keyClicks(field, radius);
    qobject_cast<QPushButton*>(GetDlgItem(sheet, button))->click();
  });
  Trigger(window, "properties");
}

// Opens the selected element's sheet, keeps its title, picks `points` as the font size on its
// Style page (or reads the size shown, with no `points`) and closes it with OK.
QString EditFontSize(EditorWindow& window, QString& title, const QString& points = {}) {
  QString shown;
  const WhenModalOpens edit([&](QWidget* sheet) {
    title = sheet->windowTitle();
    sheet->findChild<QTabBar*>()->setCurrentIndex(1);
    auto* sizes = qobject_cast<QComboBox*>(GetDlgItem(sheet, kFontSizeList));
    if (!points.isEmpty()) {
      sizes->setCurrentIndex(sizes->findText(points));
      emit sizes->activated(sizes->currentIndex());
    }
    shown = sizes->currentText();
    qobject_cast<QPushButton*>(GetDlgItem(sheet, kOk))->click();
  });
  Trigger(window, "properties");
  return shown;
}

void SelectTheFirstElement(EditorWindow& window) {
  QTest::mouseClick(window.View(), Qt::LeftButton, Qt::NoModifier, Centre(kElementRect));
  QVERIFY(window.View()->Selected());
}

}  // namespace

class EditorHistoryTest : public QObject {
  Q_OBJECT

 private:
  ModuleFixture fixture_;
  QTemporaryDir dir_;
  QString path_;

  std::unique_ptr<EditorWindow> OpenWindow() {
    auto window = std::make_unique<EditorWindow>(fixture_.Module(), path_);
    window->show();
    return window;
  }

 private slots:
  void initTestCase() { fixture_.Load(); }
  void init() {
    fixture_.StartCase();
    path_ = dir_.filePath("site.swp");
    SaveProject(path_.toStdString(), OneMenuProject(fixture_.Module(), kElementRect));
  }
  void cleanup() { fixture_.EndCase(); }

  void everyStepUndoesToItsExactBytesAndRedoesToTheLast() {
    const auto window = OpenWindow();
    // The project's bytes before the first step and after each, with the step's name.
    std::vector<std::vector<uint8_t>> states{Bytes(*window)};
    QStringList names;
    const auto step = [&](const QString& name, const std::function<void()>& edit) {
      edit();
      states.push_back(Bytes(*window));
      names << name;
      QCOMPARE(Action(*window, "undo")->text(), "&Undo " + name);
    };
    step("Move Radial Menu", [&] {
      SelectTheFirstElement(*window);
      Drag(window->View(), Centre(kElementRect), Centre(kElementRect) + QPoint(30, 20));
    });
    step("Resize Radial Menu", [&] { Drag(window->View(), QPoint(341, 296), QPoint(381, 296)); });
    step("Move Radial Menu", [&] {  // three nudges of one element are one step
      for (int i = 0; i < 3; ++i) QTest::keyClick(window->View(), Qt::Key_Right);
    });
    step("Edit Radial Menu", [&] { EditRadius(*window, "300", kOk); });
    step("Add Text Block", [&] {
      const WhenModalOpens write([](QWidget* modal) { qobject_cast<QDialog*>(modal)->accept(); });
      Trigger(*window, "add text");
    });
    step("Move Text Block", [&] {  // three nudges of one text block are one step, ten pixels each with Shift
      QTest::mouseClick(window->View(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
      for (int i = 0; i < 3; ++i) QTest::keyClick(window->View(), Qt::Key_Down, Qt::ShiftModifier);
      QCOMPARE(window->Session().Page(0).texts[0].rects.desktop.top, 70);
    });
    step("Bring to Front", [&] { Trigger(*window, "bring to front"); });
    step("Send to Back", [&] { Trigger(*window, "send to back"); });
    step("Add Radial Menu", [&] { Trigger(*window, "add"); });
    step("Delete Radial Menu", [&] {
      SelectTheFirstElement(*window);
      Trigger(*window, "delete");
    });
    step("Edit Publish Folders", [&] {
      const WhenModalOpens edit([](QWidget* modal) {
        modal->findChild<QPlainTextEdit*>()->setPlainText("pdf|papers");
        modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
      });
      Trigger(*window, "folders");
    });
    step("Add Page", [&] {
      const WhenModalOpens add(Fill({{"title", "About us"}}));
      Click(window.get(), "add page");
    });
    step("Add Folder", [&] {
      const WhenModalOpens add(Fill({{"", "Help"}}));
      Click(window.get(), "add folder");
    });
    step("Add Bookmark", [&] {
      const WhenModalOpens add(Fill({{"", "team"}}));
      Click(window.get(), "add bookmark");
    });
    step("Move Bookmark", [&] { Drag(window->View(), QPoint(20, 20), QPoint(60, 420)); });
    // Under the Phone layout: the menu left on the home page moved, its sheet confirmed.
    window->findChild<QComboBox*>("pages")->setCurrentIndex(0);
    window->findChild<QTabBar*>("layouts")->setCurrentIndex(2);
    const RECT left = window->Session().Elements(0)[0].rect;
    step("Move Radial Menu", [&] {
      QTest::mouseClick(window->View(), Qt::LeftButton, Qt::NoModifier, Centre(left));
      Drag(window->View(), Centre(left), Centre(left) - QPoint(100, 50));
    });
    step("Edit Radial Menu", [&] { EditRadius(*window, "280", kOk); });
    step("Delete Page", [&] {
      auto* tree = window->findChild<QTreeWidget*>("site pages");
      tree->setCurrentItem(tree->findItems("About us (about-us.html)", Qt::MatchRecursive).value(0));
      const WhenModalOpens yes([](QWidget* modal) { Answer(modal, QMessageBox::Yes); });
      Click(window.get(), "delete");
    });
    for (size_t i = 1; i < states.size(); ++i) QVERIFY2(states[i] != states[i - 1], qPrintable(names[int(i) - 1]));

    for (size_t i = states.size() - 1; i > 0; --i) {
      Trigger(*window, "undo");
      QVERIFY2(Bytes(*window) == states[i - 1], qPrintable("undo " + names[int(i) - 1]));
    }
    QVERIFY(!Action(*window, "undo")->isEnabled());
    QVERIFY(!window->isWindowModified());
    for (size_t i = 1; i < states.size(); ++i) {
      QCOMPARE(Action(*window, "redo")->text(), "&Redo " + names[int(i) - 1]);
      Trigger(*window, "redo");
      QVERIFY2(Bytes(*window) == states[i], qPrintable("redo " + names[int(i) - 1]));
    }
    QVERIFY(window->isWindowModified());
  }

  // OK is one step that undo takes back to the element's record before the sheet opened;
  // Cancel leaves no step.
  void theSheetsOkUndoneRestoresTheRecord() {
    const auto window = OpenWindow();
    SelectTheFirstElement(*window);
    const std::vector<uint8_t> before = RecordBytes(*window->View()->Selected()->element);
    EditRadius(*window, "250", kCancel);
    QVERIFY(!Action(*window, "undo")->isEnabled());
    EditRadius(*window, "250", kOk);
    QVERIFY(RecordBytes(*window->View()->Selected()->element) != before);
    Trigger(*window, "undo");
    QVERIFY(RecordBytes(*window->Session().Elements(0)[0].element) == before);
    QVERIFY(!window->isWindowModified());
  }

  void undoingBackToTheSavedProjectClearsTheMark() {
    const auto window = OpenWindow();
    Trigger(*window, "add");
    Trigger(*window, "save");
    QVERIFY(!window->isWindowModified());
    Trigger(*window, "add");
    QVERIFY(window->isWindowModified());
    QVERIFY(window->windowTitle().startsWith("site.swp[*]"));
    Trigger(*window, "undo");
    QVERIFY(!window->isWindowModified());
    Trigger(*window, "undo");
    QVERIFY(window->isWindowModified());
  }

  // Each layout keeps its own font size through a save and a reopen, whichever layout the
  // sheet is opened in first; a layout switch alone is no change. The sheet's title names the
  // element and the layout it edits.
  void eachLayoutsFontSizeSurvivesReopening() {
    {
      const auto window = OpenWindow();
      auto* layouts = window->findChild<QTabBar*>("layouts");
      const std::pair<int, QString> sizes[] = {{0, "14"}, {1, "12"}, {2, "9"}};
      const QString titles[] = {"Radial Menu 1 \u2014 Desktop", "Radial Menu 1 \u2014 Tablet, 768 px",
                                "Radial Menu 1 \u2014 Phone, 480 px"};
      for (const auto& [layout, points] : sizes) {
        layouts->setCurrentIndex(layout);
        SelectTheFirstElement(*window);
        QString title;
        EditFontSize(*window, title, points);
        QCOMPARE(title, titles[layout]);
      }
      Trigger(*window, "save");
    }
    const std::pair<int, QString> expected[] = {{0, "14"}, {1, "12"}, {2, "9"}};
    for (int first : {0, 2}) {
      const auto window = OpenWindow();
      auto* layouts = window->findChild<QTabBar*>("layouts");
      layouts->setCurrentIndex(first);
      for (const auto& [layout, points] : expected) {
        layouts->setCurrentIndex(layout);
        QVERIFY(!window->isWindowModified());
        SelectTheFirstElement(*window);
        QString title;
        QCOMPARE(EditFontSize(*window, title), points);
      }
    }
  }

  // Undo and redo show what they change: the layout and page of the step, its element selected.
  void undoAndRedoShowTheLayoutPageAndElementOfTheStep() {
    const auto window = OpenWindow();
    {
      const WhenModalOpens add(Fill({{"title", "About us"}}));
      Click(window.get(), "add page");
    }
    auto* pages = window->findChild<QComboBox*>("pages");
    auto* layouts = window->findChild<QTabBar*>("layouts");
    pages->setCurrentIndex(0);
    layouts->setCurrentIndex(2);
    SelectTheFirstElement(*window);
    for (int i = 0; i < 3; ++i) QTest::keyClick(window->View(), Qt::Key_Right);
    for (const char* command : {"undo", "redo"}) {
      layouts->setCurrentIndex(1);
      pages->setCurrentIndex(1);
      QCOMPARE(window->View()->Page(), size_t(1));
      Trigger(*window, command);
      QCOMPARE(layouts->currentIndex(), 2);
      QCOMPARE(window->Session().CurrentLayout(), Layout::kPhone);
      QCOMPARE(window->View()->Page(), size_t(0));
      QCOMPARE(pages->currentIndex(), 0);
      QCOMPARE(window->View()->SelectedIndex(), 0);
    }
  }

  // A change of a page's texts or paint order, undone or redone from another page, shows its page.
  void undoAndRedoShowThePageOfATextOrOrderStep() {
    const auto window = OpenWindow();
    {
      const WhenModalOpens add(Fill({{"title", "About us"}}));
      Click(window.get(), "add page");
    }
    auto* pages = window->findChild<QComboBox*>("pages");
    pages->setCurrentIndex(0);
    {
      const WhenModalOpens write([](QWidget* modal) { qobject_cast<QDialog*>(modal)->accept(); });
      Trigger(*window, "add text");
    }
    SelectTheFirstElement(*window);
    Trigger(*window, "send to back");
    for (const char* command : {"undo", "undo", "redo"}) {
      pages->setCurrentIndex(1);
      Trigger(*window, command);
      QCOMPARE(window->View()->Page(), size_t(0));
    }
  }

  // Memory running out in a command: the window says so, the project is as it was and the
  // editor works on.
  void runningOutOfMemoryIsSaidAndKeepsTheProject() {
    // A page title of a length nothing else here has: copying it is the allocation that fails.
    constexpr size_t kTitleLength = 4321;
    Project project = LoadProject(path_.toStdString());
    project.pages[0].title = Text(kTitleLength, u'x');
    SaveProject(path_.toStdString(), project);
    const auto window = OpenWindow();
    const std::vector<uint8_t> before = Bytes(*window);
    QString said;
    {
      const WhenModalOpens answers(std::vector<WhenModalOpens::Act>{Fill({{"title", "About us"}}), [&](QWidget* modal) {
                                                                      said = qobject_cast<QMessageBox*>(modal)->text();
                                                                      qobject_cast<QMessageBox*>(modal)->accept();
                                                                    }});
      heap_counter::FailAllocationOf((kTitleLength + 1) * sizeof(char16_t));
      Trigger(*window, "add page");
      heap_counter::FailAllocationOf(0);
    }
    QVERIFY2(said.startsWith("There is not enough memory for that."), qPrintable(said));
    QVERIFY(Bytes(*window) == before);
    QVERIFY(!window->isWindowModified());
    QVERIFY(!Action(*window, "undo")->isEnabled());
    const WhenModalOpens add(Fill({{"title", "About us"}}));
    Trigger(*window, "add page");
    QCOMPARE(window->Session().PageCount(), size_t(2));
  }

  void delDeletesOnlyFromTheDesignViewAndCanBeUndone() {
    const auto window = OpenWindow();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    SelectTheFirstElement(*window);
    auto* folders = window->findChild<QListWidget*>("publish folders");
    folders->setFocus();
    QTest::keyClick(folders, Qt::Key_Delete);
    QCOMPARE(window->Session().Elements(0).size(), size_t(1));
    window->View()->setFocus();
    QTest::keyClick(window->View(), Qt::Key_Delete);
    QCOMPARE(window->Session().Elements(0).size(), size_t(0));
    QCOMPARE(Action(*window, "undo")->shortcut(), QKeySequence(QKeySequence::Undo));
    QTest::keySequence(window.get(), QKeySequence::Undo);
    QCOMPARE(window->Session().Elements(0).size(), size_t(1));
  }
};

QTEST_MAIN(EditorHistoryTest)
#include "editor_history_test.moc"
