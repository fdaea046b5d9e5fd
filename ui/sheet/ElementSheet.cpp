#include "ui/sheet/ElementSheet.h"

#include <QApplication>
#include <cstdio>

#include "core/PavixExtension.h"
#include "platform/qt/Display.h"

namespace {

// The application the sheet runs in: the host's, or one made for it. Null when the host runs an
// application without windows, or when there is no display to show one on.
QApplication* WindowApplication() {
  if (QCoreApplication* existing = QCoreApplication::instance()) return qobject_cast<QApplication*>(existing);
  if (!DisplayAvailable()) return nullptr;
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

ElementSheet::ElementSheet(CPavixExtension& element, QWidget* parent)
    : CPropertySheet(QStringLiteral("Spokewise"), parent) {
  CopyItems(element.m_MenuItems, general_.m_MenuItems);
  general_.m_pSiteStructure = &element.m_SiteStructure;
  style_.CopyFrom(element);
  AddPage(&general_);
  AddPage(&style_);
}

void ElementSheet::StoreInto(CPavixExtension& element) const {
  CopyItems(general_.m_MenuItems, element.m_MenuItems);
  style_.CopyTo(element);
}

void ShowElementProperties(CPavixExtension& element, HWND parent) {
  if (!WindowApplication()) {
    std::fputs("Spokewise: the properties need a window application and a display; nothing was changed\n", stderr);
    return;
  }
  ElementSheet sheet(element, parent);
  if (sheet.exec() != QDialog::Accepted) return;
  sheet.StoreInto(element);
  element.StoreBreakpointData();
}
