#include <iostream>

#include "host/commands/Commands.h"
#include "host/project/DefaultProject.h"
#include "host/commands/CommandSupport.h"
#include "host/project/Project.h"

int RunNew(const HostOptions& options, const Arguments& arguments) {
  if (arguments.size() != 1) return UsageError("new", "new needs the project's path");
  auto module = LoadModuleOrReport(options);
  if (!module) return 1;
  try {
    SaveProject(arguments[0], MakeDefaultProject(*module));
  } catch (const ProjectError& error) {
    std::cerr << "spokewise: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
