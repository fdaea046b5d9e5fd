// Makes a project from its JSON (ProjectJson.h). Every element's record must load in the module
// as the editor and publish load it; a file that is wrong anywhere writes nothing.
#include <iostream>

#include "host/commands/CommandLine.h"
#include "host/commands/CommandSupport.h"
#include "host/commands/Commands.h"
#include "host/project/Project.h"
#include "host/project/ProjectJson.h"

namespace {

// Loads every element's record into an element of the module; false after saying which one fails.
bool RecordsLoad(const ExtensionModule& module, const Project& project, const std::string& source) {
  for (size_t page = 0; page < project.pages.size(); ++page) {
    const auto& elements = project.pages[page].elements;
    for (size_t index = 0; index < elements.size(); ++index) {
      auto element = module.CreateElement();
      const std::string place =
          source + ": pages[" + std::to_string(page) + "].elements[" + std::to_string(index) + "].record";
      if (!LoadRecordOrReport(*element, elements[index].record, place)) return false;
    }
  }
  return true;
}

}  // namespace

// A project that is there is kept unless the user asks to replace it with --force.
int RunImport(const HostOptions& options, const Arguments& arguments) {
  std::string problem;
  const auto line = CommandLine::Read(arguments, {{"--force", ""}}, problem);
  if (!line) return UsageError("import", problem);
  if (const std::string count = line->OperandsProblem({"the JSON file", "the project file to make"}, 2); !count.empty())
    return UsageError("import", count);
  const std::string& source = line->Operands()[0];
  const std::string& path = line->Operands()[1];
  const bool replace = !line->Options().empty();
  const auto bytes = ReadFileOrReport(source);
  if (!bytes) return 1;
  Project project;
  try {
    project = ProjectFromJson(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  } catch (const ProjectError& error) {
    ReportProblem(source + ": " + error.what());
    return 1;
  }
  auto module = LoadModuleOrReport(options);
  if (!module || !RecordsLoad(*module, project, source)) return 1;
  return SaveProjectOrReport(path, project, replace);
}
