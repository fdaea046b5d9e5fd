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

std::vector<uint8_t> EncodeProject(const Project& project);
// Throws ProjectError for anything that is not a whole project file.
Project DecodeProject(const std::vector<uint8_t>& bytes);

// Throw ProjectError naming the file and what went wrong.
Project LoadProject(const std::string& path);
// Writes a temporary file beside `path` and renames it over `path`, so that a failed save
// leaves the old project whole.
void SaveProject(const std::string& path, const Project& project);

// Reads a whole file; throws ProjectError naming it when it cannot.
std::vector<uint8_t> ReadFileBytes(const std::string& path);
