/*
 * Steps a number held as text in a line edit. Arrow clicks and the Up and Down keys, caught by an
 * event filter on the buddy, meet in Step, which reads the text anew each time, so that typed
 * values count.
 */
#include "ui/controls/SpinButtonCtrl.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt/DataExchange.h"
#include "platform/qt/QtText.h"

namespace {

QToolButton* MakeArrow(QWidget* parent, Qt::ArrowType arrow) {
  auto* button = new QToolButton(parent);
  button->setArrowType(arrow);
  button->setAutoRepeat(true);
  // Clicking an arrow leaves the keyboard focus in the buddy.
  button->setFocusPolicy(Qt::NoFocus);
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  return button;
}

}  // namespace

CSpinButtonCtrl::CSpinButtonCtrl(QWidget* parent)
    : QWidget(parent), m_Up(MakeArrow(this, Qt::UpArrow)), m_Down(MakeArrow(this, Qt::DownArrow)) {
  setFocusPolicy(Qt::NoFocus);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(m_Up);
  layout->addWidget(m_Down);
  connect(m_Up, &QToolButton::clicked, this, [this] { Step(+1); });
  connect(m_Down, &QToolButton::clicked, this, [this] { Step(-1); });
}

void CSpinButtonCtrl::SetBuddy(QLineEdit* buddy) {
  m_pBuddy = buddy;
  // The field must already have its place, in the same parent's coordinates, since its rectangle
  // is split here.
  const QRect field = buddy->geometry();
  const int width = std::min(style()->pixelMetric(QStyle::PM_ScrollBarExtent), field.width() / 2);
  buddy->setGeometry(field.adjusted(0, 0, -width, 0));
  // right() is the last pixel inside: a field from 100 to 149 with arrows 16 wide puts them at
  // 134.
  setGeometry(field.right() + 1 - width, field.top(), width, field.height());
  buddy->installEventFilter(this);
}

void CSpinButtonCtrl::SetRange(int lower, int upper) {
  m_nLower = lower;
  m_nUpper = upper;
}

bool CSpinButtonCtrl::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_pBuddy && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      Step(key == Qt::Key_Up ? +1 : -1);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void CSpinButtonCtrl::Step(int delta) {
  if (!m_pBuddy) return;
  ParseWholeInt(FromQString(m_pBuddy->text()), m_nPos);
  // Clamping before the step as well makes 250 in a range of 0 to 100 step down to 99, not to 100.
  m_nPos = std::clamp(m_nPos, m_nLower, m_nUpper);
  m_nPos = std::clamp(m_nPos + delta, m_nLower, m_nUpper);
  m_pBuddy->setText(QString::number(m_nPos));
}
