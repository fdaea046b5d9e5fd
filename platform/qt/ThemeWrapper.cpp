/*
 * Lets a control paint a combo box's drop-down button through a Qt style. Open picks the style and
 * keeps it with its window and class list; DrawBackground paints with that state and needs a
 * successful Open first. The handle points into the wrapper itself, so a later Open that switches
 * themes changes what it refers to.
 */
#include "platform/qt/ThemeWrapper.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QWidget>

#include "platform/qt/QtGeometry.h"

namespace {

bool ListsComboBox(TextView classList) {
  size_t start = 0;
  // A list without a further separator sets end to size(), so start becomes size() + 1 and the
  // loop ends.
  while (start <= classList.size()) {
    const size_t end = std::min(classList.find(u';', start), classList.size());
    if (text::EqualsNoCase(classList.substr(start, end - start), u"COMBOBOX")) return true;
    start = end + 1;
  }
  return false;
}

// Draws the drop-down button of a combo box that the style would draw, filling `rect`: the
// combo is laid out so that its button covers `rect`, and its frame falls outside the clip.
void DrawComboDropDownButton(QPainter& dc, const QStyle& style, const QWidget* window, int state, const QRect& rect) {
  QStyleOptionComboBox option;
  if (window) option.initFrom(window);
  option.state = QStyle::State_Active;
  if (state != CBXS_DISABLED) option.state |= QStyle::State_Enabled;
  if (state == CBXS_HOT) option.state |= QStyle::State_MouseOver;
  if (state == CBXS_PRESSED) option.state |= QStyle::State_Sunken | QStyle::State_On;
  option.subControls = QStyle::SC_ComboBoxFrame | QStyle::SC_ComboBoxArrow;
  option.activeSubControls = state == CBXS_PRESSED ? QStyle::SC_ComboBoxArrow : QStyle::SC_None;
  const int frame = style.pixelMetric(QStyle::PM_ComboBoxFrameWidth, &option, window);
  // Three extra button widths leave room for the combo's field: a 16-pixel-wide rect starts the
  // combo 48 pixels further left.
  option.rect = rect.adjusted(-3 * rect.width(), -frame, frame, frame);
  // Centre the style's own button on `rect`; its frame moves further out of the clip.
  const QRect button = style.subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, window);
  // Shifts right only: a button centred at 90 moves by 5 for a rect centred at 95.
  option.rect.translate(std::max(0, rect.center().x() - button.center().x()), 0);
  style.drawComplexControl(QStyle::CC_ComboBox, &option, &dc, window);
}

}  // namespace

bool CThemeWrapper::IsAppThemed() const {
  return QApplication::style()->name().compare(u"windows", Qt::CaseInsensitive) != 0;
}

HTHEME CThemeWrapper::Open(HWND window, TextView classList) {
  // A null window never matches, so that case always reopens. The QPointers turn null when the
  // window or style is destroyed, which forces a reopen too.
  if (m_bOpen && window && m_Theme.window == window && m_Theme.style &&
      text::StartsWithNoCase(m_strClassList, classList))
    return &m_Theme;
  // Closing first means that a class list that cannot be drawn leaves no theme open.
  Close();
  if (!ListsComboBox(classList)) return nullptr;
  m_Theme.style = window ? window->style() : QApplication::style();
  m_Theme.window = window;
  m_strClassList = Text(classList);
  m_bOpen = true;
  return &m_Theme;
}

void CThemeWrapper::DrawBackground(QPainter& dc, int part, int state, const RECT& rect, const RECT& clip) {
  if (!m_bOpen || !m_Theme.style || part != CP_DROPDOWNBUTTON) return;
  dc.save();
  dc.setClipRect(ToQRect(clip), Qt::IntersectClip);
  DrawComboDropDownButton(dc, *m_Theme.style, m_Theme.window, state, ToQRect(rect));
  dc.restore();
}

void CThemeWrapper::Close() {
  m_bOpen = false;
  m_Theme = ThemeData{};
  m_strClassList.clear();
}
