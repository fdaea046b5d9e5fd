#include "host/editor/EditHistory.h"

#include <vector>

#include "host/editor/EditSession.h"
#include "host/editor/ProjectStep.h"

EditHistory::EditHistory(EditSession& session) : session_(session) { stack_.setUndoLimit(kMostSteps); }

void EditHistory::Record(const QString& name, int mergeKey) {
  EditStep step = session_.TakeStep();
  if (step.undo.empty()) return;
  stack_.push(new ProjectStep(session_, name, std::move(step), session_.CurrentLayout(), show_, mergeKey));
  KeepWithinMemory();
}

void EditHistory::Apply(const QString& name, const std::function<void()>& change) {
  change();
  Record(name);
}

void EditHistory::Clear() {
  stack_.clear();
  session_.TakeStep();
}

void EditHistory::KeepWithinMemory() {
  // Pushed last, so there is nothing to redo: the steps are those below the index.
  size_t bytes = 0;
  int kept = 0;
  for (int index = stack_.count() - 1; index >= 0; --index, ++kept) {
    bytes += static_cast<const ProjectStep*>(stack_.command(index))->BytesHeld();
    if (bytes > kMostBytes) break;
  }
  if (kept == stack_.count()) return;
  // A stack forgets only from its bottom when full, so it is made again from the steps kept.
  std::vector<ProjectStep*> copies;
  for (int index = stack_.count() - std::max(kept, 1); index < stack_.count(); ++index)
    copies.push_back(static_cast<const ProjectStep*>(stack_.command(index))->Copy());
  stack_.clear();
  for (ProjectStep* copy : copies) stack_.push(copy);
}
