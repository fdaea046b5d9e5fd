#pragma once

#include <filesystem>
#include <string>

// A private folder of this program's in the system's temporary folder, named PREFIX-XXXXXX
// (mode 0700), removed with the object. While it lives the folder is locked (flock on the folder
// itself), so that a later run can tell the folder of a run that died (a crash, a kill) from one
// in use and remove it (RemoveStale).
class LockedTemporaryFolder {
 public:
  // `prefix` names the folders of one use, e.g. "spokewise-preview-".
  explicit LockedTemporaryFolder(std::string prefix) : prefix_(std::move(prefix)) {}
  ~LockedTemporaryFolder();
  LockedTemporaryFolder(const LockedTemporaryFolder&) = delete;
  LockedTemporaryFolder& operator=(const LockedTemporaryFolder&) = delete;

  // Makes the folder unless it is made; false after saying why in `problem`.
  bool Make(std::string& problem);
  // Empty until made.
  const std::filesystem::path& Path() const { return path_; }

  // Removes the folders in the temporary folder named as Make names them (`prefix` and six
  // letters or digits) that are this user's and that no running program holds. Memory running
  // out throws std::bad_alloc, as anywhere in a publish.
  static void RemoveStale(const std::string& prefix);

 private:
  std::string prefix_;
  std::filesystem::path path_;
  int lock_ = -1;
};

// The system's temporary folder: TMPDIR, or /tmp where that names no folder.
std::filesystem::path SystemTemporaryFolder();
