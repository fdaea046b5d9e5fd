/*
 * Runs a popup colour chooser: a grid of named colours with a box below it that opens the full
 * colour dialog. Mouse and key handlers turn input into either HighlightCell, which moves the hot
 * cell and reports a preview, or Finish, which reports the outcome and ends the popup. Positions
 * and hit tests come from m_Layout, and the highlighted cell and resulting colour from
 * m_Selection. The popup schedules its own deletion in Finish, so it has to be created with new,
 * and its creator must not delete it again.
 */
#include "ui/color/ColorPaletteWnd.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>

#include "platform/qt/QtColor.h"
#include "platform/qt/QtGeometry.h"
#include "platform/qt/QtText.h"
#include "platform/qt/SystemMetrics.h"
#include "ui/color/NamedColorTable.h"
#include "ui/color/PickerMessage.h"

namespace {

const QColor kHoverFill(252, 241, 194);
const QColor kHoverFrame(242, 149, 54);

SIZE TextSize(const QFont& font, TextView text) {
  const QFontMetrics metrics(font);
  return SIZE{metrics.horizontalAdvance(ToQString(text)), metrics.height()};
}

RECT Shrunk(const RECT& rect, int by) { return RECT{rect.left + by, rect.top + by, rect.right - by, rect.bottom - by}; }

// A one-pixel frame along the inside of `area`.
void FrameRect(QPainter& dc, const RECT& area, const QColor& color) {
  // The one-pixel pen draws one pixel past the rectangle's width and height, hence the shrinking:
  // a 10 by 10 area becomes 9 by 9, whose outline covers exactly 10 by 10 pixels.
  dc.setPen(color);
  dc.setBrush(Qt::NoBrush);
  dc.drawRect(ToQRect(area).adjusted(0, 0, -1, -1));
}

std::optional<PaletteSelection::Arrow> ArrowOf(int key) {
  switch (key) {
    case Qt::Key_Down: return PaletteSelection::Arrow::Down;
    case Qt::Key_Up: return PaletteSelection::Arrow::Up;
    case Qt::Key_Right: return PaletteSelection::Arrow::Right;
    case Qt::Key_Left: return PaletteSelection::Arrow::Left;
    default: return std::nullopt;
  }
}

}  // namespace

CColorPaletteWnd::CColorPaletteWnd(POINT topLeft, COLORREF start, QWidget* owner, TextView moreText)
    : QWidget(owner, Qt::Popup | Qt::FramelessWindowHint),
      m_Layout(GetSystemMetrics(SM_CXEDGE), TextSize(GetMessageFont(), moreText)),
      m_Selection(start),
      m_strMoreText(moreText) {
  setFont(GetMessageFont());
  // Without tracking, Qt sends move events only while a button is held, and hovering would
  // highlight nothing.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  const RECT bounds = m_Layout.PlaceOnScreen(topLeft, GetScreenRect(topLeft), owner ? owner->height() : 0);
  setGeometry(ToQRect(bounds));
  connect(qApp, &QGuiApplication::applicationStateChanged, this,
          [this](Qt::ApplicationState state) { OnActivateApp(state == Qt::ApplicationActive); });
  show();
  setFocus(Qt::PopupFocusReason);
}

void CColorPaletteWnd::HighlightCell(int cell) {
  // Read before Highlight replaces it, so that the cell losing the highlight is redrawn too.
  const int previous = m_Selection.Hot();
  const COLORREF reported = m_Selection.Highlight(cell);
  RedrawCell(previous);
  RedrawCell(cell);
  emit Notify(WM_PICKER_SELCHANGE, reported, 0);
}

void CColorPaletteWnd::Finish(int code) {
  // Deletion is deferred, so a close or deactivation event can still arrive after the end; it must
  // not report a second outcome.
  if (m_bClosed) return;
  if (code == WM_PICKER_SELENDCANCEL) {
    m_Selection.Cancel();
  } else if (m_Selection.Hot() == PaletteLayout::kMoreColorsBox) {
    // The colour dialog runs its own event loop, in which this object may be destroyed; after that
    // no member may be touched.
    QPointer<CColorPaletteWnd> alive(this);
    const bool chosen = AskColorDialog();
    if (!alive) return;  // the owner, and with it the popup, went away meanwhile
    if (!chosen) {
      code = WM_PICKER_SELENDCANCEL;
      m_Selection.Cancel();
    }
  }
  emit Notify(code, m_Selection.Result(), 0);
  // Losing the application while the colour dialog is open gets here from inside the outer Finish.
  // The cancel is reported, but the popup stays until the dialog returns and the outer call closes
  // it.
  if (m_bInDialog) return;
  m_bClosed = true;
  hide();
  // Deferred because the callers are this object's own event handlers, some of which still call
  // the base class afterwards.
  deleteLater();
}

bool CColorPaletteWnd::AskColorDialog() {
  m_bInDialog = true;
  // A child of the popup, so that it goes with the popup should the owner go away meanwhile.
  QPointer<QColorDialog> dialog = new QColorDialog(ToQColor(m_Selection.Start()), this);
  const bool chosen = dialog->exec() == QDialog::Accepted;
  // A vanished dialog can mean that the popup went with it, so this returns before writing to any
  // member.
  if (!dialog) return false;
  m_bInDialog = false;
  if (chosen) m_Selection.AcceptColor(ToColorRef(dialog->selectedColor()));
  delete dialog;
  return chosen;
}

