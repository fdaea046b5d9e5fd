#pragma once

#include <cstddef>
#include <string>

// A well-formed site structure text of at least `bytes` bytes: top-level folders in turn, each
// nesting folders four deep with three sub-folders to a folder, every folder holding six pages
// with name, url, title and current_page attributes, every page two bookmarks.
inline std::string SiteText(size_t bytes) {
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<site name=\"Benchmark\">\r\n";
  size_t pages = 0;
  auto addFolder = [&](auto& self, const std::string& path, int depth) -> void {
    const std::string indent(static_cast<size_t>(2 * depth), ' ');
    out += indent + "<folder name=\"" + path + "\">\r\n";
    for (int page = 0; page < 6; ++page) {
      const std::string number = std::to_string(pages++);
      out += indent + "  <page name=\"Page " + number + "\" url=\"" + path + "/page" + number +
             ".html\" title=\"A page about topic " + number + "\" current_page=\"false\">\r\n";
      out += indent + "    <bookmark name=\"top\"/>\r\n";
      out += indent + "    <bookmark name=\"section-" + number + "\"/>\r\n";
      out += indent + "  </page>\r\n";
    }
    if (depth < 4)
      for (int sub = 0; sub < 3; ++sub) self(self, path + "/f" + std::to_string(sub), depth + 1);
    out += indent + "</folder>\r\n";
  };
  for (int folder = 0; out.size() < bytes; ++folder) addFolder(addFolder, "folder" + std::to_string(folder), 1);
  out += "</site>\r\n";
  return out;
}
