#pragma once

#include <QWidget>
#include <filesystem>
#include <optional>
#include <set>

#include "host/editor/DesignGeometry.h"
#include "host/project/PaintOrder.h"
#include "host/project/Project.h"

class EditHistory;
class ExtensionModule;
class EditSession;
struct PlacedElement;

// The page as the designer's design view shows it in the session's layout: every element drawn by
// itself at its rectangle in that layout on a white page, as wide as the layout's window (Tablet
// and Phone) with the rest shaded, and the page's bookmarks as flags. A click selects an element,
// a drag moves it, a drag at one of the selection's grips resizes it (never below the element's
// minimum size); a flag is dragged to place its bookmark. The page's text blocks are drawn as they
// read and its pictures as they look, each at its rectangle in the layout; one is selected, moved
// and resized as an element is, and a double click on one asks for it to be edited. The arrow keys
// nudge the selected object of any kind by a pixel, ten with Shift. The page's objects are drawn
// in its paint order (PaintOrder.h), and a click goes to the topmost one there.
// Each drag is one step of the history; a run of nudges of one object is one too.
class DesignView : public QWidget {
  Q_OBJECT

 public:
  DesignView(EditSession& session, EditHistory& history, QWidget* parent = nullptr);

  // Shows the elements of `page`; nothing is selected.
  void ShowPage(size_t page);
  size_t Page() const { return page_; }
  // The selected element's index on the page, or -1.
  int SelectedIndex() const { return selected_; }
  PlacedElement* Selected() const;
  // The selected text block's index on the page, or -1; a text and an element are never both
  // selected.
  int SelectedText() const { return selectedObject_.image ? -1 : selectedObject_.index; }
  // The selected picture's index on the page, or -1, as for a text block.
  int SelectedImage() const { return selectedObject_.image ? selectedObject_.index : -1; }
  void Select(int index);
  // The selected object of any kind, if one is.
  std::optional<PageObject> SelectedObject() const;
  // Where an object of the page shown is in the layout shown.
  RECT RectOf(PageObject object) const;
  // The page's size grows with its elements.
  void UpdateExtent();
  // Draws the elements' menus open, as the page shows them in the layout, through `module`'s
  // open menu: every element's with `all`, else those toggled one by one (by id).
  void ShowOpenMenus(const ExtensionModule& module, bool all);
  void ToggleOpenMenu(int32_t id);
  bool ShowsOpenMenu(int32_t id) const { return openModule_ && (allOpen_ || openIds_.count(id) != 0); }
  // The real folder of the project's file, which relative pictures are read against as publishing
  // reads them (LinkedFileStage.h); empty while the project has no file.
  void SetProjectFolder(std::filesystem::path folder);
  // Shows the page's elements as they are now, after the session changed under the view; the
  // selection stays when its element is still there.
  void Refresh();

 signals:
  void selectionChanged();
  // An element was moved or resized, or a bookmark placed.
  void elementChanged();
  // A double click on an element.
  void propertiesRequested();
  // A double click on the page's text block `index`, where no element is.
  void textRequested(size_t index);
  // A double click on the page's picture `index`, where no element is.
  void imageRequested(size_t index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The topmost object at `point`, of any kind.
  std::optional<PageObject> TopObjectAt(POINT point) const;
  bool Contains(PageObject object, POINT point) const;
  // The element at `point` when it is the topmost object there, or -1.
  int ElementAt(POINT point) const;
  // The topmost bookmark flag at `point`, or -1.
  int BookmarkAt(POINT point) const;
  void DrawBookmarks(QPainter& painter) const;
  // A text block or a picture of the page, by its index in the page's list; index -1: none.
  struct HostObject {
    bool image = false;
    int index = -1;
  };
  void Draw(QPainter& painter, PageObject object) const;
  void DrawText(QPainter& painter, const ProjectText& block) const;
  void DrawImage(QPainter& painter, const ProjectImage& image) const;
  void DrawElement(QPainter& painter, const PlacedElement& placed) const;
  // The text block or picture at `point` when it is the topmost object there; index -1: none.
  HostObject ObjectAt(POINT point) const;
  void DrawLayoutWidth(QPainter& painter) const;
  design_geometry::Grip GripAt(POINT point) const;
  // The grip of the selection's `frame` at `point`; its body only where no other object lies over
  // it, so that a click there goes to the one on top.
  design_geometry::Grip SelectionGripAt(const RECT& frame, POINT point) const;
  // Moves the object by the arrow keys' step, never past the page's top or left edge.
  void Nudge(PageObject object, int dx, int dy);
  // Moves or resizes the object in the layout shown.
  void MoveTo(PageObject object, const RECT& rect);
  // The history's name for a move or a resize of an object of that kind.
  static QString MoveStepName(PageObjectKind kind, bool resized);
  void DrawSelection(QPainter& painter, const RECT& frame) const;

  EditSession& session_;
  EditHistory& history_;
  std::filesystem::path projectFolder_;
  size_t page_ = 0;
  int selected_ = -1;
  const ExtensionModule* openModule_ = nullptr;
  bool allOpen_ = false;
  std::set<int32_t> openIds_;
  // The drag under way: where it started, the rectangle then and what is dragged.
  design_geometry::Grip dragGrip_ = design_geometry::Grip::kNone;
  POINT dragStart_;
  RECT dragRect_;
  // The bookmark dragged, or -1, and where it was when the drag started.
  int dragBookmark_ = -1;
  // The text block or picture selected, and the drag of it under way: how, and its rectangle then.
  HostObject selectedObject_;
  design_geometry::Grip objectGrip_ = design_geometry::Grip::kNone;
  RECT objectDragRect_;
  // Starts dragging the text block or picture at `at` (the selected one's grips first); false
  // when there is none there.
  bool PressOnObject(POINT at);
  RECT ObjectRect(const HostObject& object) const;
  POINT dragBookmarkAt_;
};