void CColorPaletteWnd::OnActivateApp(bool active) {
  if (!active) Finish(WM_PICKER_SELENDCANCEL);
}

bool CColorPaletteWnd::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    ShowToolTip(static_cast<QHelpEvent&>(*event));
    return true;
  }
  return QWidget::event(event);
}

void CColorPaletteWnd::ShowToolTip(const QHelpEvent& event) {
  const std::optional<int> cell = m_Layout.CellContaining(POINT{event.pos().x(), event.pos().y()});
  if (!cell) {
    QToolTip::hideText();
    return;
  }
  // The cell's rectangle makes Qt hide the tip as soon as the pointer leaves that cell.
  QToolTip::showText(event.globalPos(), ToQString(NamedColorTable[*cell].name), this,
                     ToQRect(*m_Layout.CellRect(*cell)));
}

void CColorPaletteWnd::paintEvent(QPaintEvent*) {
  QPainter dc(this);
  dc.fillRect(rect(), GetSysQColor(SystemColor::Window));
  for (int cell = 0; cell < kNamedColorCount; ++cell) DrawCell(dc, cell);
  DrawMoreColorsBox(dc);
  // Drawn last so that no cell or box background covers the border.
  FrameRect(dc, ToRect(rect()), GetSysQColor(SystemColor::ButtonShadow));
}

void CColorPaletteWnd::DrawCellBackground(QPainter& dc, const RECT& area, int cell) const {
  const bool lit = cell == m_Selection.Hot() || cell == m_Selection.Marked();
  dc.fillRect(ToQRect(area), lit ? kHoverFill : GetSysQColor(SystemColor::Window));
  if (lit) FrameRect(dc, area, kHoverFrame);
}

void CColorPaletteWnd::DrawCell(QPainter& dc, int cell) const {
  const RECT area = *m_Layout.CellRect(cell);
  DrawCellBackground(dc, area, cell);
  // With an edge of 2 the swatch starts 3 pixels in: one for the highlight frame and two of
  // background around the colour.
  const RECT swatch = Shrunk(area, m_Layout.Edge() + 1);
  dc.fillRect(ToQRect(swatch), ToQColor(NamedColorTable[cell].color));
  FrameRect(dc, swatch, GetSysQColor(SystemColor::ButtonShadow));
}

void CColorPaletteWnd::DrawMoreColorsBox(QPainter& dc) const {
  const RECT& box = m_Layout.MoreBox();
  const int e = m_Layout.Edge();
  // With an edge of 2 the box proper starts 4 pixels down, which keeps its fill off the two
  // separator lines in the top two rows.
  const RECT area{box.left, box.top + 2 * e, box.right, box.bottom};
  dc.fillRect(ToQRect(area), GetSysQColor(SystemColor::Window));
  // An etched separator between the grid and the box.
  const int separatorLeft = box.left + 2 * e;
  const int separatorWidth = box.Width() - 4 * e;
  dc.fillRect(separatorLeft, box.top, separatorWidth, 1, GetSysQColor(SystemColor::ButtonShadow));
  dc.fillRect(separatorLeft, box.top + 1, separatorWidth, 1, GetSysQColor(SystemColor::ButtonHighlight));
  const RECT inner = Shrunk(area, 1);
  DrawCellBackground(dc, inner, PaletteLayout::kMoreColorsBox);
  dc.setPen(palette().color(QPalette::Text));
  dc.drawText(ToQRect(inner), Qt::AlignCenter | Qt::TextSingleLine, ToQString(m_strMoreText));
}

void CColorPaletteWnd::RedrawCell(int cell) {
  if (const std::optional<RECT> area = m_Layout.CellRect(cell)) repaint(ToQRect(*area));
}

void CColorPaletteWnd::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const std::optional<int> target = m_Layout.HitTest(POINT{at.x(), at.y()});
  // Movement within the hot cell neither repaints nor reports again. Over a spot that hits
  // nothing, the last cell stays hot, and a release there still accepts it.
  if (target && *target != m_Selection.Hot()) HighlightCell(*target);
}

void CColorPaletteWnd::mousePressEvent(QMouseEvent* event) {
  // A press on the picker that opened the popup closes the popup without reaching the picker,
  // which would open it again.
  if (QWidget* owner = parentWidget())
    setAttribute(Qt::WA_NoMouseReplay, owner->rect().contains(owner->mapFromGlobal(event->globalPosition().toPoint())));
  // For a press outside a popup the base handler closes it, which reaches closeEvent and ends as a
  // cancel; the replay attribute has to be set by then.
  QWidget::mousePressEvent(event);
}

void CColorPaletteWnd::mouseReleaseEvent(QMouseEvent* event) {
  const bool inside = geometry().contains(event->globalPosition().toPoint());
  Finish(inside ? WM_PICKER_SELENDOK : WM_PICKER_SELENDCANCEL);
}

void CColorPaletteWnd::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: Finish(WM_PICKER_SELENDOK); return;
    case Qt::Key_Escape: Finish(WM_PICKER_SELENDCANCEL); return;
  }
  if (const std::optional<PaletteSelection::Arrow> arrow = ArrowOf(event->key()))
    HighlightCell(m_Selection.ArrowTarget(*arrow));
  QWidget::keyPressEvent(event);
}

void CColorPaletteWnd::closeEvent(QCloseEvent* event) {
  // The platform closes the popup on a click outside it, and while the colour dialog opens.
  if (!m_bInDialog) Finish(WM_PICKER_SELENDCANCEL);
  QWidget::closeEvent(event);
}
