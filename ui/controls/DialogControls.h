#pragma once

#include <QWidget>

#include "platform/qt/ControlId.h"

class DialogUnits;
class QComboBox;

// Dialogs built in code from their layout tables: controls placed in dialog units and numbered
// with their control ids.
namespace dialog_controls {

// The ids of every dialog's OK and Cancel buttons.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

// The control numbered `id` in `dialog` as a `Control`, or null.
template <typename Control = QWidget>
Control* Find(const QWidget* dialog, int id) {
  return qobject_cast<Control*>(GetDlgItem(dialog, id));
}

// Gives `control` its number (none for the templates' unnamed statics, id -1) and its place.
void Place(QWidget* control, const DialogUnits& units, int id, int x, int y, int width, int height);
// A drop-down list: the layout gives its dropped height; closed it is as high as the style makes
// it, and it shows as many entries as the dropped height holds.
void PlaceList(QComboBox* list, const DialogUnits& units, int id, int x, int y, int width, int droppedHeight);

}  // namespace dialog_controls
