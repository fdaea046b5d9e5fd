#pragma once

#include <QPointer>
#include <QStyle>

#include "platform/Geometry.h"
#include "platform/Text.h"
#include "platform/Window.h"

class QPainter;

// The parts and states of the combo box class that the controls draw.
enum ComboBoxThemePart { CP_DROPDOWNBUTTON = 1 };
enum ComboBoxThemeState { CBXS_NORMAL = 1, CBXS_HOT = 2, CBXS_PRESSED = 3, CBXS_DISABLED = 4 };

// An open theme: the style that draws combo boxes for one window.
struct ThemeData {
  QPointer<QStyle> style;
  QPointer<QWidget> window;
};
using HTHEME = const ThemeData*;

// The visual style of the desktop, as a control reaches it. The application counts as themed
// when its style draws controls its own way, that is, when it is not the classic style; a
// control then asks the style to draw parts of other controls for it. One theme is kept open
// between drawings.
class CThemeWrapper {
 public:
  CThemeWrapper() = default;
  ~CThemeWrapper() { Close(); }
  CThemeWrapper(const CThemeWrapper&) = delete;
  CThemeWrapper& operator=(const CThemeWrapper&) = delete;

  bool IsAppThemed() const;
  // The theme for `classList` (class names separated by ";"; "COMBOBOX" is the one class
  // drawn) as `window`'s style draws it, or the application's style when `window` is null.
  // Null when no class of the list can be drawn. The theme stays open for the next call with
  // the same window and a class list that the open one begins with, ignoring case.
  HTHEME Open(HWND window, TextView classList);
  // Draws `part` in `state` with the open theme into `rect`, clipped to `clip`; nothing when
  // no theme is open.
  void DrawBackground(QPainter& dc, int part, int state, const RECT& rect, const RECT& clip);

 private:
  void Close();

  bool m_bOpen = false;
  ThemeData m_Theme;
  Text m_strClassList;
};
