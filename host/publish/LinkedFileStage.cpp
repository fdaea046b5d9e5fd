/*
 * Copies the files and pictures that a site links to into a private temporary folder and remembers
 * under which name each is to be published. Add handles an element's linked files by letting a
 * separate element copy them, while AddImage and AddKeptImage write pictures under names of the
 * host's choosing. All three first append an entry to placed_ and then complete that last entry,
 * so a source seen again gets its earlier answer, a refusal included. The destination lookups read
 * the same entries and therefore have to come after the adding. A refused source is skipped with a
 * reason, but a copy that fails throws PublishError.
 */
#include "host/publish/LinkedFileStage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <new>
#include <system_error>

#include "core/PavixExtension.h"
#include "host/publish/FolderEntries.h"
#include "host/publish/ImageFile.h"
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
  return std::none_of(relative.begin(), relative.end(),
                      [](const fs::path& part) { return part.string().front() == '.'; });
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

// Device and inode together name a file however its path is spelled. They are read from the open
// descriptor, so they belong to the file that was opened even if the path changes meanwhile.
std::optional<LinkedFileStage::FileIdentity> LinkedFileStage::IdentityOf(int fd) {
  struct stat status;
  if (::fstat(fd, &status) != 0) return std::nullopt;
  return FileIdentity{status.st_dev, status.st_ino};
}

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
  // Links in the way are resolved because CheckLinkedFile compares this with a canonical path;
  // otherwise a project opened through a linked folder would seem to have its own files outside
  // it.
  return fs::weakly_canonical(fs::absolute(projectFile, error).parent_path(), error);
}

Text LinkedFilePath(const Text& source, const fs::path& projectFolder) {
  if (fs::path(fs_ops::NativePath(source)).is_absolute()) return source;
  // Never the program's working folder: a project not saved yet has no folder to read it in.
  if (projectFolder.empty()) return {};
  // Joining with an empty part adds the separator, so "/site" and "docs/a.pdf" give
  // "/site/docs/a.pdf".
  return text::FromUtf8OrWindows1252((projectFolder / "").string()) + source;
}

std::string CheckLinkedFile(const Text& source, const fs::path& projectFolder, bool& outside) {
  outside = false;
  const Text resolved = LinkedFilePath(source, projectFolder);
  // An empty source is let through to the file name check below, which reports it as naming no
  // file.
  if (resolved.empty() && !source.empty()) return kUnsavedProjectFile;
  const fs::path path = fs_ops::NativePath(resolved);
  const fs::path name = path.filename();
  if (name.empty() || name == "." || name == "..") return "it names no file";
  std::error_code error;
  // symlink_status looks at the link itself; status would follow it and report its target.
  const fs::file_status status = fs::symlink_status(path, error);
  if (!fs::exists(status)) return "there is no such file";
  if (fs::is_symlink(status)) return "it is a symbolic link, which publishing never follows";
  if (!fs::is_regular_file(status)) return "it is not a regular file";
  // The folder alone is resolved, since the last part is known by now to be no link. Being outside
  // is reported through `outside`, not as a reason, so that the caller can ask for consent; a
  // folder that cannot be resolved counts as outside.
  const fs::path folder = fs::canonical(fs::absolute(path).parent_path(), error);
  outside = error || !OpenlyInsideTree(folder / name, projectFolder);
  return {};
}

LinkedFileStage::LinkedFileStage(const ExtensionModule& module, const TextList& publishFolders,
                                 const fs::path& projectFile, bool allowOutsideFiles)
    : module_(module),
      publishFolders_(publishFolders),
      projectFolder_(RealProjectFolder(projectFile)),
      allowOutsideFiles_(allowOutsideFiles),
      folder_(kStagingPrefix) {
  // Those of publishes that were killed go first.
  LockedTemporaryFolder::RemoveStale(kStagingPrefix);
  std::string problem;
  if (!folder_.Make(problem)) throw PublishError("cannot make a private folder for the linked files: " + problem);
}

