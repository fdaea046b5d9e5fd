#include "host/publish/LockedTemporaryFolder.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <new>
#include <string_view>
#include <system_error>
#include <vector>

#include "host/publish/FolderEntries.h"

namespace fs = std::filesystem;

namespace {

// What mkdtemp puts letters or digits in place of, at the end of the name.
constexpr std::string_view kUniquePart = "XXXXXX";

// The folder `name` in the open folder `parent`, opened and locked, if it is a folder of this
// user's (not a link) that no other program holds; -1 otherwise.
int LockFolder(int parent, const std::string& name) {
  const int fd = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat opened {
  }, named{};
  // Locked and still the folder of that name: one removed meanwhile by another run's clean-up
  // is not taken.
  if (::fstat(fd, &opened) == 0 && opened.st_uid == ::getuid() && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
      ::fstatat(parent, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_ino == opened.st_ino &&
      named.st_dev == opened.st_dev)
    return fd;
  ::close(fd);
  return -1;
}

// Whether `name` is one Make gives: `prefix` and the unique part. Any other folder that begins so
// is someone else's, however stale it looks.
bool IsMadeName(const std::string& name, const std::string& prefix) {
  return name.size() == prefix.size() + kUniquePart.size() && name.compare(0, prefix.size(), prefix) == 0 &&
         std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Removes `name` in the folder at `parent`; removing takes memory, and should there be none the
// folder stays for a later run's clean-up.
void RemoveFolder(const fs::path& parent, const std::string& name) {
  const int folder = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  try {
    RemoveTree(folder, name);
  } catch (const std::bad_alloc&) {
  }
  ::close(folder);
}

}  // namespace

fs::path SystemTemporaryFolder() {
  std::error_code error;
  fs::path temporary = fs::temp_directory_path(error);
  return error ? fs::path("/tmp") : temporary;
}

LockedTemporaryFolder::~LockedTemporaryFolder() {
  if (lock_ < 0) return;
  RemoveFolder(path_.parent_path(), path_.filename().string());
  ::close(lock_);
}

bool LockedTemporaryFolder::Make(std::string& problem) {
  if (lock_ >= 0) return true;
  const fs::path temporary = SystemTemporaryFolder();
  const int parent = ::open(temporary.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (parent < 0) {
    problem = temporary.string() + ": " + std::strerror(errno);
    return false;
  }
  // A name another run's clean-up took between making and locking is given up for another.
  for (int attempt = 0; attempt < 8 && lock_ < 0; ++attempt) {
    std::string made = (temporary / (prefix_ + std::string(kUniquePart))).string();
    if (!::mkdtemp(made.data())) {
      problem = made + ": " + std::strerror(errno);
      break;
    }
    path_ = made;
    lock_ = LockFolder(parent, path_.filename().string());
  }
  ::close(parent);
  if (lock_ >= 0) return true;
  if (problem.empty()) problem = "the private folder in " + temporary.string() + " was taken each time";
  path_.clear();
  return false;
}

void LockedTemporaryFolder::RemoveStale(const std::string& prefix) {
  const int parent = ::open(SystemTemporaryFolder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (parent < 0) return;
  const ClosesDescriptor closes{parent};
  for (const std::string& name : EntryNames(parent).value_or(std::vector<std::string>{})) {
    if (!IsMadeName(name, prefix)) continue;
    const int fd = LockFolder(parent, name);
    if (fd < 0) continue;
    const ClosesDescriptor unlocks{fd};
    RemoveTree(parent, name);
  }
}
