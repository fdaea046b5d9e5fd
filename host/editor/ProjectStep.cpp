#include "host/editor/ProjectStep.h"

namespace {

// The one kind of step that merges; which steps merge is the merge key's business.
constexpr int kMergingStep = 1;

}  // namespace

ProjectStep::ProjectStep(EditSession& session, const QString& name, EditStep step, Layout layout,
                         const ShowStepPlace& show, int mergeKey)
    : QUndoCommand(name),
      session_(session),
      step_(std::move(step)),
      layout_(layout),
      show_(show),
      mergeKey_(mergeKey) {}

void ProjectStep::undo() {
  session_.Undo(step_);
  done_ = false;
  if (show_) show_(PlaceOf(step_.redo));
}

void ProjectStep::redo() {
  if (done_) return;
  session_.Redo(step_);
  done_ = true;
  if (show_) show_(PlaceOf(step_.undo));
}

StepPlace ProjectStep::PlaceOf(const std::vector<ProjectEdit>& edits) const {
  StepPlace place{layout_, {}, {}};
  for (const ProjectEdit& edit : edits) {
    std::visit(
        [&](const auto& made) {
          using Kind = std::decay_t<decltype(made)>;
          if constexpr (requires { made.at; }) {
            if (place.element) return;
            place.page = made.at.page;
            // An element that is gone (an undone Add) is not selected.
            if (made.at.index < session_.Current().pages[made.at.page].elements.size()) place.element = made.at.index;
          } else if constexpr (std::is_same_v<Kind, project_edit::SetPageFields> ||
                               std::is_same_v<Kind, project_edit::SetPageTexts> ||
                               std::is_same_v<Kind, project_edit::SetPageImages> ||
                               std::is_same_v<Kind, project_edit::SetPageLayers>) {
            if (!place.page) place.page = made.page;
          }
        },
        edit);
  }
  // A page that is gone (an undone Add Page) is not shown.
  if (place.page && *place.page >= session_.PageCount()) place = {layout_, {}, {}};
  return place;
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
  auto* copy = new ProjectStep(session_, text(), step_, layout_, show_);
  copy->done_ = done_;
  return copy;
}
