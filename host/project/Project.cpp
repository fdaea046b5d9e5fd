/*
 * Turns a project into the bytes of its file and back, and puts those bytes on the disk. Each
 * Write function has a Read function that takes the same values in the same order, so the two must
 * change together. Writing knows the newest format alone, while reading carries the version found
 * at the start down to pages, elements and pictures, which skip what an older format lacks.
 * Loading reads the file and decodes it; saving encodes the project, writes a new file beside the
 * old one and renames it into place.
 */
#include "host/project/Project.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/Archive.h"
#include "platform/Descriptor.h"
#include "platform/FileSystem.h"

namespace {

constexpr char16_t kMagic[] = u"Spokewise project";
// 5: the pictures' bytes kept in the project, and the layers of the pages' objects.
constexpr int32_t kFormatVersion = 5;
// 4: the pages' pictures.
constexpr int32_t kFourthFormatVersion = 4;
// 3: the site's language, icon and script library, the pages' descriptions and text blocks.
constexpr int32_t kThirdFormatVersion = 3;
// 2: folders, page titles and folders, bookmarks, the narrower layouts' rectangles.
constexpr int32_t kSecondFormatVersion = 2;
// The first format: one site structure text, pages with a name and a file.
constexpr int32_t kFirstFormatVersion = 1;
// The smallest page, bookmark and element entries, for checking counts before allocating.
constexpr size_t kMinimumPageBytes[] = {0,
                                        1 + 1 + 2,
                                        1 + 1 + 1 + 2 + 2,
                                        1 + 1 + 1 + 2 + 1 + 2 + 2,
                                        1 + 1 + 1 + 2 + 1 + 2 + 2 + 2,
                                        1 + 1 + 1 + 2 + 1 + 2 + 2 + 2};
constexpr size_t kMinimumTextBytes = 4 * 5 + 1;
// The rectangle and flags take 20 bytes, the decorative mark 4 and the three texts at least 1
// each: 27. Format 5's kept bytes and layer are not counted, so the one bound holds for format 4
// too.
constexpr size_t kMinimumImageBytes = 4 * 5 + 1 + 1 + 4 + 1;
constexpr size_t kMinimumBookmarkBytes = 1 + 4 * 2;
// Indexed by format version. Format 1 has an id, four edges and the record: 22 bytes; format 2
// adds the layout flags, 26; format 5 adds the layer, 30, though layers are stored after the whole
// list.
constexpr size_t kMinimumElementBytes[] = {0, 4 * 5 + 2, 4 * 6 + 2, 4 * 6 + 2, 4 * 6 + 2, 4 * 7 + 2};
// Which narrower layouts an element has a rectangle of its own in.
constexpr int32_t kOwnTabletRect = 1;
constexpr int32_t kOwnPhoneRect = 2;

void WriteTexts(Archive& ar, const TextList& list) {
  ar.WriteCount(static_cast<uint32_t>(list.size()));
  for (const Text& entry : list) ar.WriteText(entry);
}

// The count comes from the file, so it is checked before the list is allocated; a damaged one
// could otherwise ask for a huge amount of memory.
TextList ReadTexts(Archive& ar) {
  const uint32_t count = ar.ReadCount();
  ar.RequireRoomFor(count, 1);
  TextList list(count);
  for (Text& entry : list) entry = ar.ReadText();
  return list;
}

void WriteRect(Archive& ar, const RECT& rect) {
  for (int32_t edge : {rect.left, rect.top, rect.right, rect.bottom}) ar.WriteInt(edge);
}

RECT ReadRect(Archive& ar) {
  RECT rect;
  rect.left = ar.ReadInt();
  rect.top = ar.ReadInt();
  rect.right = ar.ReadInt();
  rect.bottom = ar.ReadInt();
  return rect;
}

void WriteRects(Archive& ar, const LayoutRects& rects) {
  WriteRect(ar, rects.desktop);
  // The flags come before the optional rectangles, so that the reader knows which follow: an
  // object with a phone rectangle alone is written as desktop, 2, phone.
  ar.WriteInt((rects.tablet ? kOwnTabletRect : 0) | (rects.phone ? kOwnPhoneRect : 0));
  if (rects.tablet) WriteRect(ar, *rects.tablet);
  if (rects.phone) WriteRect(ar, *rects.phone);
}

// `what` names the object, for the message.
LayoutRects ReadRects(Archive& ar, const char* what) {
  LayoutRects rects;
  rects.desktop = ReadRect(ar);
  const int32_t own = ar.ReadInt();
  // An unknown bit could mean a further rectangle, and reading on would take its bytes for the
  // next field.
  if (own & ~(kOwnTabletRect | kOwnPhoneRect))
    throw ProjectError(std::string(what) + " names a layout this program does not know");
  if (own & kOwnTabletRect) rects.tablet = ReadRect(ar);
  if (own & kOwnPhoneRect) rects.phone = ReadRect(ar);
  return rects;
}

void WriteElement(Archive& ar, const ProjectElement& element) {
  ar.WriteInt(element.id);
  WriteRects(ar, element.rects);
  ar.WriteBlob(element.record);
}

ProjectElement ReadElement(Archive& ar, int32_t version) {
  ProjectElement element;
  element.id = ar.ReadInt();
  // Format 1 has no flags after the rectangle; ReadRects would take the record's first bytes for
  // them.
  element.rects = version > kFirstFormatVersion ? ReadRects(ar, "an element") : LayoutRects(ReadRect(ar));
  element.record = ar.ReadBlob();
  return element;
}

void WriteImage(Archive& ar, const ProjectImage& image) {
  WriteRects(ar, image.rects);
  ar.WriteText(image.file);
  ar.WriteText(image.alternativeText);
  ar.WriteInt(image.decorative ? 1 : 0);
  ar.WriteText(image.link);
  ar.WriteBlob(image.bytes);
}

ProjectImage ReadImage(Archive& ar, int32_t version) {
  ProjectImage image;
  image.rects = ReadRects(ar, "a picture");
  image.file = ar.ReadText();
  image.alternativeText = ar.ReadText();
  const int32_t decorative = ar.ReadInt();
  if (decorative != 0 && decorative != 1) throw ProjectError("a picture is neither decorative nor not");
  image.decorative = decorative == 1;
  image.link = ar.ReadText();
  if (version > kFourthFormatVersion) image.bytes = ar.ReadBlob();
  return image;
}

// The layers of the page's objects, after its elements: the texts', the pictures', the elements'.
void WriteLayers(Archive& ar, const ProjectPage& page) {
  for (const ProjectText& block : page.texts) ar.WriteInt(block.layer);
  for (const ProjectImage& image : page.images) ar.WriteInt(image.layer);
  for (const ProjectElement& element : page.elements) ar.WriteInt(element.layer);
}

// No counts are stored with the layers: the page's three lists must already have their full size,
// and their sizes say how many numbers to read.
void ReadLayers(Archive& ar, ProjectPage& page) {
  for (ProjectText& block : page.texts) block.layer = ar.ReadInt();
  for (ProjectImage& image : page.images) image.layer = ar.ReadInt();
  for (ProjectElement& element : page.elements) element.layer = ar.ReadInt();
}

void WritePage(Archive& ar, const ProjectPage& page) {
  ar.WriteText(page.title);
  ar.WriteText(page.fileName);
  ar.WriteText(page.folder);
  ar.WriteCount(static_cast<uint32_t>(page.bookmarks.size()));
  for (const ProjectBookmark& bookmark : page.bookmarks) {
    ar.WriteText(bookmark.name);
    ar.WriteInt(bookmark.at.x);
    ar.WriteInt(bookmark.at.y);
  }
  ar.WriteText(page.description);
  ar.WriteCount(static_cast<uint32_t>(page.texts.size()));
  for (const ProjectText& block : page.texts) {
    WriteRects(ar, block.rects);
    ar.WriteText(block.markdown);
  }
  ar.WriteCount(static_cast<uint32_t>(page.images.size()));
  for (const ProjectImage& image : page.images) WriteImage(ar, image);
  ar.WriteCount(static_cast<uint32_t>(page.elements.size()));
  for (const ProjectElement& element : page.elements) WriteElement(ar, element);
  WriteLayers(ar, page);
}

// Blocks that later formats added sit before the elements, each behind its version check; what the
// file's format lacks keeps the page's defaults.
ProjectPage ReadPage(Archive& ar, int32_t version) {
  ProjectPage page;
  page.title = ar.ReadText();
  page.fileName = ar.ReadText();
  if (version > kFirstFormatVersion) {
    page.folder = ar.ReadText();
    const uint32_t bookmarks = ar.ReadCount();
    ar.RequireRoomFor(bookmarks, kMinimumBookmarkBytes);
    page.bookmarks.resize(bookmarks);
    for (ProjectBookmark& bookmark : page.bookmarks) {
      bookmark.name = ar.ReadText();
      bookmark.at.x = ar.ReadInt();
      bookmark.at.y = ar.ReadInt();
    }
  }
  if (version > kSecondFormatVersion) {
    page.description = ar.ReadText();
    const uint32_t texts = ar.ReadCount();
    ar.RequireRoomFor(texts, kMinimumTextBytes);
    page.texts.resize(texts);
    for (ProjectText& block : page.texts) {
      block.rects = ReadRects(ar, "a text block");
      block.markdown = ar.ReadText();
    }
  }
  if (version > kThirdFormatVersion) {
    const uint32_t images = ar.ReadCount();
    ar.RequireRoomFor(images, kMinimumImageBytes);
    page.images.reserve(images);
    for (uint32_t index = 0; index < images; ++index) page.images.push_back(ReadImage(ar, version));
  }
  const uint32_t elements = ar.ReadCount();
  ar.RequireRoomFor(elements, kMinimumElementBytes[version]);
  page.elements.reserve(elements);
  for (uint32_t index = 0; index < elements; ++index) page.elements.push_back(ReadElement(ar, version));
  if (version > kFourthFormatVersion) ReadLayers(ar, page);
  return page;
}

void ReadSite(Archive& ar, Project& project) {
  project.language = ar.ReadText();
  project.iconFile = ar.ReadText();
  project.icon = ar.ReadBlob();
  const int32_t library = ar.ReadInt();
  // Checked before the cast, so that the field holds one of the enumerators.
  if (library != static_cast<int32_t>(ScriptLibrary::Maintained) &&
      library != static_cast<int32_t>(ScriptLibrary::AsNamed))
    throw ProjectError("script library " + std::to_string(library) + " is not one this program knows");
  project.scriptLibrary = static_cast<ScriptLibrary>(library);
}

std::string Reason(int error) { return std::strerror(error); }

}  // namespace

