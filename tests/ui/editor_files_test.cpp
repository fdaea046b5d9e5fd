// The editor's files as a desktop program handles them, driven through its window: a damaged
// project says what is wrong in the window and leaves the editor usable, a failed save keeps
// the edits and offers Save As, projects opened and saved are offered again under Open Recent,
// pictures in the project's folder move with it, and the editor without a project starts a new
// one.
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "host/editor/DesignView.h"
#include "host/editor/EditorWindow.h"
#include "host/editor/ProjectFiles.h"
#include "host/editor/RecentFiles.h"
#include "host/project/DefaultProject.h"
#include "support/EditorDriving.h"
#include "support/ModalDriver.h"
#include "support/ModuleFixture.h"

namespace {

// Keeps the message box's text and informative text, then lets `answer` close it.
WhenModalOpens::Act ReadMessage(QString& text, QString& details, const WhenModalOpens::Act& answer) {
  return [&text, &details, answer](QWidget* modal) {
    text = qobject_cast<QMessageBox*>(modal)->text();
    details = qobject_cast<QMessageBox*>(modal)->informativeText();
    answer(modal);
  };
}

size_t ElementsOf(const QString& path) { return LoadProject(path.toStdString()).pages[0].elements.size(); }

// The file the project at `path` names for its first page's first picture.
std::u16string FileOfPicture(const QString& path) { return LoadProject(path.toStdString()).pages[0].images[0].file; }

}  // namespace

class EditorFilesTest : public QObject {
  Q_OBJECT

 private:
  ModuleFixture fixture_;
  std::unique_ptr<QTemporaryDir> dir_;

  QString PathOf(const char* name) const { return dir_->filePath(name); }
  QString WriteProject(const char* name) {
    SaveProject(PathOf(name).toStdString(), MakeDefaultProject(fixture_.Module()));
    return PathOf(name);
  }

 private slots:
  void initTestCase() { fixture_.Load(); }
  void init() {
    fixture_.StartCase();
    dir_ = std::make_unique<QTemporaryDir>();
  }
  void cleanup() {
    fixture_.EndCase();
    dir_.reset();
  }

