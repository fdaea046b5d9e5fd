#pragma once

#include <QPainter>

#include "core/EntryPoints.h"

class CPavixExtension;

// Draws `element`'s menu open over the design view, as the published page shows it in the
// layout, from the module's open menu (ExtensionModule::VisitOpenMenu): the trigger in its
// square as the element draws itself closed, icon and all, and each button a circle at its
// place on the arc, in its colours, with its caption in the menu's font. `left` and `top` are
// the element's rectangle's top left corner in the view.
void DrawOpenMenu(QPainter& painter, CPavixExtension& element, const SpokewiseOpenMenu& menu, int left, int top);

// The captions' font as the page sets it: the menu's family at its pixel size, bold, italic.
QFont CaptionFont(const SpokewiseOpenMenu& menu);
// How wide `caption` is, on one line in that font, in pixels.
double CaptionWidthOnScreen(const SpokewiseOpenMenu& menu, TextView caption);
