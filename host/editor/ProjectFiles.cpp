#include "host/editor/ProjectFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <filesystem>

#include "host/editor/EditHistory.h"
#include "host/editor/EditSession.h"
#include "host/editor/FileChooser.h"
#include "host/project/DefaultProject.h"
#include "host/project/PicturePaths.h"

namespace {

// Where a project without a file is first saved or looked for: the user's documents folder
// where there is one, else the home folder (a missing folder would be taken for a file name).
QString NewProjectFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

std::string NativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The folder of the project file at `path`, which its pictures are named relative to.
std::filesystem::path FolderOf(const QString& path) { return NativePath(QFileInfo(path).absolutePath()); }

}  // namespace

ProjectFiles::ProjectFiles(const ExtensionModule& module, EditSession& session, EditHistory& history, QWidget* window)
    : QObject(window), module_(module), session_(session), history_(history), window_(window) {}

QString ProjectFiles::DisplayName() const { return path_.isEmpty() ? tr("Untitled") : QFileInfo(path_).fileName(); }

void ProjectFiles::Start(const QString& path) {
  if (path.isEmpty() || !QFileInfo::exists(path)) return StartNew(path, MakeDefaultProject(module_));
  const QString problem = Read(path);
  if (problem.isEmpty()) return;
  // The window is not on the screen yet: it starts with a new project and says why once it is.
  StartNew({}, MakeDefaultProject(module_));
  QTimer::singleShot(0, this, [this, path, problem] { ReportUnreadable(path, problem); });
}

void ProjectFiles::New() {
  if (MayLeaveProject()) StartNew({}, MakeBlankProject());
}

void ProjectFiles::NewFromDemo() {
  if (MayLeaveProject()) StartNew({}, MakeDefaultProject(module_));
}

void ProjectFiles::OpenChosen() {
  if (!MayLeaveProject()) return;
  const QString path = Choose(false);
  if (!path.isEmpty()) OpenFile(path);
}

void ProjectFiles::Open(const QString& path) {
  if (MayLeaveProject()) OpenFile(path);
}

bool ProjectFiles::Save() { return path_.isEmpty() ? SaveAs() : SaveTo(path_); }

bool ProjectFiles::SaveAs() {
  const QString path = Choose(true);
  return !path.isEmpty() && SaveTo(path);
}

// True means the project may be replaced or closed. Choosing Save gives true only if the save
// succeeds, so a failed save or a cancelled file dialog keeps the project open.
bool ProjectFiles::MayLeaveProject() {
  if (!session_.IsModified()) return true;
  const auto answer = QMessageBox::question(
      window_, tr("Spokewise"), tr("The project %1 has unsaved changes. Save them first?").arg(DisplayName()),
      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
  return answer == QMessageBox::Discard || (answer == QMessageBox::Save && Save());
}

void ProjectFiles::OpenFile(const QString& path) {
  const QString problem = Read(path);
  if (!problem.isEmpty()) ReportUnreadable(path, problem);
}

QString ProjectFiles::Read(const QString& path) {
  try {
    Project project = LoadProject(NativePath(path));
    ResolvePicturePaths(project, FolderOf(path));
    session_.Restore(std::move(project));
  } catch (const std::runtime_error& error) {  // ProjectError or EditError: the session is as it was
    recent_.Remove(path);
    return QString::fromStdString(error.what());
  }
  Adopt(path);
  recent_.Add(path);
  return {};
}

void ProjectFiles::ReportUnreadable(const QString& path, const QString& problem) {
  QMessageBox box(QMessageBox::Warning, tr("Open Project"),
                  tr("The project %1 cannot be opened.").arg(QFileInfo(path).fileName()), QMessageBox::Close, window_);
  box.setObjectName(QStringLiteral("unreadable project"));
  box.setInformativeText(problem);
  QPushButton* another = box.addButton(tr("&Open Another..."), QMessageBox::AcceptRole);
  box.setDefaultButton(another);
  box.exec();
  // Another choice goes through OpenFile, which comes back here if that file is unreadable too,
  // until one opens or the user gives up.
  if (box.clickedButton() != another) return;
  const QString chosen = Choose(false);
  if (!chosen.isEmpty()) OpenFile(chosen);
}

void ProjectFiles::StartNew(const QString& path, Project project) {
  session_.Restore(std::move(project));
  Adopt(path);
}

// The signal comes last because its listeners read the name and the modified state at once.
void ProjectFiles::Adopt(const QString& path) {
  path_ = path;
  session_.MarkSaved();
  history_.Clear();
  emit projectChanged();
}

bool ProjectFiles::SaveTo(const QString& path) {
  try {
    Project project = session_.Current();
    RelatePicturePaths(project, FolderOf(path));
    SaveProject(NativePath(path), project);
  } catch (const ProjectError& error) {
    QMessageBox box(QMessageBox::Warning, tr("Save Project"),
                    tr("The project cannot be saved to %1.").arg(QFileInfo(path).absoluteFilePath()),
                    QMessageBox::Cancel, window_);
    box.setObjectName(QStringLiteral("failed save"));
    box.setInformativeText(tr("%1\n\nYour changes are still here: save them to another file with Save As.")
                               .arg(QString::fromStdString(error.what())));
    QPushButton* saveAs = box.addButton(tr("Save &As..."), QMessageBox::AcceptRole);
    box.setDefaultButton(saveAs);
    box.exec();
    return box.clickedButton() == saveAs && SaveAs();
  }
  const bool moved = path != path_;
  path_ = path;
  session_.MarkSaved();
  recent_.Add(path);
  if (moved) emit projectChanged();
  emit saved();
  return true;
}

QString ProjectFiles::Choose(bool forSaving) {
  const QString folder = path_.isEmpty() ? NewProjectFolder() : QFileInfo(path_).absolutePath();
  // Saving proposes the project's own file, or a new project's name in that folder.
  const QString proposed =
      !path_.isEmpty() ? path_ : QDir(folder).filePath(tr("Untitled") + QStringLiteral(".spokewise"));
  const FileChooser::Request request{forSaving ? FileChooser::Kind::SaveFile : FileChooser::Kind::OpenFile,
                                     forSaving ? tr("Save Project As") : tr("Open Project"),
                                     forSaving ? proposed : folder,
                                     tr("Spokewise projects (*.spokewise *.swp);;All files (*)")};
  const QString chosen = ChooseFile(window_, request);
  // A name typed without an extension gets the project's (projects of earlier versions, .swp,
  // keep theirs: Save writes to the file's own name).
  if (forSaving && !chosen.isEmpty() && QFileInfo(chosen).suffix().isEmpty())
    return chosen + QStringLiteral(".spokewise");
  return chosen;
}
