// The module's dialogs and popups, drawn by the module offscreen as a person would see them,
// into a PNG; and the editor's window on a project and its text and picture dialogs, drawn by
// this host.
#include <QApplication>
#include <QFile>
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
#include "host/editor/DesignView.h"
#include "host/editor/EditorWindow.h"
#include "host/editor/ImageDialog.h"
#include "host/editor/MarkdownDialog.h"
#include "host/project/DefaultProject.h"

namespace {

struct ScreenshotRequest {
  std::string shot;
  // The project the editor's window shows.
  std::string projectFile;
  std::optional<std::string> recordFile;
  std::optional<std::string> siteFile;
  std::string outFile;
};

// The dialogs the module draws for the user's guide, and the window this host draws.
constexpr std::string_view kShots[] = {"palette", "style", "select-page", "general", "item-dialog"};
constexpr std::string_view kEditorShot = "editor";
// The editor's dialogs for a text block and a picture, on the demo's Home.
constexpr std::string_view kTextDialogShot = "text-dialog";
constexpr std::string_view kPictureDialogShot = "picture-dialog";

// Nothing is shown: the offscreen platform needs no display, and the shot looks the same on
// every desktop. A shot neither reads nor writes the user's settings (the URL history, the page
// tree's last expanded node, the recent projects): they live in a folder of its own meanwhile.
class OffscreenApplication {
 public:
  OffscreenApplication() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder_.path()); }

 private:
  int argc_ = 3;
  char program_[10] = "spokewise", platformOption_[10] = "-platform", platform_[10] = "offscreen";
  char* argv_[4] = {program_, platformOption_, platform_, nullptr};
  QApplication application_{argc_, argv_};
  QTemporaryDir settingsFolder_;
};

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
  const std::vector<std::string>& operands = line->Operands();
  const bool editor = !operands.empty() && operands[0] == kEditorShot;
  if (editor) {
    if (std::string count = line->OperandsProblem({"the shot", "the project", "the PNG file to write"}, 3);
        !count.empty())
      return count;
    // The window draws the project's own elements and site.
    if (!line->Options().empty()) return line->Options()[0].first + " does not apply to the editor's shot";
  } else if (std::string count = line->OperandsProblem({"the shot", "the PNG file to write"}, 2); !count.empty()) {
    return count;
  } else if ((operands[0] == kTextDialogShot || operands[0] == kPictureDialogShot) && !line->Options().empty()) {
    // They show the demo's own text and picture.
    return line->Options()[0].first + " does not apply to the " + operands[0] + " shot";
  }
  request.shot = operands[0];
  if (editor) request.projectFile = operands[1];
  request.outFile = operands.back();
  return {};
}

// The editor's window on the project as it opens, its first radial menu selected.
int ShootEditor(const HostOptions& options, const ScreenshotRequest& request) {
  const auto module = LoadModuleOrReport(options);
  if (!module) return 1;
  // A project the window could not open would only show the window's message about it.
  try {
    EditSession(*module, LoadProject(request.projectFile));
  } catch (const ProjectError& error) {  // names the file
    ReportProblem(error.what());
    return 1;
  } catch (const EditError& error) {
    ReportProblem(request.projectFile + ": " + error.what());
    return 1;
  }
  const OffscreenApplication application;
  EditorWindow window(*module, QFile::decodeName(request.projectFile.c_str()));
  if (!window.Session().Elements(0).empty()) window.View()->Select(0);
  window.show();
  QApplication::processEvents();
  return SavePngOrReport(window.grab().toImage(), request.outFile) ? 0 : 1;
}

// The dialog Edit Text Block or Edit Picture opens on the demo's Home: its text, or its picture.
int ShootEditorDialog(const HostOptions& options, const ScreenshotRequest& request) {
  const auto module = LoadModuleOrReport(options);
  if (!module) return 1;
  const ProjectPage home = MakeDefaultProject(*module).pages[0];
  const OffscreenApplication application;
  std::unique_ptr<QDialog> dialog;
  if (request.shot == kTextDialogShot)
    dialog = std::make_unique<MarkdownDialog>(QStringLiteral("Edit Text Block"), home.texts[0].markdown, nullptr);
  else
    dialog = std::make_unique<ImageDialog>(QStringLiteral("Edit Picture"), home.images[0], "", nullptr);
  dialog->show();
  QApplication::processEvents();
  return SavePngOrReport(dialog->grab().toImage(), request.outFile) ? 0 : 1;
}

}  // namespace

int RunScreenshot(const HostOptions& options, const Arguments& arguments) {
  ScreenshotRequest request;
  const std::string problem = ParseRequest(arguments, request);
  if (!problem.empty()) return UsageError("screenshot", problem);
  if (request.shot == kEditorShot) return ShootEditor(options, request);
  if (request.shot == kTextDialogShot || request.shot == kPictureDialogShot) return ShootEditorDialog(options, request);
  if (std::find(std::begin(kShots), std::end(kShots), request.shot) == std::end(kShots))
    return UsageError("screenshot", "unknown shot " + request.shot);

  std::optional<Text> siteText;
  if (request.siteFile && !(siteText = ReadSiteTextOrReport(*request.siteFile))) return 1;
  auto loaded = LoadElementOrReport(options, request.recordFile, kDefaultElementRect);
  if (!loaded) return 1;
  CPavixExtension& element = *loaded->element;
  if (siteText) element.SetSiteStructure(siteText->c_str());

  const OffscreenApplication application;
  const std::unique_ptr<Bitmap, void (*)(HBITMAP)> picture(loaded->module->RenderDialog(element, request.shot.c_str()),
                                                           DeleteBitmap);
  if (!picture) {
    std::cerr << "spokewise: the module " << options.modulePath << " cannot draw the " << request.shot << " dialog\n";
    return 1;
  }
  return SavePngOrReport(ToImage(*picture), request.outFile) ? 0 : 1;
}
