#include "platform/qt/ControlId.h"

#include <QVariant>
#include <QWidget>

namespace {

constexpr char kControlIdProperty[] = "controlId";

}  // namespace

void SetDlgCtrlID(QWidget* control, int id) { control->setProperty(kControlIdProperty, id); }

int GetDlgCtrlID(const QWidget* control) { return control->property(kControlIdProperty).toInt(); }

QWidget* GetDlgItem(const QWidget* dialog, int id) {
  for (QWidget* child : dialog->findChildren<QWidget*>())
    if (GetDlgCtrlID(child) == id) return child;
  return nullptr;
}
