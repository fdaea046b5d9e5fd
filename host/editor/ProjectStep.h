#pragma once

#include <QUndoCommand>
#include <functional>
#include <optional>

#include "host/editor/EditSession.h"

// Where the change of a step is seen: the layout it was made in, the page it changed and the
// element on that page (none for a page's own fields, texts, pictures or paint order, or the
// site's lists).
struct StepPlace {
  Layout layout = Layout::kDesktop;
  std::optional<size_t> page;
  std::optional<size_t> element;
};
// Shows a step's place once it is undone or made again, so that the change is seen.
using ShowStepPlace = std::function<void(const StepPlace&)>;

// One step of the editor's undo history: what a change changed (EditSession's EditStep), never
// the whole project. Undo makes the edits that take it back, which give the exact bytes the
// step started from; redo makes it again. The change itself is made before the step is pushed,
// so the first redo has nothing to do.
class ProjectStep : public QUndoCommand {
 public:
  // Steps with the same `mergeKey` (0 or more) that follow each other become one, as a run of
  // nudges of one element does; -1 never merges.
  // `layout`: the one it was made in; `show` is told its place after each undo and redo.
  ProjectStep(EditSession& session, const QString& name, EditStep step, Layout layout, const ShowStepPlace& show,
              int mergeKey = -1);

  void undo() override;
  void redo() override;
  int id() const override;
  bool mergeWith(const QUndoCommand* other) override;

  size_t BytesHeld() const { return step_.BytesHeld(); }
  // The same step, one that merges with none: for a history made again from its last steps.
  ProjectStep* Copy() const;

 private:
  // The place of the edits just made, in the project as they left it.
  StepPlace PlaceOf(const std::vector<ProjectEdit>& edits) const;

  EditSession& session_;
  EditStep step_;
  Layout layout_;
  const ShowStepPlace& show_;
  int mergeKey_;
  bool done_ = true;
};
