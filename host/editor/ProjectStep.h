#pragma once

#include <QUndoCommand>

#include "host/editor/EditSession.h"

// One step of the editor's undo history: what a change changed (EditSession's EditStep), never
// the whole project. Undo makes the edits that take it back, which give the exact bytes the
// step started from; redo makes it again. The change itself is made before the step is pushed,
// so the first redo has nothing to do.
class ProjectStep : public QUndoCommand {
 public:
  // Steps with the same `mergeKey` (0 or more) that follow each other become one, as a run of
  // nudges of one element does; -1 never merges.
  ProjectStep(EditSession& session, const QString& name, EditStep step, int mergeKey = -1);

  void undo() override;
  void redo() override;
  int id() const override;
  bool mergeWith(const QUndoCommand* other) override;

  size_t BytesHeld() const { return step_.BytesHeld(); }
  // The same step, one that merges with none: for a history made again from its last steps.
  ProjectStep* Copy() const;

 private:
  EditSession& session_;
  EditStep step_;
  int mergeKey_;
  bool done_ = true;
};
