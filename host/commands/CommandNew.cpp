#include <iostream>

#include "host/commands/CommandLine.h"
#include "host/commands/CommandSupport.h"
#include "host/commands/Commands.h"
#include "host/project/DefaultProject.h"
#include "host/project/Project.h"

// A project that is there is kept unless the user asks to replace it with --force.
int RunNew(const HostOptions& options, const Arguments& arguments) {
  std::string problem;
  const auto line = CommandLine::Read(arguments, {{"--force", ""}}, problem);
  if (!line) return UsageError("new", problem);
  const bool replace = !line->Options().empty();
  if (line->Operands().size() != 1) return UsageError("new", "new needs the project's path");
  const std::string& path = line->Operands()[0];
  auto module = LoadModuleOrReport(options);
  if (!module) return 1;
  return SaveProjectOrReport(path, MakeDefaultProject(*module), replace);
}