std::vector<uint8_t> EncodeProject(const Project& project) {
  Archive ar;
  ar.WriteText(kMagic);
  ar.WriteInt(kFormatVersion);
  WriteTexts(ar, project.folders);
  WriteTexts(ar, project.publishFolders);
  ar.WriteText(project.language);
  ar.WriteText(project.iconFile);
  ar.WriteBlob(project.icon);
  ar.WriteInt(static_cast<int32_t>(project.scriptLibrary));
  ar.WriteCount(static_cast<uint32_t>(project.pages.size()));
  for (const ProjectPage& page : project.pages) WritePage(ar, page);
  return ar.TakeBytes();
}

// Running out of bytes anywhere below surfaces as ArchiveEndOfFile and is turned into a
// ProjectError, so callers have one type to catch for a damaged file; the ProjectErrors thrown
// inside pass through unchanged.
Project DecodeProject(const std::vector<uint8_t>& bytes) {
  Archive ar(bytes.data(), bytes.size());
  try {
    if (ar.ReadText() != kMagic) throw ProjectError("not a Spokewise project");
    const int32_t version = ar.ReadInt();
    // This check must come before the version is used, since the tables of smallest entries are
    // indexed by it.
    if (version < kFirstFormatVersion || version > kFormatVersion)
      throw ProjectError("project format " + std::to_string(version) + " is not one this program reads");
    Project project;
    // The text is dropped but must still be read, to bring the archive to the publish folders.
    if (version == kFirstFormatVersion)
      ar.ReadText();  // The site structure text, now made from the pages.
    else
      project.folders = ReadTexts(ar);
    project.publishFolders = ReadTexts(ar);
    if (version > kSecondFormatVersion) ReadSite(ar, project);
    const uint32_t pages = ar.ReadCount();
    ar.RequireRoomFor(pages, kMinimumPageBytes[version]);
    project.pages.reserve(pages);
    for (uint32_t index = 0; index < pages; ++index) project.pages.push_back(ReadPage(ar, version));
    if (ar.BytesLeft() != 0) throw ProjectError("unexpected bytes after the last page");
    return project;
  } catch (const ArchiveEndOfFile& error) {
    throw ProjectError(std::string("the project is damaged: ") + error.what());
  }
}

