/*
 * Paints a button as a colour field and runs its palette popup. A click creates a popup to which
 * the field keeps no pointer; the popup then answers through its Notify signal, which
 * OnPickerMessage turns into messages for the parent. m_crValue is both the colour painted and the
 * popup's starting colour, and m_bDropped keeps the arrow pressed until the popup reports its end.
 */
#include "ui/color/ColorPicker.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

#include "platform/qt/ControlId.h"
#include "platform/qt/DataExchange.h"
#include "platform/qt/FrameControl.h"
#include "platform/qt/QtColor.h"
#include "platform/qt/QtGeometry.h"
#include "platform/qt/SystemMetrics.h"
#include "ui/color/ColorPaletteWnd.h"
#include "ui/color/ColorPickerLayout.h"
#include "ui/color/PickerMessage.h"

namespace {

// Built afresh on each call, so sizing and painting follow the current system metrics; the four
// values must stand in the order of the Metrics members.
ColorPickerLayout CurrentLayout() {
  return ColorPickerLayout({GetSystemMetrics(SM_CXEDGE), GetSystemMetrics(SM_CYEDGE), GetSystemMetrics(SM_CXHTHUMB),
                            GetSystemMetrics(SM_CYVTHUMB)});
}

SIZE SizeOf(const QSize& size) { return SIZE{size.width(), size.height()}; }

}  // namespace

CColorPicker::CColorPicker(QWidget* parent) : QPushButton(parent), m_crValue(GetSysColor(SystemColor::ButtonFace)) {
  // Owner-drawn buttons never act as the dialog's default button.
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, &CColorPicker::OnClicked);
}

void CColorPicker::SetColor(COLORREF color) {
  m_crValue = color;
  repaint();
}

void CColorPicker::PreSubclassWindow() {
  const SIZE size = CurrentLayout().Size(SizeOf(this->size()));
  resize(size.cx, size.cy);
  repaint();
}

RECT CColorPicker::ArrowRect() const { return CurrentLayout().ArrowRect(SizeOf(size())); }

QSize CColorPicker::sizeHint() const {
  const SIZE size = CurrentLayout().Size(SizeOf(QPushButton::sizeHint()));
  return QSize(size.cx, size.cy);
}

void CColorPicker::paintEvent(QPaintEvent*) {
  QPainter dc(this);
  const ColorPickerLayout layout = CurrentLayout();
  const SIZE client = SizeOf(size());
  DrawArrow(dc, isDown() || m_bDropped);
  dc.setPen(GetSysQColor(SystemColor::ButtonShadow));
  // Qt's one-pixel outline reaches one pixel past the rectangle's width and height, so without the
  // -1 its right and bottom lines would fall outside the widget.
  dc.drawRect(rect().adjusted(0, 0, -1, -1));
  const COLORREF swatch = SwatchColor(m_crValue, isEnabled(), GetSysColor(SystemColor::ButtonFace));
  dc.fillRect(ToQRect(layout.SwatchRect(client)), ToQColor(swatch));
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = ToQRect(layout.FocusRect(client));
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &dc, this);
  }
}

void CColorPicker::DrawArrow(QPainter& dc, bool pressed) {
  const RECT arrow = ArrowRect();
  if (!m_Theme.IsAppThemed()) {
    DrawScrollDownFrameControl(dc, *this, arrow, pressed, !isEnabled());
    return;
  }
  if (m_Theme.Open(window(), u"COMBOBOX"))
    m_Theme.DrawBackground(dc, CP_DROPDOWNBUTTON, pressed ? CBXS_PRESSED : CBXS_NORMAL, arrow, arrow);
}

void CColorPicker::OnClicked() {
  m_bDropped = true;
  repaint();
  const QPoint bottomLeft = mapToGlobal(QPoint(0, height()));
  auto* popup = new CColorPaletteWnd(POINT{bottomLeft.x(), bottomLeft.y()}, m_crValue, this, m_strMoreText);
  connect(popup, &CColorPaletteWnd::Notify, this,
          [this](int message, COLORREF color, int) { OnPickerMessage(message, color); });
  emit Notify(WM_PICKER_DROPDOWN, m_crValue, GetDlgCtrlID(this));
}

void CColorPicker::OnPickerMessage(int message, COLORREF color) {
  const int id = GetDlgCtrlID(this);
  if (message == WM_PICKER_SELCHANGE) {
    emit Notify(WM_PICKER_SELCHANGE, color, id);
    return;
  }
  // The flag falls before SetColor, whose immediate repaint then already shows the arrow released.
  // Cancellation brings back the colour the popup started with, so SetColor serves both endings,
  // and the field is up to date before the parent hears of either message.
  m_bDropped = false;
  SetColor(color);
  emit Notify(WM_PICKER_CLOSEUP, color, id);
  emit Notify(message, color, id);
}

void DDX_ColorPicker(CDataExchange* pDX, int id, COLORREF& value) {
  // The cast gives null for a control of another class as well, and then neither the value nor the
  // control changes.
  auto* picker = qobject_cast<CColorPicker*>(pDX->PrepareCtrl(id));
  if (!picker) return;
  if (pDX->m_bSaveAndValidate)
    value = picker->GetColor();
  else
    picker->SetColor(value);
}
