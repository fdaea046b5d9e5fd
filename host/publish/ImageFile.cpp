/*
 * Decides whether a picture may go on a page, from its size, its leading bytes and, for an SVG,
 * its whole text. OpenImage runs these checks on an open descriptor and hands that same descriptor
 * back, so the caller reads the file that was checked. ReadImage builds on it and judges the bytes
 * again once they are in memory, and KeptImageProblem applies the same test to bytes that never
 * were a file here. An empty reason means the picture passed.
 */
#include "host/publish/ImageFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "host/publish/LinkedFileStage.h"
#include "host/publish/SvgScripts.h"
#include "platform/FileSystem.h"

namespace {

// substr stops at the end of the text, so a text shorter than `start` simply compares unequal.
bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// An SVG picture: optional byte order mark and blanks, then <svg, or an XML declaration, a
// doctype or comments with an <svg among the leading bytes.
bool IsSvg(std::string_view leading) {
  if (StartsWith(leading, "\xEF\xBB\xBF")) leading.remove_prefix(3);
  const size_t first = leading.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return false;
  leading.remove_prefix(first);
  if (StartsWith(leading, "<svg")) return true;
  // A comment followed by "<svg" passes, while "<html><svg" does not, because it begins with
  // neither form.
  return (StartsWith(leading, "<?xml") || StartsWith(leading, "<!")) && leading.find("<svg") != std::string_view::npos;
}

std::string_view ViewOf(const std::vector<uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Why the whole picture `bytes` may not be shown: ImageBytesProblem's reasons, then an SVG's
// scripts (SvgScripts.h).
std::string WholeImageProblem(std::string_view bytes) {
  std::string reason = ImageBytesProblem(bytes.size(), bytes.substr(0, kImageLeadingBytes));
  if (reason.empty() && ImageKindOf(bytes) == ImageKind::Svg) reason = SvgScriptProblem(bytes);
  return reason;
}

// Why the SVG picture of `size` bytes open as `fd` may not be shown (SvgScripts.h), read whole.
std::string SvgFileProblem(int fd, size_t size) {
  // The size has already been held to kMostImageBytes by OpenImage, which bounds this allocation.
  std::string svg(size, '\0');
  size_t got = 0;
  while (got < size) {
    // pread leaves the descriptor's own position alone, so OpenImage can still return it at the
    // start of the file.
    const ssize_t more = ::pread(fd, svg.data() + got, size - got, static_cast<off_t>(got));
    if (more < 0) return std::string("it cannot be read: ") + std::strerror(errno);
    // A file that shrank while it was read is judged by what was read.
    if (more == 0) break;
    got += static_cast<size_t>(more);
  }
  svg.resize(got);
  return SvgScriptProblem(svg);
}

}  // namespace

ImageKind ImageKindOf(std::string_view leading) {
  if (StartsWith(leading, "\x89PNG\r\n\x1A\n")) return ImageKind::Png;
  if (StartsWith(leading, "\xFF\xD8\xFF")) return ImageKind::Jpeg;
  if (StartsWith(leading, "GIF87a") || StartsWith(leading, "GIF89a")) return ImageKind::Gif;
  // Bytes 4 to 7 hold the RIFF length and vary from file to file, so the format name is looked for
  // at byte 8.
  if (StartsWith(leading, "RIFF") && leading.size() >= 12 && leading.substr(8, 4) == "WEBP") return ImageKind::WebP;
  // Cut to the leading bytes so that a whole file and its beginning get the same answer.
  if (IsSvg(leading.substr(0, kImageLeadingBytes))) return ImageKind::Svg;
  return ImageKind::NotAnImage;
}

std::string ImageBytesProblem(uint64_t size, std::string_view leading) {
  // The limit itself is allowed: 16777216 bytes pass and one more is refused, with the shift
  // turning the limit into the 16 of the message.
  if (size > kMostImageBytes)
    return "it is larger than " + std::to_string(kMostImageBytes >> 20) + " MB, too large for a picture on a page";
  if (ImageKindOf(leading) == ImageKind::NotAnImage) return "it is not a PNG, JPEG, GIF, WebP or SVG picture";
  return {};
}

int OpenImage(const std::filesystem::path& path, std::string& reason) {
  // O_NONBLOCK keeps the open from waiting on a pipe that has no writer; the regular file check
  // below then refuses it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    reason = errno == ELOOP ? "it is a symbolic link, which publishing never follows"
                            : std::string("it cannot be read: ") + std::strerror(errno);
    return -1;
  }
  struct stat status;
  char leading[kImageLeadingBytes];
  ssize_t got = 0;
  // Each branch assigns `reason`, so nothing the caller left in it survives. The size is settled
  // before any byte is read, which is why the last branch can pass 0 for it.
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
    reason = "it is not a regular file";
  else if (static_cast<uint64_t>(status.st_size) > kMostImageBytes)
    reason = ImageBytesProblem(static_cast<uint64_t>(status.st_size), {});
  else if ((got = ::pread(fd, leading, sizeof leading, 0)) < 0)
    reason = std::string("it cannot be read: ") + std::strerror(errno);
  else
    reason = ImageBytesProblem(0, std::string_view(leading, static_cast<size_t>(got)));
  // An empty reason proves that pread succeeded, so `leading` and `got` are valid here.
  if (reason.empty() && ImageKindOf(std::string_view(leading, static_cast<size_t>(got))) == ImageKind::Svg)
    reason = SvgFileProblem(fd, static_cast<size_t>(status.st_size));
  if (reason.empty()) return fd;
  ::close(fd);
  return -1;
}

std::vector<uint8_t> ReadImage(const std::filesystem::path& path, std::string& reason) {
  const int fd = OpenImage(path, reason);
  if (fd < 0) return {};
  std::vector<uint8_t> bytes;
  uint8_t buffer[1 << 16];
  ssize_t got = 0;
  // Stops within one buffer past the limit, so a growing file cannot fill memory, yet enough is
  // kept for WholeImageProblem to find it too large.
  while (bytes.size() <= kMostImageBytes && (got = ::read(fd, buffer, sizeof buffer)) > 0)
    bytes.insert(bytes.end(), buffer, buffer + got);
  if (got < 0) reason = std::string("it cannot be read: ") + std::strerror(errno);
  ::close(fd);
  // A file that grew while it was read is judged by what was read.
  if (reason.empty()) reason = WholeImageProblem(ViewOf(bytes));
  if (!reason.empty()) bytes.clear();
  return bytes;
}

std::string ImageProblem(const Text& source, const std::filesystem::path& projectFolder, bool& outside) {
  std::string reason = CheckLinkedFile(source, projectFolder, outside);
  if (!reason.empty()) return reason;
  // Opened just for the verdict and closed again; whether an outside file may be used is left to
  // the caller, through `outside`.
  const int fd = OpenImage(fs_ops::NativePath(LinkedFilePath(source, projectFolder)), reason);
  if (fd >= 0) ::close(fd);
  return reason;
}

std::string KeptImageProblem(const Text& source, const std::vector<uint8_t>& bytes) {
  // A name such as "pics/" ends in a separator and so has no file name.
  if (std::filesystem::path(fs_ops::NativePath(source)).filename().empty())
    return "it has no file name to be published under";
  return WholeImageProblem(ViewOf(bytes));
}
