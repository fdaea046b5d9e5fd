#pragma once

#include <string>

#include "host/module/ExtensionModule.h"

// What `spokewise edit` runs once it has its module: the project at `path` open in the desktop
// host's window until the window closes; a new project when there is no file there, or no path
// (empty). A project that cannot be read is said in the window, which starts with a new one.
// Runs in the application there is, or makes one. Returns the exit code.
int EditProject(const ExtensionModule& module, const std::string& path);
