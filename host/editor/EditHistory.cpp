/*
 * Makes undo steps out of whole-project snapshots, taken before and after a change.
 */
#include "host/editor/EditHistory.h"

#include "host/editor/EditSession.h"
#include "host/editor/ProjectStep.h"

void EditHistory::Record(const QString& name, Project before, int mergeKey) {
  Project after = session_.Current();
  if (EncodeProject(after) == EncodeProject(before)) return;
  // The stack owns the step, and push calls its redo at once, although the session already holds
  // the change.
  stack_.push(new ProjectStep(session_, name, std::move(before), std::move(after), mergeKey));
}

void EditHistory::Apply(const QString& name, const std::function<void()>& change) {
  Project before = session_.Current();
  change();
  Record(name, std::move(before));
}
