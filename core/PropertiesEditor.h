#pragma once

#include "platform/Window.h"

class CPavixExtension;

// The property sheet lives with the widgets, outside the core; the module installs it when it
// is loaded. Without one, `Properties` leaves the element as it is.
namespace properties_editor {

using OpenFunction = void (*)(CPavixExtension& extension, HWND parent);

void Install(OpenFunction open);
void Open(CPavixExtension& extension, HWND parent);

}  // namespace properties_editor