void LinkedFileStage::Add(const Text& source) {
  if (Find(source, false)) return;
  // Recorded before any check, so that a source refused below is found next time and not examined
  // again.
  placed_.push_back({source, false, nullptr, std::nullopt, std::nullopt});
  if (std::string reason = Problem(source); !reason.empty()) return AddSkip(source, std::move(reason));
  const Text path = LinkedFilePath(source, projectFolder_);
  // Opened to learn whether it can be read and which file it is; the copying itself goes by path.
  // Because of this test, a missing copy further down can be blamed on writing.
  const int readable = ::open(fs_ops::NativePath(path).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (readable < 0) return AddSkip(source, std::string("it cannot be read: ") + std::strerror(errno));
  const std::optional<FileIdentity> file = IdentityOf(readable);
  ::close(readable);
  // The entry just added makes the number new: the third entry gets the folder "3". Pictures use
  // "image-3" instead, so the two kinds do not meet.
  const fs::path into = folder_.Path() / std::to_string(placed_.size());
  const std::string destination = CopyAlone(path, into);
  // A file that can be read and is not copied whole met a write that failed: a full disk.
  std::error_code error;
  if (destination.empty() || fs::file_size(into / destination, error) != fs::file_size(fs_ops::NativePath(path), error))
    throw PublishError(text::ToUtf8(source) + ": it could not be copied into the temporary folder " +
                       folder_.Path().string() + " (is the disk full?)");
  // A file reached by two spellings and published under one name needs one copy, so the second is
  // dropped. Under a different name it is kept, because a link will ask for that name.
  if (SameFile(file, false, &destination))
    fs::remove_all(into, error);
  else
    copies_.push_back({source, destination, into / destination});
  // Filled in after SameFile has searched, or this entry would match itself and its copy would be
  // thrown away.
  placed_.back().destination = destination;
  placed_.back().file = file;
}

// One source can have separate entries as a linked file, as a picture read from disk and as a
// picture kept in the project. Kept pictures are compared by content, so the same name with other
// bytes is another picture.
const LinkedFileStage::Placed* LinkedFileStage::Find(const Text& source, bool image,
                                                     const std::vector<uint8_t>* kept) const {
  const auto found = std::find_if(placed_.begin(), placed_.end(), [&](const Placed& placed) {
    return placed.image == image && placed.source == source &&
           (placed.kept == nullptr ? kept == nullptr : kept != nullptr && *placed.kept == *kept);
  });
  return found == placed_.end() ? nullptr : &*found;
}

// An unknown identity matches nothing, and neither does an entry without a destination. A null
// `destination` accepts whatever name the file was given.
const LinkedFileStage::Placed* LinkedFileStage::SameFile(const std::optional<FileIdentity>& file, bool image,
                                                         const std::string* destination) const {
  const auto found = std::find_if(placed_.begin(), placed_.end(), [&](const Placed& placed) {
    return file && placed.image == image && placed.destination && placed.file == file &&
           (!destination || *placed.destination == *destination);
  });
  return found == placed_.end() ? nullptr : &*found;
}

// The file's own faults are reported ahead of missing consent.
std::string LinkedFileStage::Problem(const Text& source) const {
  bool outside = false;
  const std::string reason = CheckLinkedFile(source, projectFolder_, outside);
  return reason.empty() ? ConsentProblem(outside) : reason;
}

std::string LinkedFileStage::ConsentProblem(bool outside) const {
  if (!outside || allowOutsideFiles_) return {};
  return "it is outside the project's folder " + projectFolder_.string() +
         " or hidden in it, and copying it was not allowed";
}

namespace {

// The picture's published file name: only letters, digits, ".", "-" and "_", never hidden, so
// that it needs no escaping in a link and means the same on every server.
std::string PlainImageName(const std::string& name) {
  std::string plain = name;
  for (char& c : plain)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
          c == '_'))
      c = '-';
  if (plain.front() == '.') plain.front() = '-';
  return plain;
}

bool SameNoCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // tolower is undefined for negative values, which a plain char can hold in UTF-8 names,
           // hence the casts.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Copies what is left of `from` (at most kMostImageBytes) into `into`; false when a read or a
// write fails.
bool CopyImageBytes(int from, int into) {
  char buffer[1 << 16];
  uint64_t copied = 0;
  ssize_t got = 0;
  bool written = true;
  while (written && copied <= kMostImageBytes && (got = ::read(from, buffer, sizeof buffer)) > 0) {
    written = fs_ops::WriteAll(into, buffer, static_cast<size_t>(got));
    copied += static_cast<uint64_t>(got);
  }
  // Success needs the loop to have ended on a read of 0, the end of the file. A failed write or a
  // file grown past the limit leaves `got` positive, and a failed read makes it negative.
  return written && got == 0 && copied <= kMostImageBytes;
}

}  // namespace

std::string LinkedFileStage::FreeImageName(const std::string& name) const {
  const std::string plain = PlainImageName(name);
  const size_t dot = plain.find_last_of('.');
  const std::string stem = dot == std::string::npos || dot == 0 ? plain : plain.substr(0, dot);
  const std::string extension = plain.substr(stem.size());
  // Case is ignored because a server or volume may take Logo.png and logo.png for one file.
  const auto taken = [&](const std::string& candidate) {
    return std::any_of(copies_.begin(), copies_.end(),
                       [&](const Copy& copy) { return SameNoCase(copy.destination, candidate); });
  };
  std::string candidate = "images/" + plain;
  // With images/logo.png taken, "Logo.png" becomes "images/Logo-2.png", then "-3" and so on until
  // a name is free.
  for (size_t number = 2; taken(candidate); ++number)
    candidate = "images/" + stem + "-" + std::to_string(number) + extension;
  return candidate;
}