  // The message names the file and what is wrong; Close leaves a new project to work on,
  // Open Another opens the file picked. The damaged file is never written.
  void aDamagedProjectIsSaidInTheWindow_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("openAnother");
    QTest::newRow("not a project") << QByteArray("not a project") << "the project is damaged" << false;
    const std::vector<uint8_t> whole = EncodeProject(MakeDefaultProject(fixture_.Module()));
    const QByteArray half(reinterpret_cast<const char*>(whole.data()), qsizetype(whole.size() / 2));
    QTest::newRow("cut short, then another") << half << "the project is damaged" << true;
  }
  void aDamagedProjectIsSaidInTheWindow() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    QFETCH(bool, openAnother);
    const QString damaged = PathOf("damaged.swp");
    std::ofstream(damaged.toStdString(), std::ios::binary).write(bytes.data(), bytes.size());
    const QString other = WriteProject("other.swp");
    QString text, details;
    std::vector<WhenModalOpens::Act> acts{ReadMessage(text, details, [&](QWidget* modal) {
      if (openAnother)
        AnswerWith(modal, "&Open Another...");
      else
        Answer(modal, QMessageBox::Close);
    })};
    const FileChoices chosen(openAnother ? QStringList{other} : QStringList());
    const WhenModalOpens answers(acts);
    EditorWindow window(fixture_.Module(), damaged);
    window.show();
    QTRY_VERIFY(!text.isEmpty());
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(text, QString("The project damaged.swp cannot be opened."));
    QVERIFY2(details.contains(problem), qPrintable(details));
    QCOMPARE(window.Files().Path(), openAnother ? other : QString());
    // The editor works on: a menu added, and saved where the user says, not over the damaged file.
    Trigger(window, "add");
    QCOMPARE(window.Session().Elements(0).size(), size_t(2));
    if (!openAnother) {
      const FileChoices saveAs({PathOf("rescued.swp")});
      Trigger(window, "save");
      QCOMPARE(ElementsOf(PathOf("rescued.swp")), size_t(2));
    }
    QFile stored(damaged);
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QCOMPARE(stored.readAll(), bytes);
  }

  // A save into a folder that is gone says why and keeps every edit; Save As then saves them.
  void aFailedSaveKeepsTheEdits_data() {
    QTest::addColumn<bool>("saveAs");
    QTest::newRow("cancelled") << false;
    QTest::newRow("saved elsewhere") << true;
  }
  void aFailedSaveKeepsTheEdits() {
    QFETCH(bool, saveAs);
    const QString folder = PathOf("gone");
    QDir().mkdir(folder);
    const QString path = folder + "/site.swp";
    SaveProject(path.toStdString(), MakeDefaultProject(fixture_.Module()));
    EditorWindow window(fixture_.Module(), path);
    window.show();
    Trigger(window, "add");
    std::filesystem::remove_all(folder.toStdString());
    QString text, details;
    std::vector<WhenModalOpens::Act> acts{ReadMessage(text, details, [&](QWidget* modal) {
      if (saveAs)
        AnswerWith(modal, "Save &As...");
      else
        Answer(modal, QMessageBox::Cancel);
    })};
    const FileChoices chosen(saveAs ? QStringList{PathOf("elsewhere.swp")} : QStringList());
    const WhenModalOpens answers(acts);
    Trigger(window, "save");
    QCOMPARE(chosen.asked.size(), qsizetype(saveAs ? 1 : 0));
    QCOMPARE(text, "The project cannot be saved to " + path + ".");
    QVERIFY2(details.contains("No such file or directory"), qPrintable(details));
    QCOMPARE(window.Session().Elements(0).size(), size_t(2));
    QCOMPARE(window.isWindowModified(), !saveAs);
    QCOMPARE(window.Files().Path(), saveAs ? PathOf("elsewhere.swp") : path);
    if (saveAs) QCOMPARE(ElementsOf(PathOf("elsewhere.swp")), size_t(2));
  }

  void projectsOpenedAndSavedAreOfferedAgain() {
    const QString first = WriteProject("first.swp"), second = WriteProject("second.swp");
    EditorWindow window(fixture_.Module(), first);
    window.show();
    {
      const FileChoices open({second});
      Trigger(window, "open");
      QCOMPARE(open.asked.front().kind, FileChooser::Kind::OpenFile);
      QCOMPARE(open.asked.front().start, QFileInfo(first).absolutePath());
    }
    QCOMPARE(window.Files().Path(), second);
    QVERIFY(window.windowTitle().startsWith("second.swp"));
    QVERIFY(!window.findChild<QAction*>("save as")->shortcut().isEmpty());
    {
      const FileChoices saveAs({PathOf("third")});
      Trigger(window, "save as");
      // Save As proposes the project's own file.
      QCOMPARE(saveAs.asked.front().kind, FileChooser::Kind::SaveFile);
      QCOMPARE(saveAs.asked.front().start, second);
    }
    // A name chosen without an extension gets the project's.
    QCOMPARE(window.Files().Path(), PathOf("third.spokewise"));
    QCOMPARE(RecentFiles().Paths(), (QStringList{PathOf("third.spokewise"), second, first}));
    auto* recent = window.findChild<QMenu*>("recent");
    emit recent->aboutToShow();
    QCOMPARE(recent->actions().size(), 3);
    QCOMPARE(recent->actions()[2]->text(), "first.swp \u2014 " + QFileInfo(first).absolutePath());
    recent->actions()[2]->trigger();
    QCOMPARE(window.Files().Path(), first);
  }

  // A project of an earlier version, named .swp, opens and saves under its own name.
  void anOlderProjectSavesUnderItsOwnName() {
    const QString path = WriteProject("older.swp");
    EditorWindow window(fixture_.Module(), path);
    window.show();
    Trigger(window, "add");
    const FileChoices none({});
    Trigger(window, "save");
    QVERIFY(none.asked.isEmpty());
    QCOMPARE(window.Files().Path(), path);
    QCOMPARE(ElementsOf(path), size_t(2));
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{"older.swp"});
  }

  void recentProjectsKeepTheNewestOnce() {
    RecentFiles recent;
    for (int i = 0; i < RecentFiles::kLimit + 2; ++i) recent.Add(PathOf(qPrintable(QString("p%1.swp").arg(i))));
    recent.Add(PathOf("p5.swp"));
    const QStringList paths = recent.Paths();
    QCOMPARE(paths.size(), RecentFiles::kLimit);
    QCOMPARE(paths.front(), PathOf("p5.swp"));
    QCOMPARE(paths.count(PathOf("p5.swp")), 1);
    QVERIFY(!paths.contains(PathOf("p0.swp")));
    recent.Remove(PathOf("p5.swp"));
    QVERIFY(!recent.Paths().contains(PathOf("p5.swp")));
    QCOMPARE(RecentFiles::MenuText("/home/me/R&D/site.swp"), QString("site.swp \u2014 /home/me/R&&D"));
  }

  // A picture in the project's folder is saved by its place in the folder: the folder moved, the
  // picture is drawn from its new place; saved into another folder, the project names it whole.
  void picturesMoveWithTheProjectFolder() {
    QVERIFY(QDir().mkpath(PathOf("studio/pictures")));
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(PathOf("studio/pictures/red.png")));
    const QString path = PathOf("studio/site.spokewise");
    SaveProject(path.toStdString(), MakeBlankProject());
    {
      EditorWindow window(fixture_.Module(), path);
      window.show();
      const FileChoices picture({PathOf("studio/pictures/red.png")});
      const WhenModalOpens describe([](QWidget* modal) {
        modal->findChild<QLineEdit*>("alternative text")->setText("Red");
        qobject_cast<QDialog*>(modal)->accept();
      });
      Trigger(window, "add image");
      Trigger(window, "save");
    }
    QCOMPARE(FileOfPicture(path), std::u16string(u"pictures/red.png"));
    QVERIFY(QDir().rename(PathOf("studio"), PathOf("moved")));
    const QString moved = PathOf("moved/site.spokewise");
    EditorWindow window(fixture_.Module(), moved);
    window.show();
    QCOMPARE(window.Session().Page(0).images[0].file, PathOf("moved/pictures/red.png").toStdU16String());
    QCOMPARE(window.View()->grab().toImage().pixelColor(60, 55), QColor(Qt::red));
    QVERIFY(QDir().mkdir(PathOf("elsewhere")));
    const FileChoices saveAs({PathOf("elsewhere/site.spokewise")});
    Trigger(window, "save as");
    QCOMPARE(FileOfPicture(PathOf("elsewhere/site.spokewise")), PathOf("moved/pictures/red.png").toStdU16String());
  }

  // New asks about unsaved changes first and starts a project of its own, with no file yet.
  void newAsksFirstThenStartsUntitled() {
    const QString path = WriteProject("site.swp");
    EditorWindow window(fixture_.Module(), path);
    window.show();
    Trigger(window, "add");
    {
      const WhenModalOpens keep([](QWidget* modal) { Answer(modal, QMessageBox::Cancel); });
      Trigger(window, "new");
    }
    QCOMPARE(window.Files().Path(), path);
    const WhenModalOpens discard([](QWidget* modal) { Answer(modal, QMessageBox::Discard); });
    Trigger(window, "new");
    QCOMPARE(window.Files().Path(), QString());
    QVERIFY(window.windowTitle().startsWith("Untitled[*]"));
    QVERIFY(!window.isWindowModified());
    QCOMPARE(ElementsOf(path), size_t(1));
    // A blank site: one page, Home, with nothing on it.
    QCOMPARE(window.Session().Current().pages.size(), size_t(1));
    QCOMPARE(window.Session().Current().pages[0].title, std::u16string(u"Home"));
    QCOMPARE(window.Session().Elements(0).size(), size_t(0));
    // Save As proposes a new project's name in a folder that is there.
    {
      const FileChoices cancel({});
      Trigger(window, "save as");
      const QFileInfo proposed(cancel.asked.value(0).start);
      QCOMPARE(proposed.fileName(), QString("Untitled.spokewise"));
      QVERIFY(proposed.absoluteDir().exists());
    }
    Trigger(window, "new from demo");
    QCOMPARE(window.Session().Current().pages.size(), MakeDefaultProject(fixture_.Module()).pages.size());
    QCOMPARE(window.Session().Elements(0).size(), size_t(1));
  }
};

QTEST_MAIN(EditorFilesTest)
#include "editor_files_test.moc"
