// spokewise edit: the desktop host, one project open in a window, as a person designs with it.
#include <filesystem>
#include <iostream>

#include "host/commands/CommandLine.h"
#include "host/commands/CommandSupport.h"
#include "host/commands/Commands.h"
#include "host/editor/ProjectEditor.h"
#include "platform/qt/Display.h"

int RunEdit(const HostOptions& options, const Arguments& arguments) {
  std::string problem;
  const auto line = CommandLine::Read(arguments, {}, problem);
  if (!line) return UsageError("edit", problem);
  if (const std::string count = line->OperandsProblem({"the project"}, 0); !count.empty())
    return UsageError("edit", count);
  // Without a path the editor starts a new project, saved where the user says.
  const std::string path = line->Operands().empty() ? std::string() : line->Operands()[0];
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    std::cerr << "spokewise: " << path << ": is a folder, not a project file\n";
    return 1;
  }
  if (!DisplayAvailable()) {
    std::cerr << "spokewise: edit needs a display: set DISPLAY, or QT_QPA_PLATFORM=offscreen\n";
    return 1;
  }
  auto module = LoadModuleOrReport(options);
  if (!module) return 1;
  return EditProject(*module, path);
}
