#include "host/editor/ProjectStep.h"

#include "host/editor/EditSession.h"

namespace {

// The one kind of step that merges; which steps merge is the merge key's business.
constexpr int kMergingStep = 1;

}  // namespace

ProjectStep::ProjectStep(EditSession& session, const QString& name, Project before, Project after, int mergeKey)
    : QUndoCommand(name), session_(session), before_(std::move(before)), after_(std::move(after)), mergeKey_(mergeKey) {}

void ProjectStep::undo() {
  session_.Restore(before_);
  done_ = false;
}

void ProjectStep::redo() {
  if (!done_) session_.Restore(after_);
  done_ = true;
}

int ProjectStep::id() const { return mergeKey_ >= 0 ? kMergingStep : -1; }

bool ProjectStep::mergeWith(const QUndoCommand* other) {
  const auto* next = static_cast<const ProjectStep*>(other);
  if (next->mergeKey_ != mergeKey_ || next->text() != text()) return false;
  after_ = next->after_;
  // A run of steps that ends where it began is no step at all.
  setObsolete(EncodeProject(after_) == EncodeProject(before_));
  return true;
}
