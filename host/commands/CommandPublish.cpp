// Publishes a project into a folder, as the designer publishes a site.
#include <iostream>

#include "host/commands/Commands.h"
#include "host/commands/CommandSupport.h"
#include "host/project/Project.h"
#include "host/publish/PublishWarnings.h"
#include "host/publish/SitePublisher.h"

int RunPublish(const HostOptions& options, const Arguments& arguments) {
  if (arguments.size() != 2) return UsageError("publish", "publish needs the project and the output folder");
  Project project;
  try {
    project = LoadProject(arguments[0]);
  } catch (const ProjectError& error) {
    std::cerr << "spokewise: " << error.what() << "\n";
    return 1;
  }
  auto module = LoadModuleOrReport(options);
  if (!module) return 1;
  for (const std::string& warning : PublishWarnings(*module, project)) std::cerr << "spokewise: warning: " << warning << "\n";
  try {
    const SitePublisher publisher(*module, ProgramFolder());
    for (const auto& page : publisher.Publish(project, arguments[1])) std::cout << page.string() << "\n";
  } catch (const PublishError& error) {
    std::cerr << "spokewise: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
