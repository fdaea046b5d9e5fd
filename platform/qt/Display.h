#pragma once

// Whether a window application can start here: a Qt platform is named, or there is an X or a
// Wayland display to connect to. Starting one without would end the process.
bool DisplayAvailable();
