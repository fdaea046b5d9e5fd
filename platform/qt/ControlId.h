#pragma once

class QWidget;

// A dialog control's number, by which data exchange and notifications name it. Kept with the
// widget as its object name, so a dialog built in code numbers its controls as its layout table
// does, and tests find them by that name.
void SetDlgCtrlID(QWidget* control, int id);
// The control's number; 0 when it has none.
int GetDlgCtrlID(const QWidget* control);
// The control numbered `id` among the descendants of `dialog`, or null.
QWidget* GetDlgItem(const QWidget* dialog, int id);
