// The extra that draws one of the element's dialogs as a person sees it when it opens, without
// showing it on any screen (see core/EntryPoints.h).
#include <QApplication>
#include <QImage>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>

#include "core/EntryPoints.h"
#include "core/PavixExtension.h"
#include "ui/color/ColorPaletteWnd.h"
#include "ui/color/ColorPicker.h"
#include "ui/dialogs/MenuItemDlg.h"
#include "ui/dialogs/SelectPageDlg.h"
#include "ui/sheet/ElementSheet.h"
#include "ui/sheet/PropertySheet.h"
#include "ui/sheet/StylePage.h"

namespace {

// The palette as the Style page's first picker, the main button's background, opens it.
QImage RenderPalette(CPavixExtension& element) {
  QWidget page;
  page.resize(320, 80);
  auto* picker = new CColorPicker(&page);
  picker->setGeometry(16, 16, 140, 24);
  picker->PreSubclassWindow();
  picker->SetColor(element.m_clrMainBackground);
  page.show();
  picker->click();
  auto* popup = picker->findChild<CColorPaletteWnd*>();
  return popup->grab().toImage();
}

// A top-level window as it stands once shown and laid out.
QImage Shown(QWidget& window) {
  window.show();
  QApplication::processEvents();
  return window.grab().toImage();
}

// The property sheet as `Properties` opens it, turned to its Style page.
QImage RenderStylePage(CPavixExtension& element) {
  ElementSheet sheet(element, nullptr);
  sheet.SetActivePage(1);
  return Shown(sheet);
}

// The page picker over the element's site structure, as it opens.
QImage RenderSelectPage(CPavixExtension& element) {
  CSelectPageDlg dialog;
  dialog.m_pSiteStructure = &element.m_SiteStructure;
  return Shown(dialog);
}

// The property sheet as `Properties` opens it, on its General page.
QImage RenderGeneral(CPavixExtension& element) {
  ElementSheet sheet(element, nullptr);
  return Shown(sheet);
}

// The menu item dialog as the General page's Edit opens it on the first item; Add when there
// is none.
QImage RenderItemDialog(CPavixExtension& element) {
  CMenuItemDlg dialog;
  if (!element.m_MenuItems.IsEmpty())
    dialog.SetItem(element.m_MenuItems[0]);
  else
    dialog.m_strText = u"Item1";
  dialog.m_pSiteStructure = &element.m_SiteStructure;
  return Shown(dialog);
}

struct Shot {
  std::string_view name;
  QImage (*render)(CPavixExtension& element);
};

constexpr Shot kShots[] = {
    {"palette", RenderPalette}, {"style", RenderStylePage},        {"select-page", RenderSelectPage},
    {"general", RenderGeneral}, {"item-dialog", RenderItemDialog},
};

// The picture in the module's bitmap form: rows top to bottom, blue, green, red, no padding.
HBITMAP ToBitmap(const QImage& picture) {
  const QImage bgr = picture.convertToFormat(QImage::Format_BGR888);
  auto* bitmap = new Bitmap{bgr.width(), bgr.height(), {}};
  const size_t rowBytes = 3 * static_cast<size_t>(bgr.width());
  bitmap->bgr.resize(rowBytes * static_cast<size_t>(bgr.height()));
  for (int y = 0; y < bgr.height(); ++y)
    std::memcpy(bitmap->bgr.data() + rowBytes * static_cast<size_t>(y), bgr.constScanLine(y), rowBytes);
  return bitmap;
}

}  // namespace

extern "C" HBITMAP SpokewiseRenderDialog(CPavixExtension* element, const char* dialog) {
  const std::string_view name = dialog ? dialog : "";
  const Shot* shot =
      std::find_if(std::begin(kShots), std::end(kShots), [name](const Shot& each) { return each.name == name; });
  if (shot == std::end(kShots) || !element) return nullptr;
  return ToBitmap(shot->render(*element));
}
