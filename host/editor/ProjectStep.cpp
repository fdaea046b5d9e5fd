#include "host/editor/ProjectStep.h"

namespace {

// The one kind of step that merges; which steps merge is the merge key's business.
constexpr int kMergingStep = 1;

}  // namespace

ProjectStep::ProjectStep(EditSession& session, const QString& name, EditStep step, int mergeKey)
    : QUndoCommand(name), session_(session), step_(std::move(step)), mergeKey_(mergeKey) {}

void ProjectStep::undo() {
  session_.Undo(step_);
  done_ = false;
}

void ProjectStep::redo() {
  if (!done_) session_.Redo(step_);
  done_ = true;
}

int ProjectStep::id() const { return mergeKey_ >= 0 ? kMergingStep : -1; }

bool ProjectStep::mergeWith(const QUndoCommand* other) {
  const auto* next = static_cast<const ProjectStep*>(other);
  if (next->mergeKey_ != mergeKey_ || next->text() != text()) return false;
  step_.Merge(next->step_);
  // A run of steps that ends where it began is no step at all.
  if (session_.EndsWhereItBegan(step_)) {
    session_.ReturnTo(step_);
    setObsolete(true);
  }
  return true;
}

ProjectStep* ProjectStep::Copy() const {
  auto* copy = new ProjectStep(session_, text(), step_);
  copy->done_ = done_;
  return copy;
}
