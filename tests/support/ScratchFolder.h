#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A new empty folder for one test, removed with everything in it when the test ends.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // The path of `name` in the folder.
  std::string Path(std::string_view name) const;
  // Writes `bytes` as the file `name` and returns its path.
  std::string Write(std::string_view name, std::string_view bytes) const;

 private:
  std::filesystem::path folder_;
};
