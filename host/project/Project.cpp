#include "host/project/Project.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/Archive.h"

namespace {

constexpr char16_t kMagic[] = u"Spokewise project";
constexpr int32_t kFormatVersion = 1;
// The smallest page and element entries, for checking counts before allocating.
constexpr size_t kMinimumPageBytes = 1 + 1 + 2;
constexpr size_t kMinimumElementBytes = 4 * 5 + 2;

void WriteTexts(Archive& ar, const TextList& list) {
  ar.WriteCount(static_cast<uint32_t>(list.size()));
  for (const Text& entry : list) ar.WriteText(entry);
}

TextList ReadTexts(Archive& ar) {
  const uint32_t count = ar.ReadCount();
  ar.RequireRoomFor(count, 1);
  TextList list(count);
  for (Text& entry : list) entry = ar.ReadText();
  return list;
}

std::string Reason(int error) { return std::strerror(error); }

}  // namespace

std::vector<uint8_t> EncodeProject(const Project& project) {
  Archive ar;
  ar.WriteText(kMagic);
  ar.WriteInt(kFormatVersion);
  ar.WriteText(project.siteStructure);
  WriteTexts(ar, project.publishFolders);
  ar.WriteCount(static_cast<uint32_t>(project.pages.size()));
  for (const ProjectPage& page : project.pages) {
    ar.WriteText(page.name);
    ar.WriteText(page.fileName);
    ar.WriteCount(static_cast<uint32_t>(page.elements.size()));
    for (const ProjectElement& element : page.elements) {
      ar.WriteInt(element.id);
      for (int32_t edge : {element.rect.left, element.rect.top, element.rect.right, element.rect.bottom})
        ar.WriteInt(edge);
      ar.WriteBlob(element.record);
    }
  }
  return ar.Bytes();
}

Project DecodeProject(const std::vector<uint8_t>& bytes) {
  Archive ar(bytes.data(), bytes.size());
  try {
    if (ar.ReadText() != kMagic) throw ProjectError("not a Spokewise project");
    const int32_t version = ar.ReadInt();
    if (version != kFormatVersion)
      throw ProjectError("project format " + std::to_string(version) + " is not one this program reads");
    Project project;
    project.siteStructure = ar.ReadText();
    project.publishFolders = ReadTexts(ar);
    const uint32_t pages = ar.ReadCount();
    ar.RequireRoomFor(pages, kMinimumPageBytes);
    project.pages.resize(pages);
    for (ProjectPage& page : project.pages) {
      page.name = ar.ReadText();
      page.fileName = ar.ReadText();
      const uint32_t elements = ar.ReadCount();
      ar.RequireRoomFor(elements, kMinimumElementBytes);
      page.elements.resize(elements);
      for (ProjectElement& element : page.elements) {
        element.id = ar.ReadInt();
        element.rect.left = ar.ReadInt();
        element.rect.top = ar.ReadInt();
        element.rect.right = ar.ReadInt();
        element.rect.bottom = ar.ReadInt();
        element.record = ar.ReadBlob();
      }
    }
    if (ar.BytesLeft() != 0) throw ProjectError("unexpected bytes after the last page");
    return project;
  } catch (const ArchiveEndOfFile& error) {
    throw ProjectError(std::string("the project is damaged: ") + error.what());
  }
}

std::vector<uint8_t> ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ProjectError(path + ": " + Reason(errno));
  std::vector<uint8_t> bytes;
  try {
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure&) {
    // The library reports a read that fails (a folder opened as a file, an I/O error) by throwing.
    throw ProjectError(path + ": " + Reason(errno));
  }
  if (in.bad()) throw ProjectError(path + ": cannot be read");
  return bytes;
}

Project LoadProject(const std::string& path) {
  const std::vector<uint8_t> bytes = ReadFileBytes(path);
  try {
    return DecodeProject(bytes);
  } catch (const ProjectError& error) {
    throw ProjectError(path + ": " + error.what());
  }
}

void SaveProject(const std::string& path, const Project& project) {
  const std::vector<uint8_t> bytes = EncodeProject(project);
  const std::string temporary = path + ".saving";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw ProjectError(temporary + ": " + Reason(errno));
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int error = errno;
      ::close(fd);
      ::unlink(temporary.c_str());
      throw ProjectError(temporary + ": " + Reason(error));
    }
    written += static_cast<size_t>(n);
  }
  const bool synced = ::fsync(fd) == 0;
  int error = errno;
  if (::close(fd) != 0 && synced) error = errno;
  else if (synced) error = 0;
  if (error != 0) {
    ::unlink(temporary.c_str());
    throw ProjectError(temporary + ": " + Reason(error));
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    throw ProjectError(path + ": " + Reason(error));
  }
}
