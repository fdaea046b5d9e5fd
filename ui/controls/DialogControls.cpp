/*
 * Converts dialog units to pixels through DialogUnits, then numbers and places the control.
 */
#include "ui/controls/DialogControls.h"

#include <QComboBox>
#include <algorithm>

#include "platform/qt/DialogUnits.h"

namespace dialog_controls {

void Place(QWidget* control, const DialogUnits& units, int id, int x, int y, int width, int height) {
  if (id != -1) SetDlgCtrlID(control, id);
  control->setGeometry(units.Rect(x, y, width, height));
}

void PlaceList(QComboBox* list, const DialogUnits& units, int id, int x, int y, int width, int droppedHeight) {
  const QRect dropped = units.Rect(x, y, width, droppedHeight);
  const int closedHeight = list->sizeHint().height();
  if (id != -1) SetDlgCtrlID(list, id);
  list->setGeometry(dropped.x(), dropped.y(), dropped.width(), closedHeight);
  // A dropped height of 120, closed 24, with lines of 16 gives 96 / 16 = 6 entries; max keeps one
  // when the dropped height is too small.
  list->setMaxVisibleItems(std::max(1, (dropped.height() - closedHeight) / list->fontMetrics().height()));
}

}  // namespace dialog_controls
