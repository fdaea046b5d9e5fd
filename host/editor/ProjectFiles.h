#pragma once

#include <QObject>
#include <QString>

#include "host/editor/RecentFiles.h"
#include "host/project/Project.h"

class EditHistory;
class EditSession;
class ExtensionModule;
class QWidget;

// The file side of the editor window, as a desktop program handles its documents: New, Open,
// Save, Save As and the recent projects, with the desktop's file dialogs. Every failure is said
// in the window, with what went wrong and a way on: a project that cannot be opened offers
// another file, a save that fails offers Save As. Nothing the user made is lost on the way: the
// session changes only once another project has been read whole, and unsaved changes are asked
// about first.
class ProjectFiles : public QObject {
  Q_OBJECT

 public:
  ProjectFiles(const ExtensionModule& module, EditSession& session, EditHistory& history, QWidget* window);

  // The project's file; empty while the project has none yet.
  const QString& Path() const { return path_; }
  // The file's name for the title, "Untitled" without one.
  QString DisplayName() const;
  RecentFiles& Recent() { return recent_; }

  // What `spokewise edit` starts with: the project at `path`; a new one when there is no file
  // there (saved to `path`) or no path at all (saved where the user says).
  void Start(const QString& path);

  // The commands of the File menu. New (a blank project), New from Demo (the demo site) and
  // Open ask about unsaved changes first; Save and Save As say whether the project was saved.
  void New();
  void NewFromDemo();
  void OpenChosen();
  void Open(const QString& path);
  bool Save();
  bool SaveAs();

  // Asks whether to save unsaved changes before they would go: true when the caller may go on
  // (nothing unsaved, saved, or discarded).
  bool MayLeaveProject();

 signals:
  // The session holds another project, or the same one under another file.
  void projectChanged();
  // The project was saved to Path().
  void saved();

 private:
  // The session holds the project at `path`; one that cannot be read is said in the window,
  // which offers another file, and changes nothing.
  void OpenFile(const QString& path);
  // The session holds the project at `path`; else what is wrong with it, and nothing changed.
  QString Read(const QString& path);
  void ReportUnreadable(const QString& path, const QString& problem);
  // The session holds `project`, new, to be saved to `path` (none: where the user says).
  void StartNew(const QString& path, Project project);
  void Adopt(const QString& path);
  bool SaveTo(const QString& path);
  // The file the user picks to open or to save to; empty when they cancel.
  QString Choose(bool forSaving);

  const ExtensionModule& module_;
  EditSession& session_;
  EditHistory& history_;
  QWidget* window_;
  RecentFiles recent_;
  QString path_;
};
