/*
 * Rearranges a dialog's controls when its size changes. The first showing runs OnInitDialog, from
 * which the derived dialog calls InitAnchors; that records the opening size and the anchored
 * controls' rectangles, and resizeEvent then hands the new size to ArrangeControls. Controls are
 * looked up by id at each arrangement, so one that is gone is skipped.
 */
#include "ui/dialogs/AnchoredDialog.h"

#include <QEvent>
#include <QResizeEvent>
#include <QSizeGrip>

#include "platform/qt/ControlId.h"

namespace {
const CAnchoredDialog::AnchorPair kNoAnchors[] = {{-1, 0}};
}

CAnchoredDialog::CAnchoredDialog(QWidget* parent) : QDialog(parent) {
  // The dialog draws its own grip, anchored like the controls.
  setSizeGripEnabled(false);
}

void CAnchoredDialog::setVisible(bool visible) {
  // The flag is set before the call, so that showing the dialog from within OnInitDialog does not
  // run it again.
  if (visible && !m_bInitialised) {
    m_bInitialised = true;
    OnInitDialog();
  }
  QDialog::setVisible(visible);
}

const CAnchoredDialog::AnchorPair* CAnchoredDialog::GetAnchorMap() const { return kNoAnchors; }

void CAnchoredDialog::InitAnchors(bool grip, bool keepMinimum) {
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  m_Anchors.clear();
  m_sizeMinTrack = QSize(-1, -1);
  m_sizeInitial = size();
  m_bHasGrip = false;

  if (grip) {
    // A second call reuses the grip made by the first, which is found by its id.
    if (!GetDlgItem(this, kGripId)) {
      auto* created = new QSizeGrip(this);
      SetDlgCtrlID(created, kGripId);
      const QSize gripSize = created->sizeHint();
      created->setGeometry(QRect(QPoint(width() - gripSize.width(), height() - gripSize.height()), gripSize));
      created->show();
    }
    m_wndGrip = qobject_cast<QSizeGrip*>(GetDlgItem(this, kGripId));
    if (m_wndGrip) {
      m_bHasGrip = true;
      m_Anchors.push_back({kGripId, ANCHOR_MOVE_X | ANCHOR_MOVE_Y | ANCHOR_REPAINT, m_wndGrip->geometry()});
    }
  }

  // The desktop's frame lies outside the dialog, so the smallest size is the dialog's own.
  if (keepMinimum) {
    m_sizeMinTrack = size();
    setMinimumSize(m_sizeMinTrack);
  }

  // The map must end with id -1, the only thing that stops this loop.
  for (const AnchorPair* pair = GetAnchorMap(); pair->id != -1; ++pair)
    if (QWidget* control = GetDlgItem(this, pair->id))
      m_Anchors.push_back({pair->id, pair->flags, control->geometry()});
}

void CAnchoredDialog::ArrangeControls(int cx, int cy) {
  // An opening width of 400 and a new one of 460 give dx = 60: a control from 10 to 389 stretches
  // to 449, or moves to 70 to 449.
  const int dx = cx - m_sizeInitial.width();
  const int dy = cy - m_sizeInitial.height();
  for (const AnchorEntry& entry : m_Anchors) {
    QWidget* control = GetDlgItem(this, entry.id);
    if (!control) continue;
    QRect rect = control->geometry();
    if (entry.flags & (ANCHOR_STRETCH_X | ANCHOR_MOVE_X)) rect.setRight(entry.rcInitial.right() + dx);
    if (entry.flags & ANCHOR_MOVE_X) rect.setLeft(entry.rcInitial.left() + dx);
    if (entry.flags & (ANCHOR_STRETCH_Y | ANCHOR_MOVE_Y)) rect.setBottom(entry.rcInitial.bottom() + dy);
    if (entry.flags & ANCHOR_MOVE_Y) rect.setTop(entry.rcInitial.top() + dy);
    if (entry.flags != 0) control->setGeometry(rect);
    if (entry.flags & ANCHOR_REPAINT) control->update();
  }
  update();
}

void CAnchoredDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The initial size is invalid until InitAnchors has run, so earlier resizes arrange nothing.
  if (m_sizeInitial.isValid() && !isMinimized()) ArrangeControls(event->size().width(), event->size().height());
}

void CAnchoredDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) ShowGripForState();
}

void CAnchoredDialog::ShowGripForState() {
  if (!m_bHasGrip) return;
  if (isMaximized())
    m_wndGrip->hide();
  else if (!isMinimized())
    m_wndGrip->show();
}
