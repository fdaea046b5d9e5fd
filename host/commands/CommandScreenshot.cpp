// The module's dialogs and popups rendered offscreen, as a person would see them, into a PNG.
#include <QApplication>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <iostream>
#include <optional>
#include <string_view>

#include "core/PavixExtension.h"
#include "host/commands/Commands.h"
#include "host/commands/HostSession.h"
#include "host/commands/PngFile.h"
#include "ui/color/ColorPaletteWnd.h"
#include "ui/color/ColorPicker.h"
#include "ui/dialogs/MenuItemDlg.h"
#include "ui/dialogs/SelectPageDlg.h"
#include "ui/sheet/ElementSheet.h"
#include "ui/sheet/PropertySheet.h"
#include "ui/sheet/StylePage.h"

namespace {

struct ScreenshotRequest {
  std::string shot;
  std::optional<std::string> recordFile;
  std::optional<std::string> siteFile;
  std::string outFile;
};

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

// The property sheet open on the Style page, with the element's settings.
QImage RenderStylePage(CPavixExtension& element) {
  CStylePage style;
  style.CopyFrom(element);
  CPropertySheet sheet(QStringLiteral("Spokewise"));
  sheet.AddPage(&style);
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
  CElementSheet sheet(element, nullptr);
  return Shown(sheet);
}

// The menu item dialog as the General page's Edit opens it on the first item; Add when there
// is none.
QImage RenderItemDialog(CPavixExtension& element) {
  CMenuItemDlg dialog;
  if (!element.m_MenuItems.IsEmpty()) dialog.SetItem(element.m_MenuItems[0]);
  else dialog.m_strText = u"Item1";
  dialog.m_pSiteStructure = &element.m_SiteStructure;
  return Shown(dialog);
}

struct Shot {
  std::string_view name;
  QImage (*render)(CPavixExtension& element);
};

constexpr Shot kShots[] = {
    {"palette", RenderPalette},
    {"style", RenderStylePage},
    {"select-page", RenderSelectPage},
    {"general", RenderGeneral},
    {"item-dialog", RenderItemDialog},
};

// Fills `request` from the words; returns the problem, empty when they make a whole request.
std::string ParseRequest(const Arguments& arguments, ScreenshotRequest& request) {
  std::vector<std::string> words;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    if (word == "--record" || word == "--site") {
      if (i + 1 >= arguments.size()) return word + " needs a file";
      (word == "--record" ? request.recordFile : request.siteFile) = arguments[++i];
    } else if (word.size() > 1 && word[0] == '-') {
      return "unknown option " + word;
    } else {
      words.push_back(word);
    }
  }
  if (words.size() != 2) return "name the shot and the PNG file to write";
  request.shot = words[0];
  request.outFile = words[1];
  return {};
}

}  // namespace

int RunScreenshot(const HostOptions& options, const Arguments& arguments) {
  ScreenshotRequest request;
  const std::string problem = ParseRequest(arguments, request);
  if (!problem.empty()) return UsageError("screenshot", problem);
  const Shot* shot = std::find_if(std::begin(kShots), std::end(kShots),
                                  [&request](const Shot& each) { return each.name == request.shot; });
  if (shot == std::end(kShots)) return UsageError("screenshot", "unknown shot " + request.shot);

  std::optional<Text> siteText;
  if (request.siteFile && !(siteText = ReadSiteTextOrReport(*request.siteFile))) return 1;
  auto loaded = LoadElementOrReport(options, request.recordFile, kDefaultElementRect);
  if (!loaded) return 1;
  CPavixExtension& element = *loaded->element;
  if (siteText) element.SetSiteStructure(siteText->c_str());

  // Nothing is shown: the offscreen platform needs no display, and the shot looks the same
  // on every desktop.
  int argc = 3;
  char program[] = "spokewise", platformOption[] = "-platform", platform[] = "offscreen";
  char* argv[] = {program, platformOption, platform, nullptr};
  QApplication application(argc, argv);
  // A shot neither reads nor writes the user's settings (the URL history, the page tree's
  // last expanded node): they live in a folder of its own while it is taken.
  const QTemporaryDir settingsFolder;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
  if (!SavePng(shot->render(element), request.outFile)) {
    std::cerr << "spokewise: " << request.outFile << ": the image cannot be written\n";
    return 1;
  }
  return 0;
}
