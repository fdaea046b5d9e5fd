// `cmake --install` into a prefix of its own, then the installed program as a user starts it:
// from another working folder, finding its module, guide and page files; its menu entry valid;
// its projects known to the desktop by name and by their leading bytes.
#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run {
  int exitCode = -1;
  QString out;
  QString err;
};

// Runs `program` from the root folder, as a menu or another folder's shell would.
Run RunFromRoot(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.setWorkingDirectory(QStringLiteral("/"));
  process.start(program, arguments);
  if (!process.waitForFinished(60000)) return {};
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace

class InstallTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir m_prefix;
  QTemporaryDir m_work;

  QString Installed(const QString& path) const { return m_prefix.filePath(path); }

 private slots:
  void initTestCase() {
    const Run install = RunFromRoot(SPOKEWISE_CMAKE, {"--install", SPOKEWISE_BUILD_DIR, "--prefix", m_prefix.path()});
    QVERIFY2(install.exitCode == 0, qPrintable(install.err));
  }

  void everyPartIsInItsPlace() {
    for (const char* path : {"bin/spokewise", "lib/spokewise/Spokewise.pvx", "lib/spokewise/Spokewise.pdf",
                             "lib/spokewise/spokewise-access.css", "lib/spokewise/spokewise-access.js",
                             "share/doc/spokewise/Spokewise.pdf", "share/applications/spokewise.desktop",
                             "share/mime/packages/spokewise.xml", "share/icons/hicolor/scalable/apps/spokewise.svg",
                             "share/man/man1/spokewise.1"})
      QVERIFY2(QFile::exists(Installed(path)), path);
    QVERIFY(!QDir(Installed("lib/spokewise")).entryList({"jquery-*.js"}).isEmpty());
  }

  // From the root folder the program finds the module it was installed with, and the files the
  // published pages load.
  void theInstalledProgramRunsFromAnyFolder() {
    const QString program = Installed("bin/spokewise");
    const Run version = RunFromRoot(program, {"--version"});
    QCOMPARE(version.exitCode, 0);
    QVERIFY2(version.out.contains("module " + Installed("lib/spokewise/Spokewise.pvx") + ", version "),
             qPrintable(version.out));
    const QString project = m_work.filePath("demo.spokewise"), site = m_work.filePath("site");
    QCOMPARE(RunFromRoot(program, {"new", "--demo", project}).exitCode, 0);
    const Run publish = RunFromRoot(program, {"publish", project, site});
    QVERIFY2(publish.exitCode == 0, qPrintable(publish.err));
    for (const char* file : {"index.html", "spokewise-access.js"}) QVERIFY2(QFile::exists(site + "/" + file), file);
    // The script library the pages load, whichever release the project asks for.
    QVERIFY(!QDir(site).entryList({"jquery-*.js"}).isEmpty());
  }

  void theMenuEntryIsValid() {
    const Run validate =
        RunFromRoot(SPOKEWISE_DESKTOP_FILE_VALIDATE, {Installed("share/applications/spokewise.desktop")});
    QCOMPARE(validate.exitCode, 0);
    QCOMPARE(validate.out + validate.err, QString());
  }

  // A project is known by its name, and by its bytes under any name: projects of earlier
  // versions end in .swp.
  void projectsAreKnownByNameAndByTheirBytes() {
    const Run update = RunFromRoot(SPOKEWISE_UPDATE_MIME_DATABASE, {Installed("share/mime")});
    QVERIFY2(update.exitCode == 0, qPrintable(update.err));
    // The desktop's file types are the installed ones alone.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(m_prefix.filePath("share")));
    const QString project = m_work.filePath("site.spokewise"), older = m_work.filePath("older.swp");
    QCOMPARE(RunFromRoot(Installed("bin/spokewise"), {"new", project}).exitCode, 0);
    QVERIFY(QFile::copy(project, older));
    const QString text = m_work.filePath("notes.spokewise");
    QFile notes(text);
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("notes, not a project\n");
    notes.close();
    const QMimeDatabase types;
    for (const QString& path : {project, older, text})
      QCOMPARE(types.mimeTypeForFile(path).name(), QString("application/x-spokewise-project"));
    QCOMPARE(types.mimeTypeForFile(older, QMimeDatabase::MatchContent).name(),
             QString("application/x-spokewise-project"));
    QCOMPARE(types.mimeTypeForName("application/x-spokewise-project").iconName(), QString("spokewise"));
  }
};

QTEST_GUILESS_MAIN(InstallTest)
#include "install_test.moc"
