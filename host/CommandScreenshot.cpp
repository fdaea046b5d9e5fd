// The module's dialogs and popups rendered offscreen, as a person would see them, into a PNG.
#include <QApplication>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <iostream>
#include <string_view>

#include "core/PavixExtension.h"
#include "host/Commands.h"
#include "host/HostSession.h"
#include "host/Project.h"
#include "ui/ColorPaletteWnd.h"
#include "ui/ColorPicker.h"
#include "ui/PropertySheet.h"
#include "ui/SelectPageDlg.h"
#include "ui/StylePage.h"

namespace {

struct ScreenshotRequest {
  std::string shot;
  std::string recordFile;
  std::string siteFile;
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

struct Shot {
  std::string_view name;
  QImage (*render)(CPavixExtension& element);
};

constexpr Shot kShots[] = {
    {"palette", RenderPalette},
    {"style", RenderStylePage},
    {"select-page", RenderSelectPage},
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

// The element whose settings the shot shows: the defaults, or the record's.
ExtensionModule::Element LoadElement(const ExtensionModule& module, const std::string& recordFile) {
  auto element = module.CreateElement();
  if (recordFile.empty()) return element;
  std::vector<uint8_t> record;
  try {
    record = ReadFileBytes(recordFile);
  } catch (const ProjectError& error) {
    std::cerr << "spokewise: " << error.what() << "\n";
    return {nullptr, element.get_deleter()};
  }
  if (!LoadRecordOrReport(*element, record, recordFile)) return {nullptr, element.get_deleter()};
  return element;
}

}  // namespace

int RunScreenshot(const HostOptions& options, const Arguments& arguments) {
  ScreenshotRequest request;
  const std::string problem = ParseRequest(arguments, request);
  if (!problem.empty()) return UsageError("screenshot", problem);
  const Shot* shot = std::find_if(std::begin(kShots), std::end(kShots),
                                  [&request](const Shot& each) { return each.name == request.shot; });
  if (shot == std::end(kShots)) return UsageError("screenshot", "unknown shot " + request.shot);

  auto module = LoadModuleOrReport(options);
  if (!module) return 1;
  auto element = LoadElement(*module, request.recordFile);
  if (!element) return 1;
  if (!request.siteFile.empty()) {
    Text siteText;
    if (!ReadSiteTextOrReport(request.siteFile, siteText)) return 1;
    element->SetSiteStructure(siteText.c_str());
  }

  // Offscreen whatever the desktop: the shot looks the same everywhere and shows no window.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char programName[] = "spokewise";
  char* argv[] = {programName, nullptr};
  QApplication application(argc, argv);
  // A shot neither reads nor writes the user's settings (the URL history, the page tree's
  // last expanded node): they live in a folder of its own while it is taken.
  const QTemporaryDir settingsFolder;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
  const QImage image = shot->render(*element);
  if (!image.save(QString::fromStdString(request.outFile), "PNG")) {
    std::cerr << "spokewise: cannot write " << request.outFile << "\n";
    return 1;
  }
  return 0;
}
