/*
 * Paints one page of the session and turns mouse and arrow keys into moves and resizes of what is
 * on it. Painting walks PaintOrder forwards and hit testing walks it backwards, so a click takes
 * what is seen on top. The selection is either a menu, in selected_, or a text block or picture,
 * in selectedObject_. A press notes the pointer and the rectangle it starts from, each mouse move
 * sets the session's rectangle from those two, and the release records a single history step if
 * the result differs from the start.
 */
#include "host/editor/DesignView.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>
#include <algorithm>

#include "core/PavixExtension.h"
#include "host/editor/EditHistory.h"
#include "host/editor/EditSession.h"
#include "host/editor/OpenMenuDrawing.h"
#include "host/publish/LinkedFileStage.h"
#include "platform/qt/PainterDeviceContext.h"
#include "platform/qt/QtText.h"

using design_geometry::Grip;

namespace {

// The smallest page shown, and the margin kept right of and below the last element.
constexpr int kPageWidth = 960;
constexpr int kPageHeight = 720;
constexpr int kPageMargin = 48;
// A text block or a picture is never made narrower or lower than this.
constexpr int kSmallestObject = 24;

// The page is drawn unscaled from the widget's top left corner, so a position in the widget is a
// position on the page.
POINT PointOf(const QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  return POINT{at.x(), at.y()};
}

// QRect takes a size, and its right() is the last column inside, one less than the RECT's right.
QRect ToQRect(const RECT& rect) { return QRect(rect.left, rect.top, rect.Width(), rect.Height()); }

Qt::CursorShape CursorFor(Grip grip) {
  switch (grip) {
    case Grip::kTopLeft:
    case Grip::kBottomRight: return Qt::SizeFDiagCursor;
    case Grip::kTopRight:
    case Grip::kBottomLeft: return Qt::SizeBDiagCursor;
    case Grip::kLeft:
    case Grip::kRight: return Qt::SizeHorCursor;
    case Grip::kTop:
    case Grip::kBottom: return Qt::SizeVerCursor;
    case Grip::kBody: return Qt::SizeAllCursor;
    case Grip::kNone: break;
  }
  return Qt::ArrowCursor;
}

// The limit comes from the element itself, unlike the fixed one for text blocks and pictures.
SIZE MinimumSizeOf(CPavixExtension& element) {
  SIZE minimum;
  element.GetMinimumSize(minimum.cx, minimum.cy);
  return minimum;
}

}  // namespace

DesignView::DesignView(EditSession& session, EditHistory& history, QWidget* parent)
    : QWidget(parent), session_(session), history_(history) {
  // Lets a click or the Tab key give the view the focus, without which the arrow keys would not
  // reach keyPressEvent.
  setFocusPolicy(Qt::StrongFocus);
  // Without tracking, Qt reports moves only while a button is down, and the cursor could not
  // follow the grips under a hovering mouse.
  setMouseTracking(true);
  // Qt no longer clears the background before a paint, so paintEvent has to fill the whole widget
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAccessibleName(QStringLiteral("Design view"));
}

// Both selections are indexes into the old page's lists and mean nothing on the new one. They are
// reset directly because Select(-1) returns early when nothing was selected, and the signal would
// then be missing.
void DesignView::ShowPage(size_t page) {
  page_ = page;
  selected_ = -1;
  selectedObject_ = {};
  UpdateExtent();
  update();
  emit selectionChanged();
}

// The pointer leads into the session's own list, so use it at once and do not keep it across a
// change to that list.
PlacedElement* DesignView::Selected() const {
  return selected_ >= 0 ? &session_.Elements(page_)[static_cast<size_t>(selected_)] : nullptr;
}

void DesignView::Select(int index) {
  if (index == selected_ && selectedObject_.index < 0) return;
  selectedObject_ = {};
  selected_ = index;
  update();
  emit selectionChanged();
}

