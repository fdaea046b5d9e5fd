#pragma once

#include <filesystem>

#include "host/project/Project.h"

// How a project names the files of its pictures. The project file names a picture inside its own
// folder's tree relative to that folder, so that the folder can be moved, renamed or handed on
// with its pictures; any other by its absolute path. The editor holds every picture by its
// absolute path, so that what it draws and what it saves do not depend on the working folder, and
// a Save As into another folder still finds every picture.

// Every relative picture file of `project` made absolute against `projectFolder` (an absolute
// path).
void ResolvePicturePaths(Project& project, const std::filesystem::path& projectFolder);

// Every absolute picture file of `project` that lies in `projectFolder`'s tree (by the names, not
// following links) made relative to it; the others kept as they are.
void RelatePicturePaths(Project& project, const std::filesystem::path& projectFolder);
