#pragma once

#include <QString>
#include <QUndoStack>
#include <functional>

#include "host/editor/ProjectStep.h"

class EditSession;

// The editor's undo history over one session: every change is recorded as one step, named for
// the Edit menu ("Undo Move Radial Menu"), that undo and redo take back and make again exactly.
// A change that leaves the project as it was records nothing. Whether the project differs from
// the saved one is the session's to say, so undoing back to the saved project clears the mark.
// The history keeps at most kMostSteps steps and about kMostBytes of their edits; beyond either
// the oldest steps are forgotten.
class EditHistory {
 public:
  static constexpr int kMostSteps = 1000;
  static constexpr size_t kMostBytes = size_t{64} << 20;

  explicit EditHistory(EditSession& session);

  QUndoStack& Stack() { return stack_; }
  // After each undo and redo, `show` is told where the step's change is: its layout, page and
  // element, so that the window shows what changed.
  void ShowStepsWith(ShowStepPlace show) { show_ = std::move(show); }

  // Records what changed in the session since the last step as one step named `name`. Steps of
  // one `mergeKey` (0 or more) in a row are one step; -1 never merges.
  void Record(const QString& name, int mergeKey = -1);
  // Makes `change` to the session and records it as one step named `name`.
  void Apply(const QString& name, const std::function<void()>& change);
  // Forgets every step: the session now holds another project.
  void Clear();

 private:
  // Forgets the oldest steps while the steps hold more than kMostBytes.
  void KeepWithinMemory();

  EditSession& session_;
  ShowStepPlace show_;
  QUndoStack stack_;
};
