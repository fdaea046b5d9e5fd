// `spokewise edit` started on a project offscreen and driven through its window as a person
// would: the sheet opened and confirmed, elements moved and resized with the mouse, the site
// edited as text, unsaved changes guarded, the project saved and the site published.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTextBrowser>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "core/PavixExtension.h"
#include "host/editor/DesignView.h"
#include "host/editor/EditHistory.h"
#include "host/editor/EditSession.h"
#include "host/editor/EditorWindow.h"
#include "host/editor/ImageDialog.h"
#include "host/editor/MarkdownDialog.h"
#include "host/editor/ProjectEditor.h"
#include "host/editor/SiteSettingsDialog.h"
#include "host/project/DefaultProject.h"
#include "host/project/PaintOrder.h"
#include "host/project/Project.h"
#include "platform/Archive.h"
#include "platform/qt/ControlId.h"
#include "support/DesktopStandIn.h"
#include "support/EditorDriving.h"
#include "support/FolderArguments.h"
#include "support/ModalDriver.h"
#include "support/ModuleFixture.h"
#include "support/OneMenuProject.h"
#include "support/RunProgram.h"

namespace {

// Where the project's one element sits.
constexpr RECT kElementRect{240, 240, 312, 312};
// The Style page's radius field and the sheet's OK, by their control ids.
constexpr int kRadiusField = 5082;
constexpr int kOk = 1;

// What the publish dialog lists, a line each; its warnings; and what its buttons opened.
struct Published {
  // Holds the whole sentence the dialog's label shows, "The site was published to " and the path,
  // not the bare path.
  QString folder;
  // Each line is a file name with the reason it is there in brackets, for example "index.html
  // (page)".
  QStringList written;
  QStringList warnings;
  // In the order the buttons are pressed: the folder first, then the page.
  QList<QUrl> opened;
  // Whether a warning longer than the list is wide shows on more than one line.
  bool wrapped = false;
};

// A dialog without a list of that name gives an empty result instead of a null dereference, so the
// mismatch shows up later in the comparison of the lines.
QStringList Lines(QWidget* dialog, const char* list) {
  QStringList lines;
  if (auto* items = dialog->findChild<QListWidget*>(list))
    for (int i = 0; i < items->count(); ++i) lines << items->item(i)->text();
  return lines;
}

// Reads the publish dialog, presses its Open buttons and closes it.
WhenModalOpens::Act ReadPublished(Published& published) {
  // The act writes through the reference while the dialog is open, so the Published passed in has
  // to outlive the publish it reports on.
  return [&published](QWidget* dialog) {
    // Checked before anything is read. A failed check returns from this lambda alone, not from the
    // test function, so the steps below are skipped for a dialog that is not the expected one.
    QCOMPARE(dialog->objectName(), QString("published"));
    // Asked for without a name, findChild gives the first label it finds, so the sentence naming
    // the folder has to stay the dialog's first label.
    published.folder = dialog->findChild<QLabel*>()->text();
    published.written = Lines(dialog, "written");
    published.warnings = Lines(dialog, "warnings");
    // Narrowed, every warning still shows whole, on the lines it needs.
    dialog->resize(300, dialog->height());
    if (auto* list = dialog->findChild<QListWidget*>("warnings")) {
      // Item views put their layout off until events are handled. Without forcing it here, the
      // rectangles measured below could still be those of the width before the resize.
      list->doItemsLayout();
      // The height of one line of text is the unit: an item at least twice as high shows on two
      // lines or more.
      const int line = list->fontMetrics().height();
      int longer = 0, onMoreLines = 0;
      for (int i = 0; i < list->count(); ++i) {
        // A warning that fits the narrowed list on one line has no need to wrap, so it is not
        // counted.
        if (list->fontMetrics().horizontalAdvance(list->item(i)->text()) <= list->viewport()->width()) continue;
        ++longer;
        if (list->visualItemRect(list->item(i)).height() >= 2 * line) ++onMoreLines;
      }
      // The first condition keeps the result from being true when nothing was long enough to test,
      // as 0 == 0 would be. With 3 long warnings of which 2 wrap it is false.
      published.wrapped = longer > 0 && onMoreLines == longer;
    }
    // Set up before the clicks, so that what they open is collected in its list.
    DesktopStandIn desktop;
    dialog->findChild<QPushButton*>("open folder")->click();
    dialog->findChild<QPushButton*>("open page")->click();
    published.opened = desktop.opened;
    // Ends the modal dialog, so that the publish command returns to the script that triggered it.
    qobject_cast<QDialog*>(dialog)->reject();
  };
}

// Answers the list of what will not reach the pages with Publish Anyway, keeping the list.
WhenModalOpens::Act PublishAnyway(QString& warnings) {
  // The caller's string is filled while the box is open, one warning a line, and is compared after
  // the publish; it has to outlive the act.
  return [&warnings](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    QVERIFY(box);
    QCOMPARE(box->objectName(), QString("publish warnings"));
    // Page titles and file names in a warning are shown as typed, never read as markup.
    for (const QLabel* label : box->findChildren<QLabel*>()) QCOMPARE(label->textFormat(), Qt::PlainText);
    warnings = box->informativeText();
    AnswerWith(modal, "&Publish Anyway");
  };
}

// Gives the bytes the element itself writes. Tests use it both ways: to build the record a saved
// project is expected to hold, and to plant an element in a project before the editor opens it.
std::vector<uint8_t> RecordOf(CPavixExtension& element) {
  Archive ar;
  element.Serialize(ar);
  return ar.TakeBytes();
}

}  // namespace

// Drives the editor on a project file. Before each case init writes the same one-menu project;
// Edit runs the command on it and hands the window to a script; what was saved is then checked by
// loading the file again, not by asking the window. The folder is shared by all the cases and not
// emptied between them, so a case must not count on finding only its own files there.
class EditHostTest : public QObject {
  Q_OBJECT

 private:
  // Owns the loaded module that module_ points to, so it has to live as long as that pointer is
  // used.
  ModuleFixture fixture_;
  // Null until initTestCase has run; Edit and the cases dereference it without a check.
  const ExtensionModule* module_ = nullptr;
  // One folder for the whole run, removed with the test object. Files written by one case are
  // still there in the next, which overwrites those of the same name.
  QTemporaryDir dir_;
  std::string path_;