// The caller must have appended the picture's entry to placed_ already: its count names the
// folder, and the last entry receives the destination. `copy` writes to the descriptor it is given
// and leaves closing it to this method.
std::string LinkedFileStage::StageImage(const Text& source, const std::string& name,
                                        const std::function<bool(int)>& copy) {
  const std::string destination = FreeImageName(name);
  const fs::path into = folder_.Path() / ("image-" + std::to_string(placed_.size()));
  std::error_code error;
  bool copied = fs::create_directory(into, error);
  if (copied) {
    const int fd = ::open((into / "picture").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    copied = fd >= 0 && copy(fd);
    // close comes before `copied` in the test so that it runs after a failed copy too. Its result
    // counts because some file systems report a failed write only then.
    copied = fd >= 0 && ::close(fd) == 0 && copied;
  }
  if (!copied)
    throw PublishError(text::ToUtf8(source) + ": it could not be copied into the temporary folder " +
                       folder_.Path().string() + " (is the disk full?)");
  copies_.push_back({source, destination, into / "picture", placed_.back().kept != nullptr});
  placed_.back().destination = destination;
  return destination;
}

std::optional<std::string> LinkedFileStage::AddImage(const Text& source) {
  if (const Placed* known = Find(source, true)) return known->destination;
  placed_.push_back({source, true, nullptr, std::nullopt, std::nullopt});
  std::string reason = Problem(source);
  const fs::path path = fs_ops::NativePath(LinkedFilePath(source, projectFolder_));
  const int fd = reason.empty() ? OpenImage(path, reason) : -1;
  if (fd < 0) {
    AddSkip(source, std::move(reason));
    return std::nullopt;
  }
  // Closes the picture on every way out, including when StageImage throws.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  placed_.back().file = IdentityOf(fd);
  // This entry has its identity but no destination yet, so it cannot match itself. A picture
  // already staged under another spelling is reused with the name it got then.
  if (const Placed* same = SameFile(placed_.back().file, true, nullptr))
    return placed_.back().destination = same->destination;
  // Copies from the descriptor OpenImage checked, still at its start, so a file put at the path
  // since then is not the one published.
  return StageImage(source, path.filename().string(), [&](int into) { return CopyImageBytes(fd, into); });
}

std::optional<std::string> LinkedFileStage::AddKeptImage(const Text& source, const std::vector<uint8_t>& bytes) {
  if (const Placed* known = Find(source, true, &bytes)) return known->destination;
  // The entry keeps the address of `bytes`, not a copy, and Find reads through it later, so the
  // caller's vector has to stay alive and unmoved while this stage is in use.
  placed_.push_back({source, true, &bytes, std::nullopt, std::nullopt});
  if (std::string reason = KeptImageProblem(source, bytes); !reason.empty()) {
    AddSkip(source, std::move(reason));
    return std::nullopt;
  }
  return StageImage(source, std::filesystem::path(fs_ops::NativePath(source)).filename().string(),
                    [&](int into) { return fs_ops::WriteAll(into, bytes.data(), bytes.size()); });
}

std::optional<std::string> LinkedFileStage::ImageDestination(const Text& source,
                                                             const std::vector<uint8_t>& kept) const {
  // An empty `kept` asks for the picture that AddImage read from its file.
  const Placed* known = Find(source, true, kept.empty() ? nullptr : &kept);
  return known ? known->destination : std::nullopt;
}

// Nothing is returned both for a source that was refused and for one never added.
std::optional<std::string> LinkedFileStage::LinkedFileDestination(const Text& source) const {
  const Placed* known = Find(source, false);
  return known ? known->destination : std::nullopt;
}

std::string LinkedFileStage::CopyAlone(const Text& source, const fs::path& into) const {
  // An element of its own, set up as the page's are, with this one link: what it copies is
  // this file alone.
  auto element = module_.CreateElement();
  element->SetPublishFolders(publishFolders_);
  const Text link = Text(kFileLink) + source;
  // The remaining links are emptied so that CopyFiles finds no other file to bring along. An
  // element without links gets none, and the empty result makes Add throw.
  for (int index = 0, count = element->GetURLCount(); index < count; ++index)
    element->SetURL(index, index == 0 ? link.c_str() : u"");
  std::error_code error;
  if (!fs::create_directory(into, error)) return {};
  element->CopyFiles(text::FromUtf8OrWindows1252((into / "").string()).c_str(), u"");
  const int folder = ::open(into.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder < 0) return {};
  // The element chooses the name and any subfolder itself, so the destination is read back from
  // what appeared in the new folder.
  const std::string found = OnlyFileIn(folder);
  ::close(folder);
  return found;
}
