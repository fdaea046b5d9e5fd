/*
 * Judges by the environment alone, without trying a connection: one non-empty variable is enough.
 */
#include "platform/qt/Display.h"

#include <QtGlobal>

bool DisplayAvailable() {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
    if (!qEnvironmentVariableIsEmpty(name)) return true;
  return false;
}
