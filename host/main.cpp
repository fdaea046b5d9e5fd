// spokewise: a host for the radial menu module. It loads the module as the designer does and
// drives its elements through their operations only.
#include <cstring>
#include <iostream>
#include <new>

#include "host/commands/Commands.h"
#include "host/module/ExtensionModule.h"

const std::vector<Command>& AllCommands() {
  static const std::vector<Command> commands = {
      {"info", "info", RunInfo},
      {"new", "new [--force] PROJECT", RunNew},
      {"render",
       "render [--rect L,T,R,B] [--folder ENTRY]... [--load-breakpoint KEY]\n"
       "                (--html | --css | --script | --breakpoint-css KEY | --record | --urls) RECORD_FILE",
       RunRender},
      {"publish", "publish [--allow-outside-files] PROJECT OUTDIR", RunPublish},
      {"parse-site", "parse-site FILE", RunParseSite},
      {"export", "export PROJECT", RunExport},
      {"import", "import [--force] JSON PROJECT", RunImport},
#ifdef SPOKEWISE_WITH_UI
      {"edit", "edit [PROJECT]", RunEdit},
      {"preview", "preview [--rect L,T,R,B] [--record FILE] OUT.png", RunPreview},
      {"screenshot", "screenshot (editor PROJECT | palette | style | select-page | general | item-dialog) [--record FILE] [--site FILE] OUT.png",
       RunScreenshot},
#endif
  };
  return commands;
}

const Command* FindCommand(const std::string& name) {
  for (const Command& command : AllCommands())
    if (name == command.name) return &command;
  return nullptr;
}

int UsageError(const std::string& commandName, const std::string& problem) {
  if (!problem.empty()) std::cerr << "spokewise: " << problem << "\n";
  if (const Command* command = FindCommand(commandName)) {
    std::cerr << "usage: spokewise [--module PATH] " << command->usage << "\n";
    return 2;
  }
  std::cerr << "usage: spokewise [--module PATH] COMMAND ...\ncommands:\n";
  for (const Command& command : AllCommands()) std::cerr << "  spokewise " << command.usage << "\n";
  return 2;
}

int main(int argc, char** argv) {
  HostOptions options{ExtensionModule::DefaultPath()};
  int next = 1;
  if (next < argc && std::strcmp(argv[next], "--module") == 0) {
    if (next + 1 >= argc) return UsageError("", "--module needs a path");
    options.modulePath = argv[next + 1];
    next += 2;
  }
  if (next >= argc) return UsageError("", "");
  const std::string name = argv[next];
  const Command* command = FindCommand(name);
  if (!command) return UsageError("", "unknown command " + name);
  try {
    return command->run(options, Arguments(argv + next + 1, argv + argc));
  } catch (const std::bad_alloc&) {
    std::cerr << "spokewise: " << name << ": there is not enough memory\n";
    return 1;
  }
}
