#pragma once

#include <QPushButton>

#include "platform/DeviceContext.h"
#include "platform/Geometry.h"
#include "platform/Text.h"
#include "platform/qt/ThemeWrapper.h"

class CDataExchange;

// A push button turned into a colour field: a flat frame around a swatch of the current colour
// and a drop-down arrow drawn as a combo box's button. A click opens the palette popup right
// under the field; a colour accepted there becomes the field's colour.
//
// Use in a dialog: create it as the dialog's button (its text is not drawn), give it its place
// and its control number (SetDlgCtrlID), then call PreSubclassWindow once; exchange the colour
// with DDX_ColorPicker. The parent may follow the popup through Notify.
class CColorPicker : public QPushButton {
  Q_OBJECT
  Q_PROPERTY(uint color READ GetColor WRITE SetColor)

 public:
  explicit CColorPicker(QWidget* parent = nullptr);

  COLORREF GetColor() const { return m_crValue; }
  // Shows `color` at once. 0xFF000000 stands for no colour and shows the button face.
  void SetColor(COLORREF color);

  // Sizes the field where it stands: the position is kept, the width becomes at least two
  // arrows wide, the height exactly that of the arrow with its edges.
  void PreSubclassWindow();

  // The drop-down arrow's area in client coordinates.
  RECT ArrowRect() const;
  // The popup is open.
  bool IsDropped() const { return m_bDropped; }

  QSize sizeHint() const override;

 signals:
  // To the parent, with the colour and this control's number:
  // WM_PICKER_DROPDOWN (the popup opened, with the field's colour),
  // WM_PICKER_SELCHANGE (a colour was highlighted; the field keeps its colour),
  // WM_PICKER_CLOSEUP then WM_PICKER_SELENDOK (the colour was accepted and is now the field's),
  // WM_PICKER_CLOSEUP then WM_PICKER_SELENDCANCEL (cancelled; the field keeps its colour).
  void Notify(int message, COLORREF color, int controlId);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void OnClicked();
  void OnPickerMessage(int message, COLORREF color);
  void DrawArrow(QPainter& dc, bool pressed);

  COLORREF m_crValue;
  bool m_bDropped = false;
  const Text m_strMoreText = u"More Colors...";
  CThemeWrapper m_Theme;
};

// Moves a colour between `value` and the picker numbered `id` in the dialog: loading shows the
// value in the picker, saving takes the picker's colour. Nothing happens when the dialog has no
// picker of that number.
void DDX_ColorPicker(CDataExchange* pDX, int id, COLORREF& value);
