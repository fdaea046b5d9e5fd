#pragma once

// A window of the host. The Qt layer's widgets stand behind it; the core never looks inside.
class QWidget;
using HWND = QWidget*;
