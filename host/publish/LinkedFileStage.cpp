#include "host/publish/LinkedFileStage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <new>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "core/PavixExtension.h"
#include "host/publish/FolderEntries.h"
#include "host/publish/PublishError.h"
#include "platform/FileSystem.h"

namespace fs = std::filesystem;

namespace {

constexpr TextView kFileLink = u"file://";
constexpr const char* kStagingPrefix = "spokewise-publish-";

// Whether `path` lies in `folder`'s tree with no part of its way below the folder hidden (a name
// beginning with "."), as private files are: both are real paths.
bool OpenlyInsideTree(const fs::path& path, const fs::path& folder) {
  if (folder.empty()) return false;
  const fs::path relative = path.lexically_relative(folder);
  if (relative.empty() || *relative.begin() == "..") return false;
  return std::none_of(relative.begin(), relative.end(), [](const fs::path& part) { return part.string().front() == '.'; });
}

// The one regular file under the open folder `folder`, relative to it ("/" between
// components), or nothing.
std::string OnlyFileIn(int folder) {
  const auto names = EntryNames(folder);
  if (!names || names->size() != 1) return {};
  const std::string& name = names->front();
  struct stat status;
  if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return {};
  if (S_ISREG(status.st_mode)) return name;
  if (!S_ISDIR(status.st_mode)) return {};
  const int inner = ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (inner < 0) return {};
  const std::string found = OnlyFileIn(inner);
  ::close(inner);
  return found.empty() ? found : name + "/" + found;
}

}  // namespace

TextList LocalFileSources(CPavixExtension& element) {
  TextList sources;
  for (int index = 0, count = element.GetURLCount(); index < count; ++index) {
    const Text url = element.GetURL(index);
    if (const size_t marker = url.find(kFileLink); marker != Text::npos)
      sources.push_back(url.substr(marker + kFileLink.size()));
  }
  return sources;
}

fs::path RealProjectFolder(const fs::path& projectFile) {
  if (projectFile.empty()) return {};
  std::error_code error;
  return fs::weakly_canonical(fs::absolute(projectFile, error).parent_path(), error);
}

Text LinkedFilePath(const Text& source, const fs::path& projectFolder) {
  if (projectFolder.empty() || fs::path(fs_ops::NativePath(source)).is_absolute()) return source;
  return text::FromUtf8OrWindows1252((projectFolder / "").string()) + source;
}

std::string CheckLinkedFile(const Text& source, const fs::path& projectFolder, bool& outside) {
  outside = false;
  const fs::path path = fs_ops::NativePath(LinkedFilePath(source, projectFolder));
  const fs::path name = path.filename();
  if (name.empty() || name == "." || name == "..") return "it names no file";
  std::error_code error;
  const fs::file_status status = fs::symlink_status(path, error);
  if (!fs::exists(status)) return "there is no such file";
  if (fs::is_symlink(status)) return "it is a symbolic link, which publishing never follows";
  if (!fs::is_regular_file(status)) return "it is not a regular file";
  const fs::path folder = fs::canonical(fs::absolute(path).parent_path(), error);
  outside = error || !OpenlyInsideTree(folder / name, projectFolder);
  return {};
}

LinkedFileStage::LinkedFileStage(const ExtensionModule& module, const TextList& publishFolders,
                                 const fs::path& projectFile, bool allowOutsideFiles)
    : module_(module), publishFolders_(publishFolders), projectFolder_(RealProjectFolder(projectFile)),
      allowOutsideFiles_(allowOutsideFiles), folder_(kStagingPrefix) {
  // Those of publishes that were killed go first.
  LockedTemporaryFolder::RemoveStale(kStagingPrefix);
  std::string problem;
  if (!folder_.Make(problem)) throw PublishError("cannot make a private folder for the linked files: " + problem);
}

void LinkedFileStage::Add(const Text& source) {
  if (std::find(seen_.begin(), seen_.end(), source) != seen_.end()) return;
  seen_.push_back(source);
  bool outside = false;
  std::string reason = CheckLinkedFile(source, projectFolder_, outside);
  if (reason.empty() && outside && !allowOutsideFiles_)
    reason = "it is outside the project's folder " + projectFolder_.string() +
             " or hidden in it, and copying it was not allowed";
  if (!reason.empty()) {
    skips_.push_back({source, std::move(reason)});
    return;
  }
  const Text path = LinkedFilePath(source, projectFolder_);
  const int readable = ::open(fs_ops::NativePath(path).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (readable < 0) {
    skips_.push_back({source, std::string("it cannot be read: ") + std::strerror(errno)});
    return;
  }
  ::close(readable);
  const fs::path into = folder_.Path() / std::to_string(seen_.size());
  const std::string destination = CopyAlone(path, into);
  // A file that can be read and is not copied whole met a write that failed: a full disk.
  std::error_code error;
  if (destination.empty() || fs::file_size(into / destination, error) != fs::file_size(fs_ops::NativePath(path), error))
    throw PublishError(text::ToUtf8(source) + ": it could not be copied into the temporary folder " + folder_.Path().string() +
                       " (is the disk full?)");
  copies_.push_back({source, destination, into / destination});
}

std::string LinkedFileStage::CopyAlone(const Text& source, const fs::path& into) const {
  // An element of its own, set up as the page's are, with this one link: what it copies is
  // this file alone.
  auto element = module_.CreateElement();
  element->SetPublishFolders(publishFolders_);
  const Text link = Text(kFileLink) + source;
  for (int index = 0, count = element->GetURLCount(); index < count; ++index)
    element->SetURL(index, index == 0 ? link.c_str() : u"");
  std::error_code error;
  if (!fs::create_directory(into, error)) return {};
  element->CopyFiles(text::FromUtf8OrWindows1252((into / "").string()).c_str(), u"");
  const int folder = ::open(into.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder < 0) return {};
  const std::string found = OnlyFileIn(folder);
  ::close(folder);
  return found;
}
