#pragma once

#include "platform/Geometry.h"

class QPainter;
class QWidget;

// The classic scroll-bar down-arrow button, as `widget`'s style draws a bevelled button: raised,
// or sunken with the arrow pushed in when `pushed`; the arrow greyed when `inactive`.
void DrawScrollDownFrameControl(QPainter& dc, const QWidget& widget, const RECT& rect, bool pushed, bool inactive);
