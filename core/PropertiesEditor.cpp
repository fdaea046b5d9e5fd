/*
 * Holds one handler, the last installed, and passes it the element and parent window.
 */
#include "core/PropertiesEditor.h"

namespace properties_editor {

namespace {
OpenFunction g_open = nullptr;
}

void Install(OpenFunction open) { g_open = open; }

void Open(CPavixExtension& extension, HWND parent) {
  if (g_open) g_open(extension, parent);
}

}  // namespace properties_editor
