#pragma once

#include <QWidget>

#include "platform/DeviceContext.h"
#include "platform/Geometry.h"
#include "platform/Text.h"
#include "ui/color/PaletteLayout.h"
#include "ui/color/PaletteSelection.h"

class QHelpEvent;
class QPainter;

// The popup grid of the 140 named colours with the More Colors box under it. It opens under a
// colour picker, reports every highlighted colour to it at once, and closes on acceptance (click,
// Enter, Space) or cancellation (Esc, a click outside, another application activated). It owns
// itself: it is deleted after it closes, and with its owner if the owner goes first.
class CColorPaletteWnd : public QWidget {
  Q_OBJECT

 public:
  // Opens the popup with its top-left corner at `topLeft` (screen coordinates), starting at
  // `start`, for `owner`, the picker it lies under; `moreText` is the More Colors caption.
  CColorPaletteWnd(POINT topLeft, COLORREF start, QWidget* owner, TextView moreText);

  // Highlights a cell (0 to 139) or the More Colors box, and reports its colour.
  void HighlightCell(int cell);
  // Closes the popup with WM_PICKER_SELENDOK or WM_PICKER_SELENDCANCEL; accepting the More
  // Colors box first asks the system colour dialog.
  void Finish(int code);
  // The client rectangle of a cell or of the More Colors box.
  std::optional<RECT> CellRect(int cell) const { return m_Layout.CellRect(cell); }

  int HotCell() const { return m_Selection.Hot(); }
  int MarkedCell() const { return m_Selection.Marked(); }

  // Another application became active, or this one did again.
  void OnActivateApp(bool active);

 signals:
  // To the owner: WM_PICKER_SELCHANGE, WM_PICKER_SELENDOK or WM_PICKER_SELENDCANCEL with its
  // colour; the control number is always 0.
  void Notify(int message, COLORREF color, int controlId);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void DrawCell(QPainter& dc, int cell) const;
  void DrawMoreColorsBox(QPainter& dc) const;
  // The hover look: a light fill framed in orange, for the highlighted and the marked cell.
  void DrawCellBackground(QPainter& dc, const RECT& area, int cell) const;
  void RedrawCell(int cell);
  bool AskColorDialog();
  void ShowToolTip(const QHelpEvent& event);

  const PaletteLayout m_Layout;
  PaletteSelection m_Selection;
  const Text m_strMoreText;
  // The system colour dialog is open.
  bool m_bInDialog = false;
  // Finish has reported its last word; nothing more is reported.
  bool m_bClosed = false;
};
