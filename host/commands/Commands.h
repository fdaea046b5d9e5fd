#pragma once

#include <string>
#include <vector>

// The host program's commands. Each gets the words after its name and returns the exit code:
// 0 done, 1 failed (a message on stderr), 2 usage error.
struct HostOptions {
  // The module to load: --module PATH, else the one beside the program.
  std::string modulePath;
};

using Arguments = std::vector<std::string>;

struct Command {
  const char* name;
  const char* usage;
  int (*run)(const HostOptions& options, const Arguments& arguments);
};

// Every command, in the order the usage lists them.
const std::vector<Command>& AllCommands();
// The command of that name, or null.
const Command* FindCommand(const std::string& name);

// Prints `problem` and the usage of the command named `commandName` (of the whole program when
// empty) on stderr and returns 2.
int UsageError(const std::string& commandName, const std::string& problem);

int RunInfo(const HostOptions& options, const Arguments& arguments);
int RunNew(const HostOptions& options, const Arguments& arguments);
int RunRender(const HostOptions& options, const Arguments& arguments);
int RunPublish(const HostOptions& options, const Arguments& arguments);
int RunParseSite(const HostOptions& options, const Arguments& arguments);
int RunExport(const HostOptions& options, const Arguments& arguments);
int RunImport(const HostOptions& options, const Arguments& arguments);
#ifdef SPOKEWISE_WITH_UI
int RunEdit(const HostOptions& options, const Arguments& arguments);
int RunPreview(const HostOptions& options, const Arguments& arguments);
int RunScreenshot(const HostOptions& options, const Arguments& arguments);
#endif
