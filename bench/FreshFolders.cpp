/*
 * Numbers paths 0, 1, 2 and so on below a temp folder named after the process id, held by a static
 * made on the first call.
 */
#include "FreshFolders.h"

#include <unistd.h>

#include <string>

namespace fresh_folders {

namespace {

namespace fs = std::filesystem;

class RunFolder {
 public:
  RunFolder() : path_(fs::temp_directory_path() / ("spokewise-bench-" + std::to_string(getpid()))) {}
  ~RunFolder() {
    // With an error_code a failed removal is dropped instead of throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;

  fs::path Next() { return path_ / std::to_string(made_++); }

 private:
  fs::path path_;
  int made_ = 0;
};

}  // namespace

fs::path Next() {
  static RunFolder run;
  const fs::path next = run.Next();
  fs::create_directories(next.parent_path());
  return next;
}

}  // namespace fresh_folders
