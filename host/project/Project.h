#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Text.h"

// A designer's project as this host keeps it: the site's pages, each with its radial menu
// elements (their stored records, rectangles and ids), the publish folder entries and the site
// structure text the elements are given.
struct ProjectElement {
  int32_t id = 0;
  RECT rect;
  std::vector<uint8_t> record;
};

struct ProjectPage {
  Text name;
  // The published file, relative to the output folder.
  Text fileName;
  std::vector<ProjectElement> elements;
};

struct Project {
  Text siteStructure;
  TextList publishFolders;
  std::vector<ProjectPage> pages;
};

class ProjectError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// A save that was to make a new file found one there.
class ProjectExistsError : public ProjectError {
 public:
  using ProjectError::ProjectError;
};

std::vector<uint8_t> EncodeProject(const Project& project);
// Throws ProjectError for anything that is not a whole project file.
Project DecodeProject(const std::vector<uint8_t>& bytes);

// Throw ProjectError naming the file and what went wrong.
Project LoadProject(const std::string& path);
enum class SaveMode {
  // The project replaces the file at the path, if there is one.
  Replace,
  // The save throws ProjectExistsError when anything is at the path, a dangling link included.
  CreateOnly,
};
// Writes the project into a new file beside `path`, created exclusively under a name not taken,
// syncs it, renames it over `path` and syncs the folder, so that a failed save or a crash leaves
// the old project whole. A file that is there keeps its mode; a `path` that is a symbolic link
// saves to the link's target and keeps the link.
void SaveProject(const std::string& path, const Project& project, SaveMode mode = SaveMode::Replace);

// Reads a whole file; throws ProjectError naming it when it cannot.
std::vector<uint8_t> ReadFileBytes(const std::string& path);
