// Writes a project as JSON on the standard output (ProjectJson.h).
#include <iostream>

#include "host/commands/Commands.h"
#include "host/project/Project.h"
#include "host/project/ProjectJson.h"

int RunExport(const HostOptions&, const Arguments& arguments) {
  if (arguments.size() != 1) return UsageError("export", "export needs the project's path");
  try {
    std::cout << ProjectToJson(LoadProject(arguments[0]));
  } catch (const ProjectError& error) {
    std::cerr << "spokewise: " << error.what() << "\n";
    return 1;
  }
  std::cout.flush();
  return std::cout ? 0 : 1;
}
