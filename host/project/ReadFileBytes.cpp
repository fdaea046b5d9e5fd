// The one reader of the files a project and the commands name: a project, its JSON, a record, a
// site structure text. Any of them may come from someone else, so a path to a device, a FIFO or
// a huge file is refused before anything is read.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "host/project/Project.h"

namespace {

constexpr uint64_t kDefaultMostFileBytes = uint64_t(1) << 30;
constexpr const char* kMostFileBytesVariable = "SPOKEWISE_MOST_FILE_BYTES";

ProjectError Failure(const std::string& path, const std::string& reason) { return ProjectError(path + ": " + reason); }

ProjectError TooLarge(const std::string& path) {
  return Failure(path, "is larger than " + std::to_string(MostFileBytes()) + " bytes, the most a file read may hold (" +
                           kMostFileBytesVariable + ")");
}

struct OpenFile {
  int descriptor;
  ~OpenFile() { ::close(descriptor); }
};

}  // namespace

uint64_t MostFileBytes() {
  const char* setting = std::getenv(kMostFileBytesVariable);
  if (!setting) return kDefaultMostFileBytes;
  uint64_t most = 0;
  const char* end = setting + std::strlen(setting);
  const auto [stop, error] = std::from_chars(setting, end, most);
  return error == std::errc() && stop == end && stop != setting ? most : kDefaultMostFileBytes;
}

std::vector<uint8_t> ReadFileBytes(const std::string& path) {
  // Not blocking, so that opening a FIFO returns at once; a regular file reads the same way.
  const OpenFile file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  if (file.descriptor < 0) throw Failure(path, std::strerror(errno));
  struct stat status {};
  if (::fstat(file.descriptor, &status) != 0) throw Failure(path, std::strerror(errno));
  if (S_ISDIR(status.st_mode)) throw Failure(path, std::strerror(EISDIR));
  if (!S_ISREG(status.st_mode)) throw Failure(path, "is not a regular file");
  const uint64_t most = MostFileBytes();
  if (uint64_t(status.st_size) > most) throw TooLarge(path);
  // The size may change while the file is read; one byte more than it said tells a file that grew.
  std::vector<uint8_t> bytes(size_t(status.st_size) + 1);
  size_t filled = 0;
  for (;;) {
    if (filled == bytes.size()) {
      if (bytes.size() > most) throw TooLarge(path);
      bytes.resize(std::min<uint64_t>(most + 1, bytes.size() * 2));
    }
    const ssize_t got = ::read(file.descriptor, bytes.data() + filled, bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw Failure(path, std::strerror(errno));
    if (got == 0) break;
    filled += size_t(got);
  }
  if (filled > most) throw TooLarge(path);
  bytes.resize(filled);
  return bytes;
}