// An element ending at 1000 makes the view 1048 wide, while one ending at 900 would need 948 and
// leaves it at 960.
void DesignView::UpdateExtent() {
  int width = kPageWidth, height = kPageHeight;
  for (const PlacedElement& placed : session_.Elements(page_)) {
    width = std::max(width, placed.rect.right + kPageMargin);
    height = std::max(height, placed.rect.bottom + kPageMargin);
  }
  setMinimumSize(width, height);
}

void DesignView::SetProjectFolder(std::filesystem::path folder) {
  projectFolder_ = std::move(folder);
  // DrawImage resolves linked pictures against this folder, so pictures that could not be found
  // before may show now.
  update();
}

void DesignView::Refresh() {
  // The page comes first, since the checks below look into that page's lists. After a change made
  // elsewhere, such as a removal, an index kept here may lie past the end.
  if (page_ >= session_.PageCount()) page_ = 0;
  if (selected_ >= static_cast<int>(session_.Elements(page_).size())) selected_ = -1;
  const ProjectPage& shown = session_.Page(page_);
  // The size is cast to int so that the comparison is signed; an index of -1, for no selection,
  // then passes unharmed.
  if (selectedObject_.index >= static_cast<int>(selectedObject_.image ? shown.images.size() : shown.texts.size()))
    selectedObject_ = {};
  dragGrip_ = Grip::kNone;
  objectGrip_ = Grip::kNone;
  UpdateExtent();
  update();
  emit selectionChanged();
}

std::optional<PageObject> DesignView::SelectedObject() const {
  if (selected_ >= 0) return PageObject{PageObjectKind::Element, static_cast<size_t>(selected_)};
  if (selectedObject_.index < 0) return std::nullopt;
  return PageObject{selectedObject_.image ? PageObjectKind::Image : PageObjectKind::Text,
                    static_cast<size_t>(selectedObject_.index)};
}

// Passing false leaves the grips out, so only the rectangle itself counts. For the other kinds
// QRect::contains includes its last pixel, which comes to the same area as a RECT without its
// right and bottom edge.
bool DesignView::Contains(PageObject object, POINT point) const {
  if (object.kind == PageObjectKind::Element)
    return design_geometry::HitTest(session_.Elements(page_)[object.index].rect, point, false) == Grip::kBody;
  return ToQRect(ObjectRect({object.kind == PageObjectKind::Image, static_cast<int>(object.index)}))
      .contains(point.x, point.y);
}

std::optional<PageObject> DesignView::TopObjectAt(POINT point) const {
  // The order runs from the bottom to the top, as paintEvent draws it, so the first hit from the
  // back is the visible one.
  const std::vector<PageObject> order = PaintOrder(session_.Page(page_));
  const auto top = std::find_if(order.rbegin(), order.rend(), [&](PageObject each) { return Contains(each, point); });
  if (top == order.rend()) return std::nullopt;
  return *top;
}

// A menu covered at this point by a text block or picture does not count: the result is then -1,
// as it is on bare page.
int DesignView::ElementAt(POINT point) const {
  const std::optional<PageObject> top = TopObjectAt(point);
  return top && top->kind == PageObjectKind::Element ? static_cast<int>(top->index) : -1;
}

int DesignView::BookmarkAt(POINT point) const {
  const auto& bookmarks = session_.Page(page_).bookmarks;
  // Later bookmarks are painted over earlier ones, so the search starts at the last.
  for (int i = static_cast<int>(bookmarks.size()) - 1; i >= 0; --i)
    if (design_geometry::HitTest(design_geometry::BookmarkMarker(bookmarks[static_cast<size_t>(i)].at), point, false) ==
        Grip::kBody)
      return i;
  return -1;
}

Grip DesignView::GripAt(POINT point) const {
  const PlacedElement* selected = Selected();
  return selected ? SelectionGripAt(selected->rect, point) : Grip::kNone;
}

