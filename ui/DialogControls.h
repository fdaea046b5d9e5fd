#pragma once

#include <QString>
#include <QWidget>

class DialogUnits;

// Dialogs are laid out in dialog units with control ids. A control's id is its object name,
// so handlers, data exchange and tests find it the same way.
namespace dialog_controls {

// The ids of every dialog's OK and Cancel buttons.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

QString ControlName(int id);

// The child of `dialog` with control id `id`, or null.
template <typename Control = QWidget>
Control* Find(const QWidget* dialog, int id) {
  return dialog->findChild<Control*>(ControlName(id));
}

// Gives `control` its id (ids below 0 are the templates' unnamed statics) and its place.
void Place(QWidget* control, const DialogUnits& units, int id, int x, int y, int width, int height);

}  // namespace dialog_controls
