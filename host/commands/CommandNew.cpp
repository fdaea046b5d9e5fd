#include <algorithm>
#include <iostream>

#include "host/commands/Commands.h"
#include "host/project/DefaultProject.h"
#include "host/commands/CommandSupport.h"
#include "host/project/Project.h"

// A project that is there is kept unless the user asks to replace it with --force.
int RunNew(const HostOptions& options, const Arguments& arguments) {
  Arguments paths = arguments;
  const auto force = std::find(paths.begin(), paths.end(), "--force");
  const bool replace = force != paths.end();
  if (replace) paths.erase(force);
  if (paths.size() != 1 || paths[0].starts_with("--")) return UsageError("new", "new needs the project's path");
  auto module = LoadModuleOrReport(options);
  if (!module) return 1;
  try {
    SaveProject(paths[0], MakeDefaultProject(*module), replace ? SaveMode::Replace : SaveMode::CreateOnly);
  } catch (const ProjectExistsError& error) {
    std::cerr << "spokewise: " << error.what() << " (--force replaces it)\n";
    return 1;
  } catch (const ProjectError& error) {
    std::cerr << "spokewise: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