// A grip can be taken even where another object covers it, as the selection is painted above
// everything. The body counts only where the selected object is on top; elsewhere the press is
// left for the object that covers it.
Grip DesignView::SelectionGripAt(const RECT& frame, POINT point) const {
  const Grip grip = design_geometry::HitTest(frame, point, true);
  return grip == Grip::kBody && TopObjectAt(point) != SelectedObject() ? Grip::kNone : grip;
}

void DesignView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  // The layers build up from here: the shading beyond the layout's width, the objects, the
  // bookmarks, and last the selection, whose grips must not be covered.
  DrawLayoutWidth(painter);
  for (PageObject object : PaintOrder(session_.Page(page_))) Draw(painter, object);
  DrawBookmarks(painter);
  if (const PlacedElement* selected = Selected()) DrawSelection(painter, selected->rect);
  if (selectedObject_.index >= 0) DrawSelection(painter, ObjectRect(selectedObject_));
}

void DesignView::ShowOpenMenus(const ExtensionModule& module, bool all) {
  // Only the address is kept, and later paints use it, so the module has to outlive them.
  openModule_ = &module;
  allOpen_ = all;
  update();
}

void DesignView::ToggleOpenMenu(int32_t id) {
  // erase returns how many ids it removed: 1 means the menu was shown open and is now closed, 0
  // means it has to be added.
  if (!openIds_.erase(id)) openIds_.insert(id);
  update();
}

void DesignView::DrawLayoutWidth(QPainter& painter) const {
  const int key = BreakpointKey(session_.CurrentLayout());
  // A negative key stands for a layout without a width limit, which leaves the page all white. A
  // key of 768 in a view 960 wide shades the 192 columns from 768 on.
  if (key < 0) return;
  painter.fillRect(QRect(key, 0, std::max(width() - key, 0), height()), palette().color(QPalette::Window));
  painter.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DashLine));
  painter.drawLine(key, 0, key, height());
}

void DesignView::Draw(QPainter& painter, PageObject object) const {
  const ProjectPage& page = session_.Page(page_);
  switch (object.kind) {
    case PageObjectKind::Text: return DrawText(painter, page.texts[object.index]);
    case PageObjectKind::Image: return DrawImage(painter, page.images[object.index]);
    case PageObjectKind::Element: return DrawElement(painter, session_.Elements(page_)[object.index]);
  }
}

void DesignView::DrawText(QPainter& painter, const ProjectText& block) const {
  const QRect box = ToQRect(block.rects.In(session_.CurrentLayout()));
  QTextDocument document;
  // Qt's own Markdown reader lays the text out here, while MarkdownToHtml produces HTML, so
  // details may look different in a browser.
  document.setMarkdown(ToQString(block.markdown));
  document.setTextWidth(box.width());
  painter.save();
  // The document draws from its own origin, so the painter is shifted to the box; the clip
  // rectangle below cuts off text too long for it. The restore undoes the shift before the outline
  // is drawn in page coordinates.
  painter.translate(box.topLeft());
  document.drawContents(&painter, QRectF(0, 0, box.width(), box.height()));
  painter.restore();
  painter.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DotLine));
  painter.setBrush(Qt::NoBrush);
  // A one pixel pen draws a rectangle one pixel wider and higher than its QRect, so the outline is
  // taken in by one to stay inside the box.
  painter.drawRect(box.adjusted(0, 0, -1, -1));
}

void DesignView::DrawImage(QPainter& painter, const ProjectImage& image) const {
  const QRect box = ToQRect(image.rects.In(session_.CurrentLayout()));
  // Bytes held in the project win over the file name, and no path is looked up for them. An empty
  // path gives a null image and so leads to the frame below.
  const Text path = image.bytes.empty() ? LinkedFilePath(image.file, projectFolder_) : Text();
  const QImage picture = image.bytes.empty()
                             ? QImage(ToQString(path))
                             : QImage::fromData(image.bytes.data(), static_cast<int>(image.bytes.size()));
  if (!picture.isNull()) {
    // The picture is stretched to the box, whatever its own proportions.
    painter.drawImage(box, picture);
  } else {
    // A file that is not there (or not one Qt reads) shows as a frame with its text and why.
    const QString why = image.bytes.empty() && path.empty() ? QStringLiteral("Shown once the project is saved")
                                                            : QStringLiteral("Picture not found");
    painter.fillRect(box, palette().color(QPalette::AlternateBase));
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(
        box.adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap,
        ToQString(image.alternativeText.empty() ? image.file : image.alternativeText) + QLatin1Char('\n') + why);
  }
  painter.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DotLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(box.adjusted(0, 0, -1, -1));
}

