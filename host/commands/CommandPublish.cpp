// Publishes a project into a folder, as the designer publishes a site.
#include <algorithm>
#include <iostream>

#include "host/commands/CommandLine.h"
#include "host/commands/CommandSupport.h"
#include "host/commands/Commands.h"
#include "host/project/Project.h"
#include "host/publish/PublishWarnings.h"
#include "host/publish/SitePublisher.h"

namespace {

constexpr const char* kAllowOutsideFiles = "--allow-outside-files";

// A name from the project as one line of the listing: a control character in it, which could
// start a line of its own or steer the terminal, shows as "?".
std::string Printable(std::string name) {
  std::replace_if(name.begin(), name.end(), [](char c) { return (c >= 0 && c < 0x20) || c == 0x7F; }, '?');
  return name;
}

void List(const PublishReport& report) {
  for (const auto& page : report.pages) std::cout << page.string() << "\n";
  for (const auto& copied : report.copied)
    std::cout << "copied " << Printable(text::ToUtf8(copied.source)) << " -> " << Printable(copied.destination.string())
              << "\n";
  for (const auto& skipped : report.skipped)
    std::cerr << "spokewise: skipped " << Printable(text::ToUtf8(skipped.source)) << ": " << skipped.reason << "\n";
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
  publishOptions.allowOutsideFiles = !line->Options().empty();
  publishOptions.projectFile = paths[0];
  Project project;
  try {
    project = LoadProject(paths[0]);
  } catch (const ProjectError& error) {
    std::cerr << "spokewise: " << error.what() << "\n";
    return 1;
  }
  auto module = LoadModuleOrReport(options);
  if (!module) return 1;
  for (const std::string& warning : PublishWarnings(*module, project)) std::cerr << "spokewise: warning: " << warning << "\n";
  try {
    const SitePublisher publisher(*module, ModuleFolder());
    List(publisher.Publish(project, paths[1], publishOptions));
  } catch (const PublishError& error) {
    std::cerr << "spokewise: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
