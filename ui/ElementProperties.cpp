#include "ui/ElementProperties.h"

#include <QApplication>
#include <cstdio>

#include "core/PavixExtension.h"
#include "ui/GeneralPage.h"
#include "ui/PropertySheet.h"
#include "ui/StylePage.h"

namespace {

// The application the sheet runs in: the host's, or one made for it. Null when the host runs an
// application without windows, or when there is no display to show one on (making a window
// application there would end the process).
QApplication* WindowApplication() {
  if (QCoreApplication* existing = QCoreApplication::instance()) return qobject_cast<QApplication*>(existing);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    return nullptr;
  static int argc = 1;
  static char name[] = "Spokewise";
  static char* argv[] = {name, nullptr};
  return new QApplication(argc, argv);
}

// Gives `to` the count of `from` and a deep copy of each item.
void CopyItems(const CMenuItemArray& from, CMenuItemArray& to) {
  to.SetSize(from.GetSize());
  for (int i = 0; i < from.GetSize(); ++i) to[i] = from[i];
}

}  // namespace

void ShowElementProperties(CPavixExtension& element, HWND parent) {
  if (!WindowApplication()) {
    std::fputs("Spokewise: the properties need a window application and a display; nothing was changed\n", stderr);
    return;
  }
  CPropertySheet sheet(QStringLiteral("Spokewise"), parent);
  CGeneralPage general;
  CStylePage style;
  CopyItems(element.m_MenuItems, general.m_MenuItems);
  general.m_pSiteStructure = &element.m_SiteStructure;
  style.CopyFrom(element);
  sheet.AddPage(&general);
  sheet.AddPage(&style);
  if (sheet.exec() != QDialog::Accepted) return;
  CopyItems(general.m_MenuItems, element.m_MenuItems);
  style.CopyTo(element);
  element.StoreBreakpointData();
}
