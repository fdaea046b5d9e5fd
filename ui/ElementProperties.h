#pragma once

#include "platform/Window.h"

class CPavixExtension;

// What `Properties` opens: the modal sheet "Spokewise" over `parent` with the General and Style
// pages, working on copies. OK writes both pages back and records the font size for the current
// breakpoint; any other ending leaves the element as it was. A host without a QApplication gets
// one, kept for the rest of the process.
void ShowElementProperties(CPavixExtension& element, HWND parent);
