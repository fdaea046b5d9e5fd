#include "host/publish/ImageFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "host/publish/LinkedFileStage.h"
#include "platform/FileSystem.h"

namespace {

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// An SVG picture: optional byte order mark and blanks, then <svg, or an XML declaration, a
// doctype or comments with an <svg among the leading bytes.
bool IsSvg(std::string_view leading) {
  if (StartsWith(leading, "\xEF\xBB\xBF")) leading.remove_prefix(3);
  const size_t first = leading.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return false;
  leading.remove_prefix(first);
  if (StartsWith(leading, "<svg")) return true;
  return (StartsWith(leading, "<?xml") || StartsWith(leading, "<!")) && leading.find("<svg") != std::string_view::npos;
}

}  // namespace

ImageKind ImageKindOf(std::string_view leading) {
  if (StartsWith(leading, "\x89PNG\r\n\x1A\n")) return ImageKind::Png;
  if (StartsWith(leading, "\xFF\xD8\xFF")) return ImageKind::Jpeg;
  if (StartsWith(leading, "GIF87a") || StartsWith(leading, "GIF89a")) return ImageKind::Gif;
  if (StartsWith(leading, "RIFF") && leading.size() >= 12 && leading.substr(8, 4) == "WEBP") return ImageKind::WebP;
  if (IsSvg(leading.substr(0, kImageLeadingBytes))) return ImageKind::Svg;
  return ImageKind::NotAnImage;
}

int OpenImage(const std::filesystem::path& path, std::string& reason) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    reason = errno == ELOOP ? "it is a symbolic link, which publishing never follows"
                            : std::string("it cannot be read: ") + std::strerror(errno);
    return -1;
  }
  struct stat status;
  char leading[kImageLeadingBytes];
  ssize_t got = 0;
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
    reason = "it is not a regular file";
  else if (static_cast<uint64_t>(status.st_size) > kMostImageBytes)
    reason = "it is larger than " + std::to_string(kMostImageBytes >> 20) + " MB, too large for a picture on a page";
  else if ((got = ::pread(fd, leading, sizeof leading, 0)) < 0)
    reason = std::string("it cannot be read: ") + std::strerror(errno);
  else if (ImageKindOf(std::string_view(leading, static_cast<size_t>(got))) == ImageKind::NotAnImage)
    reason = "it is not a PNG, JPEG, GIF, WebP or SVG picture";
  if (reason.empty()) return fd;
  ::close(fd);
  return -1;
}

std::string ImageProblem(const Text& source, const std::filesystem::path& projectFolder, bool& outside) {
  std::string reason = CheckLinkedFile(source, projectFolder, outside);
  if (!reason.empty()) return reason;
  const int fd = OpenImage(fs_ops::NativePath(LinkedFilePath(source, projectFolder)), reason);
  if (fd >= 0) ::close(fd);
  return reason;
}
