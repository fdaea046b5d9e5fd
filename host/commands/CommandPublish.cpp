// Publishes a project into a folder, as the designer publishes a site.
#include <iostream>

#include "host/commands/CommandLine.h"
#include "host/commands/CommandSupport.h"
#include "host/commands/Commands.h"
#include "host/project/Project.h"
#include "host/publish/OpenMenuFit.h"
#include "host/publish/PublishWarnings.h"
#include "host/publish/SafeOutput.h"
#include "host/publish/SitePublisher.h"
#ifdef SPOKEWISE_WITH_UI
#include "host/commands/QtRuntime.h"
#include "host/editor/OpenMenuDrawing.h"
#endif

namespace {

constexpr const char* kAllowOutsideFiles = "--allow-outside-files";

// Pages and copies go to stdout and skipped files to stderr, so a script reading stdout sees only
// what was written.
void List(const PublishReport& report) {
  for (const auto& page : report.pages) std::cout << Printable(page.string()) << "\n";
  for (const auto& copied : report.copied)
    std::cout << "copied " << Printable(text::ToUtf8(copied.source)) << (copied.kept ? " (kept in the project)" : "")
              << " -> " << Printable(copied.destination.string()) << "\n";
  // ReportProblem makes the whole line Printable, so the source and reason are passed raw here.
  for (const auto& skipped : report.skipped)
    ReportProblem("skipped " + text::ToUtf8(skipped.source) + ": " + skipped.reason);
}

}  // namespace

int RunPublish(const HostOptions& options, const Arguments& arguments) {
  std::string problem;
  const auto line = CommandLine::Read(arguments, {{kAllowOutsideFiles, ""}}, problem);
  if (!line) return UsageError("publish", problem);
  const Arguments& paths = line->Operands();
  if (const std::string count = line->OperandsProblem({"the project", "the output folder"}, 2); !count.empty())
    return UsageError("publish", count);
  PublishOptions publishOptions;
  // Read is given one option, so a non-empty list means it was present; a second option would need
  // a lookup by name here.
  publishOptions.allowOutsideFiles = !line->Options().empty();
  publishOptions.projectFile = paths[0];
  Project project;
  try {
    // The project loads before the module, so a bad project file is reported without loading the
    // module at all.
    project = LoadProject(paths[0]);
  } catch (const ProjectError& error) {
    ReportProblem(error.what());
    return 1;
  }
  auto module = LoadModuleOrReport(options);
  if (!module) return 1;
#ifdef SPOKEWISE_WITH_UI
  // Captions are measured in Qt's fonts, as the editor measures them.
  const OffscreenGui fonts;
  const CaptionWidth captionWidth = CaptionWidthOnScreen;
#else
  const CaptionWidth captionWidth;
#endif
  // Warnings go out before anything is published and leave the exit code alone.
  for (const auto& found : {PublishWarnings(*module, project, publishOptions.projectFile),
                            OpenMenuWarnings(*module, project, captionWidth)})
    for (const std::string& warning : found) ReportProblem("warning: " + warning);
  try {
    // A non-empty result is a message to show, not a failure: publishing goes on after it. A
    // PublishError thrown here ends the command with 1, as one from Publish does.
    if (const std::string putBack = SafeOutput::PutBackInterrupted(paths[1]); !putBack.empty()) ReportProblem(putBack);
    const SitePublisher publisher(*module, ModuleFolder());
    // The list is printed from the finished report, so a Publish that throws lists nothing.
    List(publisher.Publish(project, paths[1], publishOptions));
  } catch (const PublishError& error) {
    ReportProblem(error.what());
    return 1;
  }
  return 0;
}
