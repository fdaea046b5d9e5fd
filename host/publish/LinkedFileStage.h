#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/module/ExtensionModule.h"
#include "host/publish/LockedTemporaryFolder.h"
#include "platform/Text.h"

// The local files an element's links point to ("file://" and a path, read against the project
// file's folder when relative), made ready for a publish without touching the output folder.
// Each is checked first: only a regular file is taken, never a symbolic link, and without
// consent only one that really lies in the project file's folder tree with no hidden part (a
// name beginning with ".") on its way below that folder (a folder on its way that is a link
// counts where it leads). Then the element's own CopyFiles
// copies it, alone, into a private folder in the system's temporary folder; where the copy
// lands there is where it goes in the output folder. The private folder goes at the end, or
// with the next publish when this one is killed. One file named by several paths (absolute and
// relative, through a linked folder, a second hard link) is one file, by its device and inode,
// and is copied once wherever its copies would be one.
class LinkedFileStage {
 public:
  struct Copy {
    Text source;
    // Relative to the output folder, "/" between components, UTF-8.
    std::string destination;
    std::filesystem::path staged;
    // Written from a picture's bytes kept in the project: `source` only gave it its name.
    bool kept = false;
  };
  struct Skip {
    Text source;
    std::string reason;
  };

  // `projectFile`: the project file, whose folder's tree needs no consent (empty: none).
  LinkedFileStage(const ExtensionModule& module, const TextList& publishFolders,
                  const std::filesystem::path& projectFile, bool allowOutsideFiles);
  LinkedFileStage(const LinkedFileStage&) = delete;
  LinkedFileStage& operator=(const LinkedFileStage&) = delete;

  // Checks and copies the file behind `source`, once however often it is added, and once for
  // every path that names it and that the element copies to the same place. A file that cannot
  // be read is skipped; one read but not copied whole (a full disk) throws PublishError.
  void Add(const Text& source);

  // Checks a page's picture (`source` a path, read against the project file's folder when
  // relative) as a linked file is checked, and that it is one (ImageFile.h), and copies it, once
  // however often it is added, into "images/" under its own name: letters, digits, ".", "-" and
  // "_" kept, anything else made "-", and where another picture has that name already (letter
  // case aside) a number added, "wheel-2.png"; a file added already as a picture by another
  // path goes where that one went. Returns where it goes, or nothing when it is skipped. A full
  // disk throws PublishError as Add does.
  std::optional<std::string> AddImage(const Text& source);
  // Stages a picture kept in the project, `bytes` (which outlive the stage), under the file name
  // of `source` as AddImage names a file, once however often the same name and bytes are added.
  // Skipped, with the reason, where AddImage would skip a file of those bytes or `source` has no
  // file name. A full disk throws PublishError as Add does.
  std::optional<std::string> AddKeptImage(const Text& source, const std::vector<uint8_t>& bytes);
  // Where AddImage (no `kept` bytes) or AddKeptImage put the picture; nothing when it was skipped
  // or never added.
  std::optional<std::string> ImageDestination(const Text& source, const std::vector<uint8_t>& kept = {}) const;
  // Where Add put `source`; nothing when it was skipped or never added.
  std::optional<std::string> LinkedFileDestination(const Text& source) const;

  // The real folder of the project file, against which relative sources are read.
  const std::filesystem::path& ProjectFolder() const { return projectFolder_; }

  // The linked files and the pictures, in the order added, each file once.
  const std::vector<Copy>& Copies() const { return copies_; }
  const std::vector<Skip>& Skips() const { return skips_; }

 private:
  // Which file a path names, whatever the path.
  struct FileIdentity {
    dev_t device;
    ino_t inode;
    bool operator==(const FileIdentity&) const = default;
  };
  // A source added, as a linked file or a picture, and where it went (nothing: skipped).
  struct Placed {
    Text source;
    bool image;
    // The bytes of a picture kept in the project; null for a file.
    const std::vector<uint8_t>* kept;
    std::optional<std::string> destination;
    // The file's; none for kept bytes.
    std::optional<FileIdentity> file;
  };

  static std::optional<FileIdentity> IdentityOf(int fd);
  // The source added as that kind with those kept bytes (null: a file); null when none was.
  const Placed* Find(const Text& source, bool image, const std::vector<uint8_t>* kept = nullptr) const;
  // An earlier source of the kind that went to `destination` (any, when null) from `file`.
  const Placed* SameFile(const std::optional<FileIdentity>& file, bool image, const std::string* destination) const;
  // Why `source` is not taken: the checks of CheckLinkedFile, then consent; empty when it is.
  std::string Problem(const Text& source) const;
  void AddSkip(const Text& source, std::string reason) { skips_.push_back({source, std::move(reason)}); }
  // Where the element's CopyFiles puts `source` when it is the element's only link, relative to
  // `into` (a new folder); empty when it copies nothing.
  std::string CopyAlone(const Text& source, const std::filesystem::path& into) const;
  // Why `source` may not be copied without consent that was not given; empty when it may.
  std::string ConsentProblem(bool outside) const;
  // "images/NAME" for a picture of the file name `name`, not taken by another picture.
  std::string FreeImageName(const std::string& name) const;
  // Copies the picture into the private folder under `name` (made free) and says where it goes;
  // `copy` writes it into the file it is given and says whether it did.
  std::string StageImage(const Text& source, const std::string& name, const std::function<bool(int)>& copy);

  const ExtensionModule& module_;
  TextList publishFolders_;
  std::filesystem::path projectFolder_;
  bool allowOutsideFiles_;
  LockedTemporaryFolder folder_;
  std::vector<Placed> placed_;
  std::vector<Copy> copies_;
  std::vector<Skip> skips_;
};

// The local file paths an element's links point to, each link's text after its first
// "file://", in the element's link order.
TextList LocalFileSources(CPavixExtension& element);

// The real folder of `projectFile` (links in it resolved), whose tree a publish copies linked
// files from without asking; empty for no project file.
std::filesystem::path RealProjectFolder(const std::filesystem::path& projectFile);

// The path a link's text after "file://" or a picture's file names: a relative one read against
// `projectFolder`, and none (empty) when there is no folder. Publishing, its warnings and the
// design view all read files by this one rule.
Text LinkedFilePath(const Text& source, const std::filesystem::path& projectFolder);

// Why a relative file is not read for a project that has no file yet.
inline constexpr const char* kUnsavedProjectFile =
    "its place is read from the project's folder, and the project is not saved yet";

// Why the file behind `source` (a link's text after "file://") is not taken as it stands, or
// nothing when it is; `outside` then says whether it needs consent: it lies outside
// `projectFolder`'s tree, or is hidden in it.
std::string CheckLinkedFile(const Text& source, const std::filesystem::path& projectFolder, bool& outside);