Project LoadProject(const std::string& path) {
  // Outside the try, since its errors name the file already.
  const std::vector<uint8_t> bytes = ReadFileBytes(path);
  try {
    return DecodeProject(bytes);
  } catch (const ProjectError& error) {
    throw ProjectError(path + ": " + error.what());
  }
}

namespace {

// Symbolic links are followed at most this many times, as the system does.
constexpr int kMostLinks = 40;

// The file a project path names: a symbolic link is followed to its target (which may not
// exist yet), so that a save replaces the target and keeps the link.
std::filesystem::path SaveTarget(const std::filesystem::path& path) {
  std::filesystem::path target = path;
  // When nothing is at the target, is_symlink answers false and the path is returned as it stands.
  for (int hop = 0; hop < kMostLinks; ++hop) {
    std::error_code error;
    if (!std::filesystem::is_symlink(target, error)) return target;
    const std::filesystem::path next = std::filesystem::read_symlink(target, error);
    if (error) throw ProjectError(path.string() + ": " + error.message());
    // A relative link counts from the folder it lies in: /a/p leading to ../b/q gives /a/../b/q.
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  throw ProjectError(path.string() + ": " + Reason(ELOOP));
}

ProjectExistsError ExistsAlready(const std::string& path) {
  return ProjectExistsError(path + ": there is a file of that name already");
}

}  // namespace

void SaveProject(const std::string& path, const Project& project, SaveMode mode) {
  // Encoded first, so that a failure here leaves the disk untouched.
  const std::vector<uint8_t> bytes = EncodeProject(project);
  // A new project replaces nothing, not even a link.
  const std::filesystem::path target = mode == SaveMode::Replace ? SaveTarget(path) : std::filesystem::path(path);
  const std::string folderPath = target.has_parent_path() ? target.parent_path().string() : ".";
  const std::string name = target.filename().string();
  // Later steps name files relative to this descriptor, so they stay in the same folder even if it
  // is renamed meanwhile.
  const Descriptor folder(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.Open()) throw ProjectError(path + ": " + Reason(errno));
  const fs_ops::EntryKind existing = fs_ops::KindOf(folder.Get(), name);
  // An early answer, before anything is written; the rename below catches a file that appears in
  // the meantime.
  if (mode == SaveMode::CreateOnly && existing != fs_ops::EntryKind::None) throw ExistsAlready(path);
  // A project that is there keeps its mode; a new one gets the usual mode of a new file.
  struct stat status;
  const bool keepMode = existing == fs_ops::EntryKind::File && ::fstatat(folder.Get(), name.c_str(), &status, 0) == 0;
  // A name no earlier save has left behind, so that a stale file or a link there is never used.
  std::string temporary;
  // In the same folder, because a rename cannot cross file systems; the umask narrows 0666 as for
  // other new files.
  const int fd = fs_ops::CreateUniqueFile(folder.Get(), "." + name + ".saving-", 0666, temporary);
  if (fd < 0) throw ProjectError(path + ": " + Reason(errno));
  // The data is synced before the rename, so that after a crash the name does not lead to a file
  // half written. fchmod is needed since the umask applied at creation; 07777 drops the file type
  // from the mode.
  bool saved = fs_ops::WriteAll(fd, bytes.data(), bytes.size()) &&
               (!keepMode || ::fchmod(fd, status.st_mode & 07777) == 0) && ::fsync(fd) == 0;
  // Kept before close can overwrite errno; it means something when a step above failed.
  int error = errno;
  // A failed close counts as a failed save, but the first error is the one reported.
  if (::close(fd) != 0 && saved) {
    saved = false;
    error = errno;
  }
  if (saved) {
    saved = mode == SaveMode::CreateOnly ? fs_ops::RenameWithoutReplacing(folder.Get(), temporary, name)
                                         : ::renameat(folder.Get(), temporary.c_str(), folder.Get(), name.c_str()) == 0;
    error = errno;
  }
  // The temporary file is still under its own name, so it is removed and whatever is at the path
  // stays untouched.
  if (!saved) {
    ::unlinkat(folder.Get(), temporary.c_str(), 0);
    if (error == EEXIST && mode == SaveMode::CreateOnly) throw ExistsAlready(path);
    throw ProjectError(path + ": " + Reason(error));
  }
  // The new project is already in place here; until the folder is synced, a crash could still
  // bring back the old entry. The message tells this from a save that failed.
  if (!fs_ops::SyncFolder(folder.Get()))
    throw ProjectError(path + ": saved, but not yet safely on the disk: " + Reason(errno));
}
