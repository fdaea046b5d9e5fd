#include "host/publish/FolderEntries.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

std::optional<std::vector<std::string>> EntryNames(int folder) {
  DIR* listing = ::fdopendir(::dup(folder));
  if (!listing) return std::nullopt;
  std::vector<std::string> names;
  errno = 0;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  const bool read = errno == 0;
  ::closedir(listing);
  if (!read) return std::nullopt;
  return names;
}

void RemoveTree(int parent, const std::string& name) {
  if (::unlinkat(parent, name.c_str(), 0) == 0 || (errno != EISDIR && errno != EPERM)) return;
  const int folder = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder < 0) return;
  if (const auto names = EntryNames(folder))
    for (const std::string& entry : *names) RemoveTree(folder, entry);
  ::close(folder);
  ::unlinkat(parent, name.c_str(), AT_REMOVEDIR);
}
