#pragma once

#include <string>

#include "host/module/ExtensionModule.h"

// What `spokewise edit` runs once it has its module: the project at `path` (a new one when there
// is no file yet) open in the desktop host's window until the window closes. Runs in the
// application there is, or makes one. Returns the exit code; problems go to stderr.
int EditProject(const ExtensionModule& module, const std::string& path);
