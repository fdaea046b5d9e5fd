#include "platform/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <random>
#include <system_error>

namespace fs_ops {

namespace {

// How often a random name is drawn again when the one drawn is taken.
constexpr int kNameAttempts = 100;

std::string RandomSuffix() {
  static constexpr char kCharacters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static thread_local std::mt19937_64 generator{std::random_device{}()};
  // Both bounds are inclusive and sizeof counts the closing NUL: 62 characters make sizeof 63, so
  // the last index is 61.
  std::uniform_int_distribution<size_t> pick(0, sizeof kCharacters - 2);
  std::string suffix(10, ' ');
  for (char& c : suffix) c = kCharacters[pick(generator)];
  return suffix;
}

// The folder part and the name of a native path.
std::pair<std::string, std::string> SplitPath(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  // The root keeps its slash: "/a" gives "/" and "a". A path ending in a slash gives an empty
  // name, which CopyFileReplacing refuses.
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

}  // namespace

std::string NativePath(TextView path) {
  std::string native = text::ToUtf8(path);
  for (char& c : native)
    if (c == '\\') c = '/';
  return native;
}

// True only when this call made the directory; one that already exists gives false, just as an
// error does.
bool CreateDirectory(TextView path) {
  std::error_code error;
  return std::filesystem::create_directory(NativePath(path), error);
}

bool CopyFileReplacing(TextView from, TextView to) {
  const int source = ::open(NativePath(from).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (source < 0) return false;
  struct stat status;
  const auto [folderPath, name] = SplitPath(NativePath(to));
  const int folder = ::fstat(source, &status) == 0 && S_ISREG(status.st_mode)
                         ? ::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                         : -1;
  bool copied = false;
  if (folder >= 0 && !name.empty()) {
    std::string partial;
    const int target = CreateUniqueFile(folder, "." + name + ".", status.st_mode & 0777, partial);
    if (target >= 0) {
      copied = CopyAll(source, target);
      copied = ::close(target) == 0 && copied;
      copied = copied && ::renameat(folder, partial.c_str(), folder, name.c_str()) == 0;
      if (!copied) ::unlinkat(folder, partial.c_str(), 0);
    }
  }
  if (folder >= 0) ::close(folder);
  ::close(source);
  return copied;
}

// O_EXCL makes the name check and the creation one step. The caller owns the descriptor returned;
// on -1, `name` still holds the last name tried.
int CreateUniqueFile(int folder, const std::string& prefix, mode_t mode, std::string& name) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    name = prefix + RandomSuffix();
    const int fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Fails with EEXIST when `to` is taken, which RenameAside reads as a reason to draw another name.
bool RenameWithoutReplacing(int folder, const std::string& from, const std::string& to) {
  return ::renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0;
}

bool RenameAside(int folder, const std::string& name, const std::string& prefix, std::string& newName) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    newName = prefix + RandomSuffix();
    if (RenameWithoutReplacing(folder, name, newName)) return true;
    if (errno != EEXIST) break;
  }
  newName.clear();
  return false;
}

bool WriteAll(int fd, const void* data, size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of zero bytes sets no errno, so one is supplied for callers that look at it.
      if (n == 0) errno = ENOSPC;
      return false;
    }
    bytes += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool CopyAll(int from, int to) {
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(from, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    if (!WriteAll(to, buffer, static_cast<size_t>(n))) return false;
  }
}

bool SyncFolder(int folder) { return ::fsync(folder) == 0; }

EntryKind KindOf(int folder, const std::string& name) {
  struct stat status;
  if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
    return errno == ENOENT ? EntryKind::None : EntryKind::Other;
  if (S_ISREG(status.st_mode)) return EntryKind::File;
  if (S_ISDIR(status.st_mode)) return EntryKind::Folder;
  if (S_ISLNK(status.st_mode)) return EntryKind::Link;
  return EntryKind::Other;
}

namespace {

// `name` with the case of every ASCII letter swapped, or nothing when it holds no letter.
std::optional<std::string> OtherCase(std::string name) {
  bool changed = false;
  for (char& c : name) {
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
    else if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
    else
      continue;
    changed = true;
  }
  if (!changed) return std::nullopt;
  return name;
}

// Whether `name` in `folder` is found under its other case too, as the same entry; nothing
// when the name holds no letter or the lookup tells nothing.
std::optional<bool> FoundUnderOtherCase(int folder, const std::string& name) {
  const std::optional<std::string> other = OtherCase(name);
  struct stat entry, found;
  if (!other || ::fstatat(folder, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
  if (::fstatat(folder, other->c_str(), &found, AT_SYMLINK_NOFOLLOW) != 0)
    return errno == ENOENT ? std::optional<bool>(false) : std::nullopt;
  // Where case matters, "a" and "A" can both exist as separate files, so finding the other name
  // isn't enough: device and inode must match too.
  return entry.st_dev == found.st_dev && entry.st_ino == found.st_ino;
}

// The answer from the entries of the folder at `path`, if one of them tells.
std::optional<bool> FoldsCaseInside(const std::filesystem::path& path) {
  DIR* listing = ::opendir(path.c_str());
  if (!listing) return std::nullopt;
  std::optional<bool> answer;
  while (!answer) {
    const dirent* entry = ::readdir(listing);
    if (!entry) break;
    // Names without letters, such as "." and "..", give no answer and the loop goes on to the next
    // entry.
    answer = FoundUnderOtherCase(::dirfd(listing), entry->d_name);
  }
  ::closedir(listing);
  return answer;
}

}  // namespace

bool FoldsCase(const std::string& folder) {
  std::error_code error;
  std::filesystem::path existing = std::filesystem::absolute(folder, error);
  // The folder may not exist yet, so its nearest existing ancestor is tested; the climb stops at
  // the root.
  while (!std::filesystem::is_directory(existing, error) && existing.has_relative_path())
    existing = existing.parent_path();
  if (const std::optional<bool> answer = FoldsCaseInside(existing)) return *answer;
  const int parent = ::open(existing.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (parent < 0) return true;
  // With no telling entry inside, the folder's own name is tried in its parent. If that tells
  // nothing either, as for the root with its empty filename, case is taken to be ignored.
  const std::optional<bool> answer = FoundUnderOtherCase(parent, existing.filename().string());
  ::close(parent);
  return answer.value_or(true);
}

}  // namespace fs_ops

bool IsPathSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

size_t FindLastPathSeparator(TextView path) {
  // Counting from one past the index lets the unsigned loop end at 0 without wrapping.
  for (size_t i = path.size(); i > 0; --i)
    if (IsPathSeparator(path[i - 1])) return i - 1;
  return TextView::npos;
}

Text WithNativeSeparators(TextView path) {
  Text native(path);
  std::replace_if(native.begin(), native.end(), IsPathSeparator, kPathSeparator);
  return native;
}

Text FileNameFromPath(TextView path) {
  const size_t separator = FindLastPathSeparator(path);
  return Text(separator == TextView::npos ? path : path.substr(separator + 1));
}

bool CreateFolderPath(TextView path) {
  // Starting at 1 skips a leading separator, whose prefix would be empty. For "a/b/c" this makes
  // "a" and "a/b"; their results are ignored because existing parents return false, and the final
  // call decides.
  for (size_t i = 1; i < path.size(); ++i)
    if (IsPathSeparator(path[i])) fs_ops::CreateDirectory(path.substr(0, i));
  return fs_ops::CreateDirectory(path);
}
