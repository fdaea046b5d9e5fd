// Writes a project as JSON on the standard output (ProjectJson.h).
#include <iostream>

#include "host/commands/CommandLine.h"
#include "host/commands/CommandSupport.h"
#include "host/commands/Commands.h"
#include "host/project/Project.h"
#include "host/project/ProjectJson.h"

// The module is not needed here, so the host options go unused.
int RunExport(const HostOptions&, const Arguments& arguments) {
  std::string problem;
  const auto line = CommandLine::Read(arguments, {}, problem);
  if (!line) return UsageError("export", problem);
  if (const std::string count = line->OperandsProblem({"the project"}, 1); !count.empty())
    return UsageError("export", count);
  try {
    // The whole JSON text is made before any of it is streamed, so a ProjectError leaves the
    // standard output empty.
    std::cout << ProjectToJson(LoadProject(line->Operands()[0]));
  } catch (const ProjectError& error) {
    ReportProblem(error.what());
    return 1;
  }
  // Buffered text may fail only when flushed, so the stream is tested afterwards.
  std::cout.flush();
  return std::cout ? 0 : 1;
}
