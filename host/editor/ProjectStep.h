#pragma once

#include <QUndoCommand>

#include "host/project/Project.h"

class EditSession;

// One step of the editor's undo history: the project as it was before a change and as the
// change left it. Undo and redo give the session that project back, its elements loaded anew
// from their records, so every step returns the exact bytes it started from. The change itself
// is made before the step is pushed, so the first redo has nothing to do.
class ProjectStep : public QUndoCommand {
 public:
  // Steps with the same `mergeKey` (0 or more) that follow each other become one, as a run of
  // nudges of one element does; -1 never merges.
  ProjectStep(EditSession& session, const QString& name, Project before, Project after, int mergeKey = -1);

  void undo() override;
  void redo() override;
  int id() const override;
  bool mergeWith(const QUndoCommand* other) override;

 private:
  EditSession& session_;
  Project before_;
  Project after_;
  int mergeKey_;
  bool done_ = true;
};
