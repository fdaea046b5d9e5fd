/*
 * Makes a uniquely named folder under the system's temporary folder, gives out paths in it and
 * removes the whole tree on destruction.
 */
#include "support/ScratchFolder.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>
#include <system_error>

ScratchFolder::ScratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "spokewise-test-XXXXXX").string();
  // mkdtemp fills in the X's in place, so the pattern must be writable and afterwards holds the
  // folder's real name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
  folder_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::string ScratchFolder::Path(std::string_view name) const { return (folder_ / name).string(); }

std::string ScratchFolder::Write(std::string_view name, std::string_view bytes) const {
  const std::string path = Path(name);
  // The unnamed stream closes at the end of this statement, before the path is returned.
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}
