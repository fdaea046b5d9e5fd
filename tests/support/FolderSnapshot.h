#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "support/FileBytes.h"

// Every entry under `folder` but those under `leaveOut`, by its path relative to `folder`: a
// file's bytes, a link's target, a folder; empty when `folder` is not there.
inline std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder,
                                                   const std::filesystem::path& leaveOut = {}) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> entries;
  std::error_code error;
  if (!fs::exists(fs::symlink_status(folder, error))) return entries;
  for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::recursive_directory_iterator(); ++entry) {
    if (entry->path() == leaveOut) {
      entry.disable_recursion_pending();
      continue;
    }
    std::string& what = entries[entry->path().lexically_relative(folder).string()];
    if (entry->is_symlink())
      what = "link to " + fs::read_symlink(entry->path()).string();
    else if (entry->is_directory())
      what = "folder";
    else if (entry->is_regular_file())
      what = "file " + ReadFile(entry->path());
    else
      what = "other";
  }
  return entries;
}