  // Starts `spokewise edit` on the project and runs `script` on its window once it shows; the
  // script ends by closing the window. Returns the command's exit code.
  int Edit(const std::function<void(EditorWindow&)>& script) {
    // Queued before EditProject is called, because that call comes back only when the window has
    // closed. The timer fires from the event loop running inside it, while `script` and this
    // frame, both captured by reference, are still alive.
    QTimer::singleShot(0, [&] {
      EditorWindow* window = nullptr;
      // Top level widgets also include dialogs, menus and hidden windows, so both the type and the
      // visibility are tested.
      for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* editor = qobject_cast<EditorWindow*>(top); editor && editor->isVisible()) window = editor;
      QVERIFY(window);
      // A failed QVERIFY or QCOMPARE in the script returns from the script alone, so control comes
      // back here either way.
      script(*window);
      // A script that failed half way leaves the window to close all the same.
      if (window->isVisible()) {
        // Discard leaves the project file as the script last saved it. Scripts that end without
        // closing the window, such as the one for the site settings, are finished here too.
        const WhenModalOpens discard([](QWidget* modal) { Answer(modal, QMessageBox::Discard); });
        window->close();
      }
    });
    return EditProject(*module_, path_);
  }

 private slots:
  // Qt Test runs this once, before the first case, so all the cases share one loaded module.
  void initTestCase() {
    fixture_.Load();
    module_ = &fixture_.Module();
  }
  // Qt Test runs this before each case and, for a case with data, before each of its rows, so the
  // rows do not see each other's changes.
  void init() {
    fixture_.StartCase();
    path_ = (std::filesystem::path(dir_.path().toStdString()) / "site.swp").string();
    // Overwrites what the case before saved. Every case can therefore start from one page with one
    // menu at kElementRect, and those needing something else save their own project over it.
    SaveProject(path_, OneMenuProject(*module_, kElementRect));
  }
  void cleanup() { fixture_.EndCase(); }

  // Changes one field in the property sheet and checks the saved record byte for byte against an
  // element built here with the same change, so that a field altered by accident on the way fails
  // the test as well.
  void propertiesConfirmedThroughTheWindowAreSaved() {
    QCOMPARE(Edit([](EditorWindow& window) {
               // The properties command works on the selected element, so the menu is selected
               // first.
               QTest::mouseClick(window.View(), Qt::LeftButton, Qt::NoModifier, Centre(kElementRect));
               QVERIFY(window.View()->Selected());
               QString caption;
               QWidget* owner = nullptr;
               {
                 // In place before the command is triggered, since the sheet is modal and the
                 // command returns only once it is closed. The braces end it there, so it does not
                 // answer a later dialog.
                 const WhenModalOpens confirm([&](QWidget* sheet) {
                   // Kept for comparing after the sheet has closed: a comparison failing in here
                   // would leave the lambda before OK is pressed.
                   caption = sheet->windowTitle();
                   owner = sheet->parentWidget();
                   // Tabs count from 0, so this is the second one. It is brought up before the
                   // radius field is looked up.
                   sheet->findChild<QTabBar*>()->setCurrentIndex(1);
                   auto* radius = qobject_cast<QLineEdit*>(GetDlgItem(sheet, kRadiusField));
                   // The typed digits then replace the value in the field; without this they would
                   // be added to it.
                   radius->selectAll();
                   // Typed key by key, as setText would not emit the signals a line edit sends
                   // only for a person's editing.
                   QTest::keyClicks(radius, "300");
                   qobject_cast<QPushButton*>(GetDlgItem(sheet, kOk))->click();
                 });
                 Trigger(window, "properties");
               }
               QCOMPARE(caption, QString("Radial Menu 1 \u2014 Desktop"));
               // QCOMPARE wants both sides of one type, hence the cast to QWidget*.
               QCOMPARE(owner, static_cast<QWidget*>(&window));
               QVERIFY(window.isWindowModified());
               Trigger(window, "save");
               QVERIFY(!window.isWindowModified());
               // Nothing is unsaved at this point, so no question is expected and none is prepared
               // for.
               window.close();
             }),
             0);

    // Read back from the file, so the checks cover saving and loading too and not just the
    // window's state.
    const Project saved = LoadProject(path_);
    QCOMPARE(saved.pages.size(), size_t(1));
    QCOMPARE(saved.pages[0].elements.size(), size_t(1));
    CPavixExtension expected;
    expected.SetID(1);
    // The confirmed record has 0 here for every item, so the new element is brought to the same
    // before the bytes are compared.
    for (CMenuItem& item : expected.m_MenuItems) item.m_bExpanded = 0;
    expected.m_nRadius = 300;
    // Called after the radius is set and before the record is taken, so that what it stores is
    // based on 300.
    expected.StoreBreakpointData();
    QCOMPARE(saved.pages[0].elements[0].record, RecordOf(expected));
    // Confirming the sheet must leave the menu where it was.
    QVERIFY(saved.pages[0].elements[0].rects.desktop == kElementRect);
  }

  // Each row is a press point, a release point and the rectangle expected after. The menu starts
  // at 240, 240 with a side of 72, so its right and bottom edges are at 312 and its centre is 276,
  // 276.
  void elementsMoveAndResizeWithTheMouse_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("after");  // left, top, width, height
    // The pointer goes 30 right and 20 down, and so does the menu: 240 + 30 = 270, 240 + 20 = 260,
    // its size unchanged.
    QTest::newRow("moved by its body") << QPoint(276, 276) << QPoint(306, 296) << QRect(270, 260, 72, 72);
    // The pointer goes 275 left and up, which would put the corner at 240 - 275 = -35; it stops at
    // 0.
    QTest::newRow("not off the page") << QPoint(276, 276) << QPoint(1, 1) << QRect(0, 0, 72, 72);
    // 311 is the last pixel inside the right edge. Pulling it 40 to the right gives a width of 72
    // + 40 = 112, with the left edge and the height kept.
    QTest::newRow("wider by the right grip") << QPoint(311, 276) << QPoint(351, 276) << QRect(240, 240, 112, 72);
    // The pull is 211 back on both axes, more than the 72 there is; the size stops at 16 by 16 and
    // the top left corner stays.
    QTest::newRow("not below the minimum size") << QPoint(311, 311) << QPoint(100, 100) << QRect(240, 240, 16, 16);
    // The corner goes 40 left and 20 up while the opposite one stays at 312, 312: 200 + 112 = 312
    // and 220 + 92 = 312.
    QTest::newRow("the top left corner keeps the rest")
        << QPoint(240, 240) << QPoint(200, 220) << QRect(200, 220, 112, 92);
  }
  void elementsMoveAndResizeWithTheMouse() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QRect, after);
    QCOMPARE(Edit([&](EditorWindow& window) {
               // Selects the menu before the drag, so that the press at a grip's place lands on a
               // menu already selected.
               QTest::mouseClick(window.View(), Qt::LeftButton, Qt::NoModifier, Centre(kElementRect));
               Drag(window.View(), from, to);
               QVERIFY(window.isWindowModified());
               Trigger(window, "save");
               window.close();
             }),
             0);
    const RECT rect = LoadProject(path_).pages[0].elements[0].rects.desktop;
    // Built from width and height, because a RECT's right and bottom lie just outside it while
    // those of a QRect lie inside.
    QCOMPARE(QRect(rect.left, rect.top, rect.Width(), rect.Height()), after);
  }

  // Closes twice with the same unsaved change: Cancel has to leave the window open, Discard has to
  // close it and leave the file's content as it was.
  void closingWithUnsavedChangesAsksFirst() {
    // Encoding turns the whole project into one run of bytes, so a single comparison at the end
    // covers everything in it.
    const std::vector<uint8_t> before = EncodeProject(LoadProject(path_));
    QCOMPARE(Edit([](EditorWindow& window) {
               Trigger(window, "add");
               QCOMPARE(window.Session().Elements(0).size(), size_t(2));
               {
                 // The block ends this answer before the one for the second close is set up, so
                 // that each close gets its own.
                 const WhenModalOpens keepOpen([](QWidget* modal) { Answer(modal, QMessageBox::Cancel); });
                 window.close();
               }
               QVERIFY(window.isVisible());
               const WhenModalOpens discard([](QWidget* modal) { Answer(modal, QMessageBox::Discard); });
               window.close();
               QVERIFY(!window.isVisible());
             }),
             0);
    QCOMPARE(EncodeProject(LoadProject(path_)), before);
  }

  void closingCanSaveTheChanges() {
    QCOMPARE(Edit([](EditorWindow& window) {
               Trigger(window, "add");
               // The save is asked for only through this answer; the script never triggers the
               // save command itself.
               const WhenModalOpens save([](QWidget* modal) { Answer(modal, QMessageBox::Save); });
               window.close();
             }),
             0);
    const Project saved = LoadProject(path_);
    QCOMPARE(saved.pages[0].elements.size(), size_t(2));
    // The menu that was there has id 1, and the added one gets the next.
    QCOMPARE(saved.pages[0].elements[1].id, 2);
  }

  // A text block is added and edited in the Markdown dialog, whose preview reads it as it is
  // typed; each is one step that Undo takes back, and a double click on the text opens it again.
  void textBlocksAreAddedEditedAndUndone() {
    // The steps build on one another: add, edit, undo both, redo the add, drag, undo and redo the
    // drag, save. A step added or removed in the middle shifts what the later undo and redo calls
    // reach.
    QCOMPARE(
        Edit([](EditorWindow& window) {
          QString preview;
          {
            const WhenModalOpens write([&](QWidget* modal) {
              modal->findChild<QPlainTextEdit*>("markdown")->setPlainText("# Hello\n\nSome *text*.");
              // Read before the dialog is accepted, which shows that the preview follows the
              // editor and does not wait for OK.
              preview = modal->findChild<QTextBrowser*>("preview")->toPlainText();
              qobject_cast<QDialog*>(modal)->accept();
            });
            Trigger(window, "add text");
          }
          // The plain text of the rendered Markdown: the heading and emphasis marks are gone, and
          // the two paragraphs are parted by one line break, not by the blank line typed.
          QCOMPARE(preview, QString("Hello\nSome text."));
          QCOMPARE(window.Session().Page(0).texts.size(), size_t(1));
          QCOMPARE(window.Session().Page(0).texts[0].markdown, Text(u"# Hello\n\nSome *text*."));
          {
            const WhenModalOpens rewrite([](QWidget* modal) {
              modal->findChild<QPlainTextEdit*>("markdown")->setPlainText("# Changed");
              qobject_cast<QDialog*>(modal)->accept();
            });
            // The block's place is taken from the session, so the double click hits it wherever
            // new text is put.
            const RECT block = window.Session().Page(0).texts[0].rects.desktop;
            QTest::mouseDClick(window.View(), Qt::LeftButton, Qt::NoModifier, QPoint(block.left + 5, block.top + 5));
          }
          QCOMPARE(window.Session().Page(0).texts[0].markdown, Text(u"# Changed"));
          // The first undo takes back the edit alone and the second, below, the adding of the
          // block.
          Trigger(window, "undo");
          QCOMPARE(window.Session().Page(0).texts[0].markdown, Text(u"# Hello\n\nSome *text*."));
          Trigger(window, "undo");
          QVERIFY(window.Session().Page(0).texts.empty());
          // Brings back only the adding, so the block has its first text again; the edit stays
          // undone, and the next recorded step replaces it.
          Trigger(window, "redo");
          // Dragged as a menu is, in the layout shown; one step.
          const RECT block = window.Session().Page(0).texts[0].rects.desktop;
          // Well inside the block and away from its edges, so that the press starts a move and not
          // a resize.
          const QPoint from(block.left + 10, block.top + 10);
          QTest::mousePress(window.View(), Qt::LeftButton, Qt::NoModifier, from);
          // A move event has no button of its own, hence NoButton, but it names the buttons held
          // down; the left one there is what makes it a drag and not a hover.
          QMouseEvent move(QEvent::MouseMove, from + QPoint(30, 20), window.View()->mapToGlobal(from + QPoint(30, 20)),
                           Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
          QApplication::sendEvent(window.View(), &move);
          QTest::mouseRelease(window.View(), Qt::LeftButton, Qt::NoModifier, from + QPoint(30, 20));
          QCOMPARE(window.Session().Page(0).texts[0].rects.desktop.left, block.left + 30);
          QCOMPARE(window.Session().Page(0).texts[0].rects.desktop.top, block.top + 20);
          // The block is still the selected one after it was dropped.
          QCOMPARE(window.View()->SelectedText(), 0);
          // One undo takes back the whole press, move and release.
          Trigger(window, "undo");
          QCOMPARE(window.Session().Page(0).texts[0].rects.desktop.left, block.left);
          Trigger(window, "redo");
          Trigger(window, "save");
          window.close();
        }),
        0);
    QCOMPARE(LoadProject(path_).pages[0].texts.size(), size_t(1));
    // The block was added with its left edge at 40 and dragged by 30; the redo before the save is
    // why the file has 70 and not 40.
    QCOMPARE(LoadProject(path_).pages[0].texts[0].rects.desktop.left, 70);
  }

  // A picture is chosen through the file chooser and described in the picture dialog, then
  // edited by a double click, dragged and deleted, each one undo step, and saved.
  void picturesAreAddedEditedMovedAndDeleted() {
    const QString picture = dir_.filePath("wheel.png");
    // The size of 40 by 30 pixels is what the rectangles below are worked out from.
    QVERIFY(QImage(40, 30, QImage::Format_RGB32).save(picture, "PNG"));
    QCOMPARE(Edit([&](EditorWindow& window) {
               {
                 const FileChoices choices({picture});
                 // Adding a picture first asks for the file, answered by the choice above, and
                 // then opens this dialog; both answers have to be ready before the command runs.
                 const WhenModalOpens describe([](QWidget* modal) {
                   modal->findChild<QLineEdit*>("alternative text")->setText("A wheel");
                   modal->findChild<QLineEdit*>("link")->setText("./index.html");
                   qobject_cast<QDialog*>(modal)->accept();
                 });
                 Trigger(window, "add image");
               }
               // The lambda returns by value, so each call takes a fresh copy of the page's list
               // and no reference is held over an undo that may replace it.
               const auto images = [&] { return window.Session().Page(0).images; };
               QCOMPARE(images().size(), size_t(1));
               // Placed at 40, 40 in the file's own size: 40 + 40 = 80 and 40 + 30 = 70. The
               // brackets around the RECT keep its commas from splitting the macro's arguments.
               QCOMPARE(images()[0].rects.desktop, (RECT{40, 40, 80, 70}));
               QCOMPARE(images()[0].file, Text(picture.toStdU16String()));
               QCOMPARE(images()[0].alternativeText, Text(u"A wheel"));
               QCOMPARE(images()[0].link, Text(u"./index.html"));
               {
                 const WhenModalOpens decorate([](QWidget* modal) {
                   modal->findChild<QCheckBox*>("decorative")->setChecked(true);
                   qobject_cast<QDialog*>(modal)->accept();
                 });
                 QTest::mouseDClick(window.View(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
               }
               QVERIFY(images()[0].decorative);
               // Takes back the edit and leaves the picture itself, which was an earlier step.
               Trigger(window, "undo");
               QVERIFY(!images()[0].decorative);
               const QPoint from(50, 50);
               QTest::mousePress(window.View(), Qt::LeftButton, Qt::NoModifier, from);
               QMouseEvent move(QEvent::MouseMove, from + QPoint(30, 20),
                                window.View()->mapToGlobal(from + QPoint(30, 20)), Qt::NoButton, Qt::LeftButton,
                                Qt::NoModifier);
               QApplication::sendEvent(window.View(), &move);
               QTest::mouseRelease(window.View(), Qt::LeftButton, Qt::NoModifier, from + QPoint(30, 20));
               // The drag by 30 and 20 moves both corners: 40 + 30 = 70 and 40 + 20 = 60, 80 + 30
               // = 110 and 70 + 20 = 90.
               QCOMPARE(images()[0].rects.desktop, (RECT{70, 60, 110, 90}));
               QCOMPARE(window.View()->SelectedImage(), 0);
               // Selecting a picture leaves no text selected; -1 stands for none.
               QCOMPARE(window.View()->SelectedText(), -1);
               Trigger(window, "undo");
               QCOMPARE(images()[0].rects.desktop.left, 40);
               Trigger(window, "redo");
               // A point inside the moved picture, which reaches from 70, 60 to 110, 90; the 50,
               // 50 used before would now miss it.
               QTest::mouseClick(window.View(), Qt::LeftButton, Qt::NoModifier, QPoint(80, 70));
               QCOMPARE(window.View()->SelectedImage(), 0);
               // Two nudges, one step.
               QTest::keyClick(window.View(), Qt::Key_Left);
               // An arrow moves by 1 pixel and with Shift by 10: left from 70 to 69 and up from 60
               // to 50, the size staying 40 by 30.
               QTest::keyClick(window.View(), Qt::Key_Up, Qt::ShiftModifier);
               QCOMPARE(images()[0].rects.desktop, (RECT{69, 50, 109, 80}));
               QCOMPARE(window.statusBar()->currentMessage(), QString("Picture at 69, 50, 40 \u00d7 30 pixels"));
               QCOMPARE(window.History().Stack().undoText(), QString("Move Picture"));
               // One undo returns to 70, 60, so both key presses were joined into a single step.
               Trigger(window, "undo");
               QCOMPARE(images()[0].rects.desktop, (RECT{70, 60, 110, 90}));
               // The picture is clicked again so that it is certainly the selected object when the
               // delete command runs.
               QTest::mouseClick(window.View(), Qt::LeftButton, Qt::NoModifier, QPoint(80, 70));
               Trigger(window, "delete");
               QVERIFY(images().empty());
               Trigger(window, "undo");
               QCOMPARE(images().size(), size_t(1));
               Trigger(window, "save");
               window.close();
             }),
             0);
    QCOMPARE(LoadProject(path_).pages[0].images.size(), size_t(1));
    QCOMPARE(LoadProject(path_).pages[0].images[0].rects.desktop.left, 70);
  }

  // A key that two commands share starts neither.
  void noTwoCommandsShareAKey() {
    QCOMPARE(Edit([](EditorWindow& window) {
               // Maps each key to the first command seen with it, so that a second one can be
               // reported together with the first.
               QMap<QKeySequence, QString> owners;
               for (const QAction* action : window.findChildren<QAction*>())
                 for (const QKeySequence& keys : action->shortcuts()) {
                   // The failure message names the key and both commands, since the test would
                   // otherwise say only that some key is shared.
                   QVERIFY2(!owners.contains(keys),
                            qPrintable(keys.toString() + ": " + owners.value(keys) + " and " + action->objectName()));
                   owners.insert(keys, action->objectName());
                 }
               // Shows that the loop did see commands with shortcuts; with none found, the check
               // above would pass without testing anything.
               QVERIFY(owners.contains(QKeySequence("Ctrl+Shift+P")));
               window.close();
             }),
             0);
  }

  // A text block half under the menu: the menu is on top until the text is brought to the front,
  // and a click goes to the one on top; each order command is one step, and one that would
  // change nothing records none.
  void paintOrderDecidesWhatAClickSelects() {
    Project project = LoadProject(path_);
    // The text reaches from 200 to 400 on both axes and so covers the menu, which lies between 240
    // and 312, and shows around it.
    project.pages[0].texts = {{RECT{200, 200, 400, 400}, u"Under the menu"}};
    SaveProject(path_, project);
    // The menu's centre, 276, 276, lies in both objects, while 210, 210 is left of and above the
    // menu and so lies in the text alone.
    const QPoint onBoth = Centre(kElementRect), onTextAlone(210, 210);
    QCOMPARE(Edit([&](EditorWindow& window) {
               QCOMPARE(window.findChild<QAction*>("bring to front")->shortcut(), QKeySequence("Ctrl+Shift+]"));
               QCOMPARE(window.findChild<QAction*>("send to back")->shortcut(), QKeySequence("Ctrl+Shift+["));
               const auto clickAt = [&](QPoint at) {
                 QTest::mouseClick(window.View(), Qt::LeftButton, Qt::NoModifier, at);
               };
               clickAt(onBoth);
               // With no order given yet, the menu is above the text.
               QCOMPARE(window.View()->SelectedIndex(), 0);
               clickAt(onTextAlone);
               QCOMPARE(window.View()->SelectedText(), 0);
               Trigger(window, "bring to front");
               QCOMPARE(window.History().Stack().undoText(), QString("Bring to Front"));
               clickAt(onBoth);
               QCOMPARE(window.View()->SelectedText(), 0);
               QCOMPARE(window.View()->SelectedIndex(), -1);
               // The text is already at the front, so there is nothing to bring it over, while it
               // can still go back.
               QVERIFY(!window.findChild<QAction*>("bring forward")->isEnabled());
               QVERIFY(window.findChild<QAction*>("send backward")->isEnabled());
               // The count of steps before the command, to show that asking for a move that cannot
               // happen adds none.
               const int steps = window.History().Stack().count();
               Trigger(window, "bring forward");
               QCOMPARE(window.History().Stack().count(), steps);
               // The order goes back with the undo, and the click that follows selects the menu
               // again, as at the start.
               Trigger(window, "undo");
               clickAt(onBoth);
               QCOMPARE(window.View()->SelectedIndex(), 0);
               Trigger(window, "redo");
               clickAt(onBoth);
               QCOMPARE(window.View()->SelectedText(), 0);
               // The menu brought back over it by sending the text to the back.
               Trigger(window, "send to back");
               QCOMPARE(window.History().Stack().undoText(), QString("Send to Back"));
               clickAt(onBoth);
               QCOMPARE(window.View()->SelectedIndex(), 0);
               // The click before selected the menu, so this sends the menu back, not the text,
               // and the text is on top once more for the save.
               Trigger(window, "send to back");
               clickAt(onBoth);
               QCOMPARE(window.View()->SelectedText(), 0);
               Trigger(window, "save");
               window.close();
             }),
             0);
    const ProjectPage saved = LoadProject(path_).pages[0];
    // The list runs from back to front: the menu first, then the text painted over it, as the last
    // click found them.
    QCOMPARE(PaintOrder(saved), (std::vector<PageObject>{{PageObjectKind::Element, 0}, {PageObjectKind::Text, 0}}));
  }

  // A picture named relative to the project's folder shows wherever the program was started, as
  // publishing reads it; a project not saved yet has no folder, and never reads one from the
  // program's working folder.
  void relativePicturesAreReadInTheProjectsFolder() {
    QVERIFY(QDir(dir_.path()).mkpath("pics"));
    QImage red(40, 30, QImage::Format_RGB32);
    // One plain colour, so that a single pixel tells whether the picture was read.
    red.fill(Qt::red);
    QVERIFY(red.save(dir_.filePath("pics/red.png"), "PNG"));
    const ProjectImage picture{RECT{400, 300, 440, 330}, u"pics/red.png", u"Red"};
    Project project = OneMenuProject(*module_, kElementRect);
    project.pages[0].images.push_back(picture);
    SaveProject(path_, project);
    // Run from the project's own folder, a relative path would be found either way and the case
    // would show nothing.
    QVERIFY(QDir::currentPath() != dir_.path());
    const QString started = QDir::currentPath();
    QCOMPARE(Edit([&](EditorWindow& window) {
               // Draws the view anew at each call and takes the pixel at 420, 315, the middle of
               // the picture's rectangle.
               const auto shown = [&] { return window.View()->grab().toImage().pixelColor(420, 315); };
               QCOMPARE(shown(), QColor(Qt::red));
               Trigger(window, "new");
               // The same relative picture goes into the new project, which has no file and so no
               // folder to read it from.
               window.Session().SetImages(0, {picture});
               // The session was changed directly, not through a command of the window, so the
               // view is told to draw again.
               window.View()->Refresh();
               // Puts the file within reach of the working folder, so that a lookup there would
               // find it and draw red.
               QVERIFY(QDir::setCurrent(dir_.path()));
               // Taken now but compared only after the working folder is set back: a failed check
               // returns at once and would leave the later cases running in the wrong folder.
               const QColor unsaved = shown();
               QVERIFY(QDir::setCurrent(started));
               QVERIFY(unsaved != QColor(Qt::red));
             }),
             0);
  }

  // A copy kept in the project outlives its file: OK reads it, the project saves it, undo takes
  // it back; a file that cannot be kept is said in the dialog, which stays open.
  void aPictureKeptInTheProjectOutlivesItsFile() {
    const QString picture = dir_.filePath("wheel.png");
    QVERIFY(QImage(40, 30, QImage::Format_RGB32).save(picture, "PNG"));
    const QString notes = dir_.filePath("notes.png");
    // Named as a PNG but holding text, so it can be refused only by what is in it.
    std::ofstream(notes.toStdString()) << "just some text";
    // Read now, because the file is removed before the project is saved.
    const std::vector<uint8_t> bytes = ReadFileBytes(picture.toStdString());
    bool stayedOpen = false;
    QString problem;
    QCOMPARE(Edit([&](EditorWindow& window) {
               const auto images = [&] { return window.Session().Page(0).images; };
               {
                 const FileChoices choices({notes});
                 const WhenModalOpens refuse([&](QWidget* modal) {
                   auto* dialog = qobject_cast<QDialog*>(modal);
                   // With the description filled in, the copy is the one thing left to object to;
                   // the second accept below passes with nothing else changed.
                   modal->findChild<QLineEdit*>("alternative text")->setText("Notes");
                   modal->findChild<QCheckBox*>("keep copy")->setChecked(true);
                   dialog->accept();
                   // Read right after the accept that is refused; both results are compared only
                   // after the editor has ended, so that a mismatch cannot leave the dialog open.
                   stayedOpen = dialog->isVisible();
                   problem = modal->findChild<QLabel*>("problem")->text();
                   // Without a copy the same file is accepted, as it is then only named. This
                   // closes the dialog and lets the command return.
                   modal->findChild<QCheckBox*>("keep copy")->setChecked(false);
                   dialog->accept();
                 });
                 Trigger(window, "add image");
               }
               QCOMPARE(images().size(), size_t(1));
               QVERIFY(images()[0].bytes.empty());
               {
                 const FileChoices choices({picture});
                 const WhenModalOpens keep([](QWidget* modal) {
                   // The chooser opens from within the dialog here, so the file choice had to be
                   // set up before the double click.
                   modal->findChild<QPushButton*>("change file")->click();
                   modal->findChild<QCheckBox*>("keep copy")->setChecked(true);
                   qobject_cast<QDialog*>(modal)->accept();
                 });
                 QTest::mouseDClick(window.View(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
               }
               QCOMPARE(images()[0].file, Text(picture.toStdU16String()));
               QCOMPARE(images()[0].bytes, bytes);
               // The kept bytes are part of the edit: undo empties them and redo brings them back,
               // with no second look at the file.
               Trigger(window, "undo");
               QVERIFY(images()[0].bytes.empty());
               Trigger(window, "redo");
               QCOMPARE(images()[0].bytes, bytes);
               // Removed before the save, so the bytes in the saved project can come only from the
               // copy held in memory.
               QVERIFY(QFile::remove(picture));
               Trigger(window, "save");
               window.close();
             }),
             0);
    QVERIFY(stayedOpen);
    QVERIFY2(problem.contains("A copy cannot be kept: it is not a PNG, JPEG, GIF, WebP or SVG picture."),
             qPrintable(problem));
    QCOMPARE(LoadProject(path_).pages[0].images[0].bytes, bytes);
  }

  // The site's language, icon and script library in one dialog, one undo step; an icon file
  // that is too large, a link or not a picture is refused with the reason.
  void siteSettingsAreOneStep() {
    // The script covers the settings dialog, and the part after the editor has closed calls
    // ReadIconFile directly for the files it refuses.
    const QString icon = dir_.filePath("logo.svg");
    std::ofstream(icon.toStdString()) << "<svg/>";
    QCOMPARE(Edit([&](EditorWindow& window) {
               {
                 const FileChoices choices({icon});
                 const WhenModalOpens set([](QWidget* modal) {
                   modal->findChild<QLineEdit*>("language")->setText("de-CH");
                   modal->findChild<QComboBox*>("script library")->setCurrentIndex(1);
                   modal->findChild<QPushButton*>("choose icon")->click();
                   qobject_cast<QDialog*>(modal)->accept();
                 });
                 Trigger(window, "site settings");
               }
               const Project& site = window.Session().Current();
               QCOMPARE(site.language, Text(u"de-CH"));
               QCOMPARE(site.scriptLibrary, ScriptLibrary::AsNamed);
               // The icon is kept under a name of its own with the chosen file's ending: logo.svg
               // becomes favicon.svg.
               QCOMPARE(site.iconFile, Text(u"favicon.svg"));
               QCOMPARE(std::string(site.icon.begin(), site.icon.end()), std::string("<svg/>"));
               // One undo resets both the language and the icon, which shows that the dialog
               // recorded a single step.
               Trigger(window, "undo");
               QCOMPARE(window.Session().Current().language, Text(u"en"));
               QVERIFY(window.Session().Current().iconFile.empty());
             }),
             0);
    SiteSettings settings;
    // (1 << 20) + 1 is 1048577 bytes, one more than the largest size accepted.
    std::ofstream(dir_.filePath("big.png").toStdString()) << std::string((1 << 20) + 1, 'x');
    QVERIFY(ReadIconFile(dir_.filePath("big.png"), settings).contains("larger than 1 MB"));
    // The project file exists and is an ordinary file, so only its ending can be the reason here.
    QVERIFY(ReadIconFile(dir_.filePath("site.swp"), settings).contains("not an .svg, .png or .ico"));
    // The link leads to the very icon accepted above, so it is refused for being a link and not
    // for what it holds.
    QVERIFY(QFile::link(icon, dir_.filePath("link.svg")));
    QVERIFY(ReadIconFile(dir_.filePath("link.svg"), settings).contains("is not a file"));
    // None of the three refusals left anything behind in the settings.
    QVERIFY(settings.iconFile.empty());
  }

  void deletedElementIsGoneFromTheSavedProject() {
    QCOMPARE(Edit([](EditorWindow& window) {
               QTest::mouseClick(window.View(), Qt::LeftButton, Qt::NoModifier, Centre(kElementRect));
               Trigger(window, "delete");
               QVERIFY(!window.View()->Selected());
               Trigger(window, "save");
               window.close();
             }),
             0);
    QCOMPARE(LoadProject(path_).pages[0].elements.size(), size_t(0));
  }

  // A folder that holds files this project did not publish is asked about first, naming them;
  // the folder published to last is the one proposed next time.
  void publishAsksBeforeAFolderOfOtherFilesAndRemembersTheFolder() {
    // A folder apart from the project's, holding one file that no publish wrote.
    QTemporaryDir out;
    std::ofstream(out.filePath("notes.txt").toStdString()) << "the user's own";
    QString named;
    QString proposed;
    QCOMPARE(Edit([&](EditorWindow& window) {
               Trigger(window, "save");
               {
                 const FileChoices folder({out.path()});
                 // The answers are given in turn, one to each dialog: first the list of warnings,
                 // then the question about the other files.
                 const WhenModalOpens answers(
                     std::vector<WhenModalOpens::Act>{[](QWidget* modal) { AnswerWith(modal, "&Publish Anyway"); },
                                                      [&](QWidget* modal) {
                                                        auto* box = qobject_cast<QMessageBox*>(modal);
                                                        QCOMPARE(box->objectName(), QString("other files"));
                                                        named = box->informativeText();
                                                        Answer(modal, QMessageBox::Cancel);
                                                      }});
                 Trigger(window, "publish");
               }
               // After Cancel nothing has been written into the folder, so the second publish
               // below meets it unchanged.
               QVERIFY(!QFile::exists(out.filePath("index.html")));
               {
                 const FileChoices folder({out.path()});
                 // Three dialogs this time, since the publish goes through and ends with its
                 // report.
                 const WhenModalOpens answers(
                     std::vector<WhenModalOpens::Act>{[](QWidget* modal) { AnswerWith(modal, "&Publish Anyway"); },
                                                      [](QWidget* modal) { AnswerWith(modal, "&Publish Here"); },
                                                      [](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); }});
                 Trigger(window, "publish");
               }
               {
                 // An empty list of choices stands for a chooser that was cancelled; the publish
                 // goes no further, but what the chooser was asked is still recorded.
                 const FileChoices folder({});
                 const WhenModalOpens answers([](QWidget* modal) { AnswerWith(modal, "&Publish Anyway"); });
                 Trigger(window, "publish");
                 // value(0) gives an empty entry if no folder was asked for, so the comparison at
                 // the end fails instead of the index being out of range.
                 proposed = folder.asked.value(0).start;
               }
               window.close();
             }),
             0);
    QCOMPARE(named, QString("notes.txt"));
    QVERIFY(QFile::exists(out.filePath("index.html")));
    QVERIFY(QFile::exists(out.filePath("notes.txt")));
    QCOMPARE(proposed, out.path());
  }

  // A publish into a folder that an earlier publish was killed in puts that one's files back
  // first and says so in the status bar and in the dialog that ends the publish; what it put
  // back is asked about as the user's.
  void publishPutsBackWhatAKilledPublishSetAside() {
    QTemporaryDir out;
    // Sets up what a killed publish leaves: the old page under a name of its own, and a journal
    // whose tab-separated line says it belongs back at gone.html.
    std::ofstream(out.filePath(".spokewise-old-k-0").toStdString()) << "the gone page";
    std::ofstream(out.filePath(".spokewise-journal").toStdString())
        << "spokewise publish journal 1\nremove\tgone.html\t.spokewise-old-k-0\nplanned\n";
    QString said, named, listed;
    QCOMPARE(Edit([&](EditorWindow& window) {
               const FileChoices folder({out.path()});
               const WhenModalOpens answers(std::vector<WhenModalOpens::Act>{
                   [](QWidget* modal) { AnswerWith(modal, "&Publish Anyway"); },
                   [&](QWidget* modal) {
                     // Read while the question about other files is open, which shows that the
                     // files were put back before the user was asked.
                     said = window.statusBar()->currentMessage();
                     named = qobject_cast<QMessageBox*>(modal)->informativeText();
                     AnswerWith(modal, "&Publish Here");
                   },
                   [&](QWidget* modal) {
                     // The report lists what was put back ahead of the other warnings, so it is
                     // expected at index 0.
                     listed = modal->findChild<QListWidget*>("warnings")->item(0)->text();
                     qobject_cast<QDialog*>(modal)->reject();
                   }});
               Trigger(window, "publish");
               window.close();
             }),
             0);
    QCOMPARE(said, "An earlier publish of " + out.path() + " was interrupted; its files were put back.");
    QCOMPARE(listed, said);
    QCOMPARE(named, QString("gone.html"));
    QVERIFY(QFile::exists(out.filePath("index.html")));
    // The journal has to be gone once its files are back, or the next publish would find it and
    // act on it again.
    QVERIFY(!QFile::exists(out.filePath(".spokewise-journal")));
  }

  // The dialog that follows names the folder, the pages written and the warnings, and opens
  // the folder or the page.
  void publishWritesThePageIntoTheChosenFolder() {
    QTemporaryDir out;
    QString warnings;
    Published published;
    QCOMPARE(Edit([&](EditorWindow& window) {
               const FileChoices folder({out.path()});
               // Two dialogs in order: the warnings, which fill `warnings`, and the report, which
               // fills `published`.
               const WhenModalOpens answer(
                   std::vector<WhenModalOpens::Act>{PublishAnyway(warnings), ReadPublished(published)});
               Trigger(window, "publish");
               // Exactly one request reached the chooser, and it was for a folder and not a file.
               QCOMPARE(folder.asked.size(), qsizetype(1));
               QCOMPARE(folder.asked.front().kind, FileChooser::Kind::Folder);
               window.close();
             }),
             0);
    QVERIFY2(warnings.contains("the item \"Email\" has no link, so that it reloads the page"), qPrintable(warnings));
    QVERIFY2(warnings.contains("page \"Home\" (index.html) has no description"), qPrintable(warnings));
    // Five items without a link, and the menu open beyond a phone's width (its captions fit).
    QVERIFY2(warnings.contains("Phone layout: the open menu reaches from x"), qPrintable(warnings));
    // One warning a line: five items without a link, the phone layout and the missing description
    // make 7 lines, parted by 6 line breaks.
    QCOMPARE(warnings.count('\n'), 6);
    QCOMPARE(published.folder, "The site was published to " + out.path());
    QCOMPARE(published.written, (QStringList{"index.html (page)", "jquery-3.8.0.min.js (loaded by the pages)",
                                             "spokewise-access.js (loaded by the pages)"}));
    QVERIFY(published.wrapped);
    // The report repeats the warnings given before the publish, in the same order.
    QCOMPARE(published.warnings, warnings.split('\n'));
    QCOMPARE(published.opened,
             (QList<QUrl>{QUrl::fromLocalFile(out.path()), QUrl::fromLocalFile(out.filePath("index.html"))}));
    QVERIFY(QFile::exists(out.filePath("index.html")));
    QVERIFY(QFile::exists(out.filePath("jquery-3.8.0.min.js")));
  }

  // A linked file from outside the project's folder is copied only when the dialog that lists
  // it is answered so; Cancel publishes nothing.
  void publishAsksBeforeCopyingFilesFromOutside_data() {
    // The three answers differ in two results. Only Yes copies the file, while both Yes and No
    // publish the site.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("copied");
    QTest::addColumn<bool>("published");
    QTest::newRow("copy them") << int(QMessageBox::Yes) << true << true;
    QTest::newRow("skip them") << int(QMessageBox::No) << false << true;
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << false << false;
  }
  void publishAsksBeforeCopyingFilesFromOutside() {
    QFETCH(int, answer);
    QFETCH(bool, copied);
    QFETCH(bool, published);
    // The linked file needs a folder that is neither the project's nor the one published to, since
    // only a file outside the project is asked about.
    QTemporaryDir outside, out;
    const QString file = outside.filePath("private.pdf");
    std::ofstream(file.toStdString()) << "private";
    Project project = MakeDefaultProject(*module_);
    CPavixExtension element;
    element.m_MenuItems[0].m_strURL = u"file://" + file.toStdU16String();
    // Replaces the default project's first element by one whose first item has the link, so that
    // the publish has exactly this outside file to ask about.
    project.pages[0].elements[0].record = RecordOf(element);
    SaveProject(path_, project);
    QString question, listed, warnings;
    Published report;
    QCOMPARE(Edit([&](EditorWindow& window) {
               const FileChoices folder({out.path()});
               std::vector<WhenModalOpens::Act> acts = {PublishAnyway(warnings), [&](QWidget* modal) {
                                                          question = qobject_cast<QMessageBox*>(modal)->text();
                                                          listed = qobject_cast<QMessageBox*>(modal)->informativeText();
                                                          Answer(modal, QMessageBox::StandardButton(answer));
                                                        }};
               // After Cancel no report appears, so its act is added only for the answers that
               // publish.
               if (published) acts.push_back(ReadPublished(report));
               const WhenModalOpens answers(acts);
               Trigger(window, "publish");
               window.close();
             }),
             0);
    QCOMPARE(question, QString("A link or picture of this project names a file outside the project's folder. Copy it "
                               "into the published site, where anyone who gets the site can read it?"));
    QCOMPARE(listed, file);
    QCOMPARE(QFile::exists(out.filePath("index.html")), published);
    // The copy goes into a docs folder of the site, under the file's own name.
    QCOMPARE(QFile::exists(out.filePath("docs/private.pdf")), copied);
    // The publish dialog lists the copy, or warns of the file left out.
    QCOMPARE(report.written.contains("docs/private.pdf (copied from " + file + ")"), copied);
    if (published) {
      // What was said before the publish, then the file left out.
      QCOMPARE(report.warnings.mid(0, int(warnings.count('\n')) + 1), warnings.split('\n'));
      // Line breaks plus one is the number of earlier warnings, and a skipped file adds one more.
      // With 3 line breaks that is 4 warnings when copied and 5 when skipped.
      QCOMPARE(report.warnings.size(), int(warnings.count('\n')) + (copied ? 1 : 2));
      if (!copied)
        QVERIFY2(report.warnings.back().startsWith(file + " was not copied: "), qPrintable(report.warnings.back()));
    }
  }

  // A preview writes only the pages that changed since the one before; a page's new file name,
  // which the smart links of every page may lead to, writes them all again.
  void previewWritesOnlyThePagesThatChanged() {
    // Each file's identity: a page written again is a new file, renamed into place.
    const auto identities = [](const QList<QUrl>& opened) {
      // The last URL opened belongs to the newest preview; the folder it lies in holds the files
      // to look at.
      const QDir folder = QFileInfo(opened.back().toLocalFile()).absoluteDir();
      std::vector<ino_t> inodes;
      for (const char* name : {"index.html", "about.html", "guide.html"}) {
        struct stat status {};
        // A file that is not there is noted as 0.
        inodes.push_back(::stat(QFile::encodeName(folder.filePath(name)).constData(), &status) == 0 ? status.st_ino
                                                                                                    : 0);
      }
      return inodes;
    };
    std::vector<std::vector<ino_t>> seen;
    QCOMPARE(Edit([&](EditorWindow& window) {
               EditSession& session = window.Session();
               // The new pages get the indexes 1 and 2 after the Home page at 0, and those are
               // used below.
               session.AddPage(u"About", u"about.html", u"");
               session.AddPage(u"Guide", u"guide.html", u"");
               // The session is changed directly here and not through a command of the window, so
               // each change is recorded as a step by hand.
               window.History().Record("Add Pages");
               DesktopStandIn desktop;
               Trigger(window, "preview");
               seen.push_back(identities(desktop.opened));
               // Moves the menu 10 pixels to the right on page 0 and leaves the other two pages
               // alone.
               session.MoveElement(0, 0, RECT{250, 240, 322, 312});
               window.History().Record("Move Radial Menu");
               Trigger(window, "preview");
               seen.push_back(identities(desktop.opened));
               session.ChangePage(2, u"Guide", u"help.html", u"");
               window.History().Record("Rename Page");
               Trigger(window, "preview");
               seen.push_back(identities(desktop.opened));
               const WhenModalOpens discard([](QWidget* modal) { Answer(modal, QMessageBox::Discard); });
               window.close();
             }),
             0);
    QCOMPARE(seen.size(), size_t(3));
    // All three files were there at first, so the equalities below cannot hold merely because a
    // file is missing both times.
    for (ino_t inode : seen[0]) QVERIFY(inode != 0);
    QVERIFY(seen[1][0] != seen[0][0]);
    QCOMPARE(seen[1][1], seen[0][1]);
    QCOMPARE(seen[1][2], seen[0][2]);
    // A page renamed: every page is written again.
    QVERIFY(seen[2][0] != seen[1][0]);
    // Only index.html and about.html are compared, as guide.html is the name the third page has
    // just given up.
    QVERIFY(seen[2][1] != seen[1][1]);
  }

  // View > Show Open Menus draws each button where the module's open menu puts it, in its
  // colour; the selected element's alone with Show Open Menu of the Selected.
  void openMenusAreDrawnWhereThePagePutsThem() {
    QCOMPARE(Edit([&](EditorWindow& window) {
               // Large enough for the open menu's buttons to lie inside the part of the view that
               // is drawn and probed.
               window.resize(1400, 1000);
               PlacedElement& placed = window.Session().Elements(0)[0];
               SpokewiseOpenMenuButton first{};
               int triggerBox = 0;
               // The callback copies the first button and the trigger's size out, as the probe
               // needs them after the visit. The count is checked before the first button is read.
               QVERIFY(module_->VisitOpenMenu(*placed.element, [&](const SpokewiseOpenMenu& menu) {
                 QVERIFY(menu.buttonCount > 0);
                 first = menu.buttons[0];
                 // The border is drawn around the trigger, so it adds its width on both sides.
                 triggerBox = menu.triggerSide + 2 * menu.triggerBorderWidth;
               }));
               // Inside the circle, below its caption.
               const QPoint probe(placed.rect.left + int(first.centreX),
                                  placed.rect.top + int(first.centreY) + first.side / 2 - first.borderWidth - 4);
               // Red is in the lowest byte, then green, then blue, so 0x0000FF is pure red; the
               // bytes are taken apart to suit QColor.
               const QColor background(first.backgroundColor & 0xFF, (first.backgroundColor >> 8) & 0xFF,
                                       (first.backgroundColor >> 16) & 0xFF);
               auto shown = [&] { return window.View()->grab().toImage().pixelColor(probe); };
               // The trigger, open, is the closed menu's own drawing, its icon and all (the element's
               // rectangle is the trigger's square here).
               QCOMPARE(triggerBox, placed.rect.Width());
               const QRect trigger(placed.rect.left, placed.rect.top, triggerBox, triggerBox);
               auto triggerShown = [&] { return window.View()->grab().toImage().copy(trigger); };
               // Taken while the menus are closed, to compare with the same square once they are
               // open.
               const QImage closed = triggerShown();
               // The button's colour must not be there already, or finding it later would prove
               // nothing.
               QVERIFY(shown() != background);
               window.findChild<QAction*>("show open menus")->trigger();
               QCOMPARE(shown(), background);
               QCOMPARE(triggerShown(), closed);
               // The command is a toggle, so a second trigger hides the menus again.
               window.findChild<QAction*>("show open menus")->trigger();
               QVERIFY(shown() != background);
               // Only a selected menu can be shown open alone.
               QVERIFY(!window.findChild<QAction*>("show open menu")->isEnabled());
               window.View()->Select(0);
               QVERIFY(window.findChild<QAction*>("show open menu")->isEnabled());
               window.findChild<QAction*>("show open menu")->trigger();
               QCOMPARE(shown(), background);
               window.close();
             }),
             0);
  }

  // Preview publishes into a folder of its own, mode 0700, and opens the page being edited.
  void previewOpensThePageFromAPrivateFolder() {
    QList<QUrl> opened;
    QFile::Permissions folderPermissions;
    QCOMPARE(Edit([&](EditorWindow& window) {
               DesktopStandIn desktop;
               Trigger(window, "preview");
               // Copied out along with the folder's permissions while the window is open, since
               // the folder is removed when it closes.
               opened = desktop.opened;
               if (!opened.isEmpty())
                 folderPermissions = QFileInfo(QFileInfo(opened[0].toLocalFile()).absolutePath()).permissions();
               window.close();
             }),
             0);
    // Also guards the index in the next statement, as a failed comparison ends the test function
    // here.
    QCOMPARE(opened.size(), 1);
    const QFileInfo page(opened[0].toLocalFile());
    QCOMPARE(page.fileName(), QString("index.html"));
    QVERIFY(page.absolutePath() != QFileInfo(QString::fromStdString(path_)).absolutePath());
    QVERIFY(folderPermissions & QFile::ReadOwner);
    // Neither the group nor others may read the folder; masking leaves just those two bits, which
    // have to be empty.
    QCOMPARE(folderPermissions & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    QVERIFY2(page.absolutePath().startsWith(QDir::tempPath() + "/spokewise-preview-"), qPrintable(page.absolutePath()));
    // The folder goes with the window.
    QVERIFY(!QFileInfo::exists(page.absolutePath()));
  }

  // Files named relatively, a picture and a text's linked file, are read beside the project file
  // as a publish reads them, wherever the program runs.
  void previewFindsTheFilesBesideTheProject() {
    QVERIFY(QDir(dir_.path()).mkpath("art"));
    // Begins with the signature of a GIF file; the rest is filler.
    std::ofstream(dir_.filePath("art/wheel.gif").toStdString()) << "GIF89a....";
    std::ofstream(dir_.filePath("art/prices.pdf").toStdString()) << "prices";
    Project project = LoadProject(path_);
    // The two relative paths cover both ways a project names a file: a picture's own field here,
    // and a link inside a text's Markdown below.
    project.pages[0].images.push_back({RECT{0, 0, 10, 10}, u"art/wheel.gif", u"A wheel", false, u""});
    project.pages[0].texts.push_back({RECT{0, 100, 200, 200}, u"[prices](art/prices.pdf)"});
    SaveProject(path_, project);
    // Makes sure the files cannot be found by way of the working folder.
    QVERIFY(QDir::currentPath() != dir_.path());
    QStringList copied;
    QCOMPARE(Edit([&](EditorWindow& window) {
               DesktopStandIn desktop;
               Trigger(window, "preview");
               if (!desktop.opened.isEmpty()) {
                 const QDir site = QFileInfo(desktop.opened[0].toLocalFile()).absoluteDir();
                 // The preview arranges them anew: the picture goes into images, the linked file
                 // beside the page. They are looked for here, while the window still keeps the
                 // folder.
                 for (const char* file : {"images/wheel.gif", "prices.pdf"})
                   if (site.exists(file)) copied << file;
               }
               window.close();
             }),
             0);
    QCOMPARE(copied, (QStringList{"images/wheel.gif", "prices.pdf"}));
  }

  // A preview folder that no running program holds (its editor crashed) goes when the next
  // editor starts; one that a running program holds stays.
  void previewFoldersLeftByADeadProgramGoAtStartUp() {
    const QDir temporary(QDir::tempPath());
    // Given a subfolder and a file, so that removing it has to work on a folder that is not empty.
    QVERIFY(temporary.mkpath("spokewise-preview-dead01/docs"));
    std::ofstream(temporary.filePath("spokewise-preview-dead01/index.html").toStdString()) << "old";
    QVERIFY(temporary.mkpath("spokewise-preview-alive1"));
    const int held =
        open(QFile::encodeName(temporary.filePath("spokewise-preview-alive1")).constData(), O_RDONLY | O_DIRECTORY);
    // A flock lock belongs to the open descriptor and not to the process, so the editor made below
    // meets it as if another program held it, though both run in this one. LOCK_NB fails at once
    // instead of waiting.
    QVERIFY(held >= 0 && flock(held, LOCK_EX | LOCK_NB) == 0);
    // Constructing the window is enough to clear the old folders; it is never shown.
    EditorWindow window(*module_, QString::fromStdString(path_));
    QVERIFY(!temporary.exists("spokewise-preview-dead01"));
    QVERIFY(temporary.exists("spokewise-preview-alive1"));
    // Closing the descriptor gives up the lock, and the folder, which the editor had to leave, is
    // then removed by hand.
    close(held);
    QVERIFY(QDir(temporary.filePath("spokewise-preview-alive1")).removeRecursively());
  }

  void missingProjectStartsAsANewOneAndSaveWritesIt() {
    // Takes away the file that init has just saved, so that the path names nothing.
    std::filesystem::remove(path_);
    QCOMPARE(Edit([](EditorWindow& window) {
               QCOMPARE(window.Session().Elements(0).size(), size_t(1));
               // The new project counts as unchanged although it is not on disk yet, and the save
               // command has to write it all the same.
               QVERIFY(!window.isWindowModified());
               Trigger(window, "save");
               window.close();
             }),
             0);
    QVERIFY(std::filesystem::exists(path_));
  }

  // The editor's picture is the window a person sees on the project, its first menu selected.
  void editorShotShowsTheWindowOnTheProject() {
    const QString out = dir_.filePath("editor.png");
    // Runs the built program as a process of its own; the same window is then made in this process
    // and the two pictures are compared pixel by pixel.
    const ProgramResult shot = RunProgram(SPOKEWISE_PROGRAM, {"screenshot", "editor", path_, out.toStdString()});
    QCOMPARE(shot.exitCode, 0);
    EditorWindow window(*module_, QString::fromStdString(path_));
    window.View()->Select(0);
    window.show();
    // Lets the pending layout and painting finish before the window is grabbed.
    QApplication::processEvents();
    // Both pictures are brought to one format, so that a difference in how they are stored does
    // not count as a difference in what they show.
    const QImage expected = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(QImage(out).convertToFormat(QImage::Format_RGB32), expected);
  }

  // The guide's pictures of the text block and picture dialogs are the dialogs a person sees on
  // the demo's Home.
  void dialogShotsShowTheDemosHome_data() {
    QTest::addColumn<QString>("shot");
    QTest::newRow("text block") << "text-dialog";
    QTest::newRow("picture") << "picture-dialog";
  }
  void dialogShotsShowTheDemosHome() {
    QFETCH(QString, shot);
    const QString out = dir_.filePath(shot + ".png");
    const ProgramResult result = RunProgram(SPOKEWISE_PROGRAM, {"screenshot", shot.toStdString(), out.toStdString()});
    QCOMPARE(result.exitCode, 0);
    // The dialogs are filled from the default project's first page, the same content the program's
    // shots are to show.
    const ProjectPage home = MakeDefaultProject(*module_).pages[0];
    std::unique_ptr<QDialog> dialog;
    if (shot == "text-dialog")
      dialog = std::make_unique<MarkdownDialog>("Edit Text Block", home.texts[0].markdown, nullptr);
    else
      dialog = std::make_unique<ImageDialog>("Edit Picture", home.images[0], "", nullptr);
    dialog->show();
    QApplication::processEvents();
    const QImage expected = dialog->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(QImage(out).convertToFormat(QImage::Format_RGB32), expected);
    // Only the picture dialog has this box, and for the demo's picture it has to be ticked.
    if (shot == "picture-dialog") QVERIFY(dialog->findChild<QCheckBox*>("keep copy")->isChecked());
  }

  // Exit code 2 goes with arguments that do not fit the command, 1 with a request that was
  // understood but failed on the project it named. Words beginning with @ name files in the test's
  // folder.
  void badRequestsFailClearly_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("two projects") << QStringList{"edit", "a.swp", "b.swp"} << 2 << "one word too many: b.swp";
    QTest::newRow("an unknown option") << QStringList{"edit", "--new"} << 2 << "unknown option --new";
    QTest::newRow("a shot of a damaged project") << QStringList{"screenshot", "editor", "@damaged.swp", "@out.png"} << 1
                                                 << "damaged.swp: the project is damaged";
    // The one path given is taken for the project, so it is the PNG file that the message reports
    // as missing.
    QTest::newRow("a shot without its project")
        << QStringList{"screenshot", "editor", "@out.png"} << 2 << "missing the PNG file to write";
    QTest::newRow("a record for the editor's shot")
        << QStringList{"screenshot", "editor", "--record", "@damaged.swp", "@damaged.swp", "@out.png"} << 2
        << "--record does not apply to the editor's shot";
    QTest::newRow("a site for the picture dialog's shot")
        << QStringList{"screenshot", "picture-dialog", "--site", "@damaged.swp", "@out.png"} << 2
        << "--site does not apply to the picture-dialog shot";
  }
  void badRequestsFailClearly() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    // Written for every row, also for those that never come to read it, so that no row depends on
    // another having run.
    std::ofstream(dir_.filePath("damaged.swp").toStdString(), std::ios::binary | std::ios::trunc) << "damaged";
    const ProgramResult result = RunProgram(SPOKEWISE_PROGRAM, ArgumentsIn(dir_, arguments));
    QCOMPARE(result.exitCode, exitCode);
    // Looks for the message within the error output, and prints the whole of that output when it
    // is not there.
    QVERIFY2(QString::fromStdString(result.err).contains(message), result.err.c_str());
  }
};

QTEST_MAIN(EditHostTest)
#include "edit_host_test.moc"