// The element, and its menu open over it where it is shown open: the page paints an open menu in
// its element's layer.
void DesignView::DrawElement(QPainter& painter, const PlacedElement& placed) const {
  {
    // The braces end the device context's life before the open menu is drawn with the same
    // painter.
    PainterDeviceContext dc(painter);
    placed.element->Draw(&dc, &placed.rect);
  }
  if (ShowsOpenMenu(placed.id))
    openModule_->VisitOpenMenu(*placed.element, [&](const SpokewiseOpenMenu& menu) {
      DrawOpenMenu(painter, *placed.element, menu, placed.rect.left, placed.rect.top);
    });
}

// The index must be 0 or more and within the page's list; callers check for "nothing selected"
// first, as nothing is tested here.
RECT DesignView::ObjectRect(const HostObject& object) const {
  const ProjectPage& page = session_.Page(page_);
  const size_t index = static_cast<size_t>(object.index);
  return (object.image ? page.images[index].rects : page.texts[index].rects).In(session_.CurrentLayout());
}

// An element carries its rectangle directly, while a text block or picture has it looked up for
// the current layout.
RECT DesignView::RectOf(PageObject object) const {
  if (object.kind == PageObjectKind::Element) return session_.Elements(page_)[object.index].rect;
  return ObjectRect({object.kind == PageObjectKind::Image, static_cast<int>(object.index)});
}

void DesignView::MoveTo(PageObject object, const RECT& rect) {
  switch (object.kind) {
    case PageObjectKind::Text: return session_.MoveText(page_, object.index, rect);
    case PageObjectKind::Image: return session_.MoveImage(page_, object.index, rect);
    case PageObjectKind::Element: return session_.MoveElement(page_, object.index, rect);
  }
}

QString DesignView::MoveStepName(PageObjectKind kind, bool resized) {
  switch (kind) {
    case PageObjectKind::Text: return resized ? tr("Resize Text Block") : tr("Move Text Block");
    case PageObjectKind::Image: return resized ? tr("Resize Picture") : tr("Move Picture");
    case PageObjectKind::Element: break;
  }
  return resized ? tr("Resize Radial Menu") : tr("Move Radial Menu");
}

// The selected object is tried first, since its grips reach outside its rectangle where ObjectAt
// would not find it. Returns false, with nothing changed, when no text block or picture is there
// to take the press.
bool DesignView::PressOnObject(POINT at) {
  Grip grip = selectedObject_.index >= 0 ? SelectionGripAt(ObjectRect(selectedObject_), at) : Grip::kNone;
  if (grip == Grip::kNone) {
    const HostObject object = ObjectAt(at);
    if (object.index < 0) return false;
    // This has to come before the new object is noted, because Select clears selectedObject_.
    Select(-1);
    selectedObject_ = object;
    grip = Grip::kBody;
    emit selectionChanged();
  }
  objectGrip_ = grip;
  dragStart_ = at;
  objectDragRect_ = ObjectRect(selectedObject_);
  update();
  return true;
}

DesignView::HostObject DesignView::ObjectAt(POINT point) const {
  const std::optional<PageObject> top = TopObjectAt(point);
  // A menu on top hides what lies beneath it. The default object has a negative index, which
  // callers take as "none".
  if (!top || top->kind == PageObjectKind::Element) return {};
  return {top->kind == PageObjectKind::Image, static_cast<int>(top->index)};
}

