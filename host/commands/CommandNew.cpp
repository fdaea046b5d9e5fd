#include <iostream>

#include "host/commands/CommandLine.h"
#include "host/commands/CommandSupport.h"
#include "host/commands/Commands.h"
#include "host/project/DefaultProject.h"
#include "host/project/Project.h"

// A blank project, or with --demo the demo site. A project that is there is kept unless the
// user asks to replace it with --force.
int RunNew(const HostOptions& options, const Arguments& arguments) {
  std::string problem;
  const auto line = CommandLine::Read(arguments, {{"--demo", ""}, {"--force", ""}}, problem);
  if (!line) return UsageError("new", problem);
  if (const std::string count = line->OperandsProblem({"the project file to make"}, 1); !count.empty())
    return UsageError("new", count);
  const std::string& path = line->Operands()[0];
  const bool replace = line->Value("--force") != nullptr;
  if (!line->Value("--demo")) return SaveProjectOrReport(path, MakeBlankProject(), replace);
  // The demo's menus are made by the module.
  auto module = LoadModuleOrReport(options);
  if (!module) return 1;
  return SaveProjectOrReport(path, MakeDefaultProject(*module), replace);
}
