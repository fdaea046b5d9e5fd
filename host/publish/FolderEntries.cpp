/*
 * Lists and deletes folders through open descriptors rather than full paths, with RemoveTree
 * taking its names from EntryNames and calling itself for each of them.
 */
#include "host/publish/FolderEntries.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace {

// Closed however the reading ends: memory may run out in it.
struct ClosesListing {
  void operator()(DIR* listing) const { ::closedir(listing); }
};

}  // namespace

ClosesDescriptor::~ClosesDescriptor() { ::close(fd); }

std::optional<std::vector<std::string>> EntryNames(int folder) {
  // closedir also closes the descriptor under the listing, so it gets a duplicate and the caller's
  // stays open. If dup fails, fdopendir refuses the -1.
  const std::unique_ptr<DIR, ClosesListing> listing(::fdopendir(::dup(folder)));
  if (!listing) return std::nullopt;
  std::vector<std::string> names;
  // readdir returns null both at the end and on failure; errno, cleared first, tells the two
  // apart.
  errno = 0;
  while (const dirent* entry = ::readdir(listing.get())) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  if (errno != 0) return std::nullopt;
  return names;
}

void RemoveTree(int parent, const std::string& name) {
  // Files and links go here; EISDIR or EPERM is the answer for a folder.
  if (::unlinkat(parent, name.c_str(), 0) == 0 || (errno != EISDIR && errno != EPERM)) return;
  const int folder = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder < 0) return;
  {
    const ClosesDescriptor closes{folder};
    if (const auto names = EntryNames(folder))
      for (const std::string& entry : *names) RemoveTree(folder, entry);
  }
  ::unlinkat(parent, name.c_str(), AT_REMOVEDIR);
}
