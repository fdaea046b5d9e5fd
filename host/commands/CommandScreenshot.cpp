// The module's dialogs and popups, drawn by the module offscreen as a person would see them,
// into a PNG.
#include <QApplication>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <string_view>

#include "core/PavixExtension.h"
#include "host/commands/CommandLine.h"
#include "host/commands/CommandSupport.h"
#include "host/commands/Commands.h"
#include "host/commands/PngFile.h"

namespace {

struct ScreenshotRequest {
  std::string shot;
  std::optional<std::string> recordFile;
  std::optional<std::string> siteFile;
  std::string outFile;
};

// The dialogs the module draws for the user's guide.
constexpr std::string_view kShots[] = {"palette", "style", "select-page", "general", "item-dialog"};

// The module's picture as an image of its own.
QImage ToImage(const Bitmap& bitmap) {
  QImage image(bitmap.bgr.data(), bitmap.width, bitmap.height, 3 * bitmap.width, QImage::Format_BGR888);
  return image.copy();
}

// Fills `request` from the words; returns the problem, empty when they make a whole request.
std::string ParseRequest(const Arguments& arguments, ScreenshotRequest& request) {
  std::string problem;
  const auto line = CommandLine::Read(arguments, {{"--record", "a file"}, {"--site", "a file"}}, problem);
  if (!line) return problem;
  if (const std::string* record = line->Value("--record")) request.recordFile = *record;
  if (const std::string* site = line->Value("--site")) request.siteFile = *site;
  if (line->Operands().size() != 2) return "name the shot and the PNG file to write";
  request.shot = line->Operands()[0];
  request.outFile = line->Operands()[1];
  return {};
}

}  // namespace

int RunScreenshot(const HostOptions& options, const Arguments& arguments) {
  ScreenshotRequest request;
  const std::string problem = ParseRequest(arguments, request);
  if (!problem.empty()) return UsageError("screenshot", problem);
  if (std::find(std::begin(kShots), std::end(kShots), request.shot) == std::end(kShots))
    return UsageError("screenshot", "unknown shot " + request.shot);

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
  const std::unique_ptr<Bitmap, void (*)(HBITMAP)> picture(
      loaded->module->RenderDialog(element, request.shot.c_str()), DeleteBitmap);
  if (!picture) {
    std::cerr << "spokewise: the module " << options.modulePath << " cannot draw the " << request.shot << " dialog\n";
    return 1;
  }
  if (!SavePng(ToImage(*picture), request.outFile)) {
    std::cerr << "spokewise: " << request.outFile << ": the image cannot be written\n";
    return 1;
  }
  return 0;
}
