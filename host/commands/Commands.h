#pragma once

#include <string>
#include <vector>

// The host program's commands. Each gets the words after its name and returns the exit code:
// 0 done, 1 failed (one line on stderr), 2 usage error (one line on stderr).
struct HostOptions {
  // The module to load: --module PATH, else the one the program was installed with.
  std::string modulePath;
};

using Arguments = std::vector<std::string>;

struct Command {
  const char* name;
  // The words after the name.
  const char* usage;
  // What it does, for the list of commands.
  const char* summary;
  // Its operands and options, a line each, for `spokewise help NAME`.
  const char* details;
  int (*run)(const HostOptions& options, const Arguments& arguments);
};

// Every command, in the order the help lists them.
const std::vector<Command>& AllCommands();
// The command of that name, or null.
const Command* FindCommand(const std::string& name);

// Says on stderr, in one line, what is wrong with the words given to the command named
// `commandName` (to the program when empty) and where its usage is; returns 2.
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
