#pragma once

#include "platform/Window.h"
#include "ui/sheet/GeneralPage.h"
#include "ui/sheet/PropertySheet.h"
#include "ui/sheet/StylePage.h"

class CPavixExtension;

// The sheet "Spokewise" that `Properties` opens: the General page, shown first, and the Style
// page, each holding copies of the element's settings.
class ElementSheet : public CPropertySheet {
  Q_OBJECT

 public:
  ElementSheet(CPavixExtension& element, QWidget* parent);

  // Both pages' values back into `element`, as OK does.
  void StoreInto(CPavixExtension& element) const;

  CGeneralPage general_;
  CStylePage style_;
};

// What `Properties` does: the sheet over `parent`, run modally. OK writes both pages back and
// records the font size for the current breakpoint; any other ending leaves the element as it
// was. A host without a QApplication gets one, kept for the rest of the process.
void ShowElementProperties(CPavixExtension& element, HWND parent);
