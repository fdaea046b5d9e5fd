#pragma once

#include <QString>
#include <QUndoStack>
#include <functional>

#include "host/project/Project.h"

class EditSession;

// The editor's undo history over one session: every change is recorded as one step, named for
// the Edit menu ("Undo Move Radial Menu"), that undo and redo take back and make again exactly.
// A change that leaves the project as it was records nothing. Whether the project differs from
// the saved one is the session's to say, so undoing back to the saved project clears the mark.
class EditHistory {
 public:
  explicit EditHistory(EditSession& session) : session_(session) {}

  QUndoStack& Stack() { return stack_; }

  // Records what changed in the session since it was `before` as one step named `name`. Steps of
  // one `mergeKey` (0 or more) in a row are one step; -1 never merges.
  void Record(const QString& name, Project before, int mergeKey = -1);
  // Makes `change` to the session and records it as one step named `name`.
  void Apply(const QString& name, const std::function<void()>& change);
  // Forgets every step: the session now holds another project.
  void Clear() { stack_.clear(); }

 private:
  EditSession& session_;
  QUndoStack stack_;
};
