#include "platform/qt/ControlId.h"

#include <QWidget>

// The number is the control's object name, so tests and tools find controls the same way.

void SetDlgCtrlID(QWidget* control, int id) { control->setObjectName(QString::number(id)); }

int GetDlgCtrlID(const QWidget* control) { return control->objectName().toInt(); }

QWidget* GetDlgItem(const QWidget* dialog, int id) { return dialog->findChild<QWidget*>(QString::number(id)); }