void DesignView::DrawBookmarks(QPainter& painter) const {
  const QColor flag = palette().color(QPalette::Highlight);
  for (const ProjectBookmark& bookmark : session_.Page(page_).bookmarks) {
    const QRect marker = ToQRect(design_geometry::BookmarkMarker(bookmark.at));
    painter.setPen(QPen(flag.darker(130), 1));
    painter.setBrush(flag);
    painter.drawRect(marker.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Text));
    // For a bookmark at (100, 50) the marker's last pixel is (113, 67), so the name starts at 117
    // with its baseline at 67.
    painter.drawText(marker.right() + 4, marker.bottom(),
                     QStringLiteral("#") + QString::fromStdU16String(bookmark.name));
  }
}

void DesignView::DrawSelection(QPainter& painter, const RECT& frame) const {
  painter.setRenderHint(QPainter::Antialiasing, false);
  // The colour follows the keyboard focus, so a frame in the inactive colour shows that arrow keys
  // go elsewhere.
  const QColor highlight = palette().color(hasFocus() ? QPalette::Active : QPalette::Inactive, QPalette::Highlight);
  painter.setPen(QPen(highlight, 1, Qt::DashLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(ToQRect(frame).adjusted(0, 0, -1, -1));
  painter.setPen(QPen(highlight.darker(130), 1));
  painter.setBrush(Qt::white);
  for (const RECT& grip : design_geometry::GripRects(frame)) painter.drawRect(ToQRect(grip).adjusted(0, 0, -1, -1));
}

void DesignView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  const POINT at = PointOf(event);
  // The order of the tests matters: a selected menu's grip or body, then a bookmark, which is
  // painted over the objects, then a text block or picture, then a menu.
  Grip grip = GripAt(at);
  // The bookmark is looked up only when no grip was hit; a result of -1 leaves no bookmark drag
  // under way.
  if (grip == Grip::kNone && (dragBookmark_ = BookmarkAt(at)) >= 0) {
    dragStart_ = at;
    dragBookmarkAt_ = session_.Page(page_).bookmarks[static_cast<size_t>(dragBookmark_)].at;
    return;
  }
  if (grip == Grip::kNone && ElementAt(at) < 0 && PressOnObject(at)) return;
  if (grip == Grip::kNone) {
    selectedObject_ = {};
    Select(ElementAt(at));
    grip = selected_ >= 0 ? Grip::kBody : Grip::kNone;
  }
  dragGrip_ = grip;
  dragStart_ = at;
  if (const PlacedElement* selected = Selected()) dragRect_ = selected->rect;
}

void DesignView::mouseMoveEvent(QMouseEvent* event) {
  const POINT at = PointOf(event);
  if (dragBookmark_ >= 0 && (event->buttons() & Qt::LeftButton)) {
    session_.MoveBookmark(page_, static_cast<size_t>(dragBookmark_),
                          POINT{dragBookmarkAt_.x + at.x - dragStart_.x, dragBookmarkAt_.y + at.y - dragStart_.y});
    update();
    return;
  }
  if (objectGrip_ != Grip::kNone && (event->buttons() & Qt::LeftButton)) {
    const RECT dragged = design_geometry::Dragged(objectDragRect_, objectGrip_, at.x - dragStart_.x,
                                                  at.y - dragStart_.y, SIZE{kSmallestObject, kSmallestObject});
    // SelectedObject has a value here, because PressOnObject sets objectGrip_ only together with a
    // selected object. An unchanged rectangle is not sent to the session.
    if (dragged != ObjectRect(selectedObject_)) MoveTo(*SelectedObject(), dragged);
    update();
    return;
  }
  PlacedElement* selected = Selected();
  if (dragGrip_ == Grip::kNone || !selected || !(event->buttons() & Qt::LeftButton)) {
    // With no drag going on, the move only picks the cursor: a grip's resize arrows, or the move
    // cursor over any menu, selected or not.
    Grip hover = GripAt(at);
    if (hover == Grip::kNone && ElementAt(at) >= 0) hover = Grip::kBody;
    setCursor(CursorFor(hover));
    return;
  }
  // Counting from the drag's start and not from the last event lets the rectangle follow the
  // pointer back after a limit: from left 5, a dx of -20 gives 0, and returning to a dx of -2
  // gives 3.
  const RECT dragged = design_geometry::Dragged(dragRect_, dragGrip_, at.x - dragStart_.x, at.y - dragStart_.y,
                                                MinimumSizeOf(*selected->element));
  if (dragged != selected->rect) session_.MoveElement(page_, static_cast<size_t>(selected_), dragged);
  update();
}

void DesignView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  if (dragBookmark_ >= 0) {
    // The session already holds the new place, so the release only decides whether there is a step
    // to record. A click without a move leaves none.
    const bool placed = session_.Page(page_).bookmarks[static_cast<size_t>(dragBookmark_)].at != dragBookmarkAt_;
    dragBookmark_ = -1;
    if (!placed) return;
    history_.Record(tr("Move Bookmark"));
    emit elementChanged();
    return;
  }
  if (objectGrip_ != Grip::kNone) {
    // Copied before the reset, since the step's name needs it: any grip but the body means a
    // resize. The reset comes before the early return so that a plain click ends the drag too.
    const Grip grip = objectGrip_;
    objectGrip_ = Grip::kNone;
    if (ObjectRect(selectedObject_) == objectDragRect_) return;
    history_.Record(MoveStepName(SelectedObject()->kind, grip != Grip::kBody));
    emit elementChanged();
    return;
  }
  const PlacedElement* selected = Selected();
  const Grip grip = dragGrip_;
  const bool changed = grip != Grip::kNone && selected && selected->rect != dragRect_;
  dragGrip_ = Grip::kNone;
  if (!changed) return;
  history_.Record(MoveStepName(PageObjectKind::Element, grip != Grip::kBody));
  // The view grows once the menu is dropped, not during the drag.
  UpdateExtent();
  emit elementChanged();
}

