/*
 * Tags a dialog's control with its id and positions it from dialog units.
 */
#include "ui/DialogControls.h"

#include "platform/qt/DialogUnits.h"

namespace dialog_controls {

void Place(QWidget* control, const DialogUnits& units, int id, int x, int y, int width, int height) {
  if (id != -1) SetDlgCtrlID(control, id);
  // Qt takes this rectangle relative to the control's parent.
  control->setGeometry(units.Rect(x, y, width, height));
}

}  // namespace dialog_controls