void DesignView::mouseDoubleClickEvent(QMouseEvent* event) {
  const int index = ElementAt(PointOf(event));
  if (event->button() != Qt::LeftButton) return;
  if (index < 0) {
    const HostObject object = ObjectAt(PointOf(event));
    if (object.index >= 0 && object.image)
      emit imageRequested(static_cast<size_t>(object.index));
    else if (object.index >= 0)
      emit textRequested(static_cast<size_t>(object.index));
    return;
  }
  // Selected before the signal, so that whoever answers it finds this menu as the selection.
  Select(index);
  emit propertiesRequested();
}

void DesignView::keyPressEvent(QKeyEvent* event) {
  const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
  int dx = 0, dy = 0;
  switch (event->key()) {
    case Qt::Key_Left: dx = -step; break;
    case Qt::Key_Right: dx = step; break;
    case Qt::Key_Up: dy = -step; break;
    case Qt::Key_Down: dy = step; break;
    // Other keys go on to QWidget, which passes them to the parent; arrow keys stop here even with
    // nothing selected.
    default: return QWidget::keyPressEvent(event);
  }
  if (const std::optional<PageObject> selected = SelectedObject()) Nudge(*selected, dx, dy);
}

void DesignView::Nudge(PageObject object, int dx, int dy) {
  const RECT from = RectOf(object);
  // Moving never looks at the minimum, so an empty size will do. With left at 4, a step of -10
  // ends at 0; the next one changes nothing and records no step.
  const RECT to = design_geometry::Dragged(from, Grip::kBody, dx, dy, SIZE{});
  if (to == from) return;
  MoveTo(object, to);
  // A run of nudges of one object is one step: a menu is known by its id, a text block or a
  // picture by its place in its list (the step's name tells the kinds apart).
  const int mergeKey = object.kind == PageObjectKind::Element ? session_.Elements(page_)[object.index].id
                                                              : static_cast<int>(object.index);
  history_.Record(MoveStepName(object.kind, false), mergeKey);
  UpdateExtent();
  update();
  emit elementChanged();
}
