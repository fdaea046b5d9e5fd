/*
 * Collects named files as entries and puts them into one output folder in a single commit, taking
 * its own steps back when one fails. The add calls only fill the entry list; Commit runs the two
 * checks and hands the entries that are not kept to a Transaction. That opens the root, writes the
 * temporaries and renames them into place, in this order, since each step uses the folder
 * descriptors or staged records left by the one before. Undo works from the same records.
 */
#include "host/publish/SafeOutput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>

#include "host/publish/PublishError.h"
#include "platform/FileSystem.h"

namespace fs = std::filesystem;

namespace {

using fs_ops::EntryKind;

// A name's folders and its last component.
std::vector<std::string> Components(const std::string& name) {
  // There is at least one part, so parts.back() is valid for any name: "a/b.html" gives "a" and
  // "b.html", "b.html" gives itself alone.
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', start)) {
    parts.push_back(name.substr(start, slash - start));
    start = slash + 1;
  }
  parts.push_back(name.substr(start));
  return parts;
}

std::string FoldedAscii(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return name;
}

std::string Reason(int error) { return std::strerror(error); }

// The open folders of one commit, by name relative to the output folder ("" is the folder
// itself), each opened without following a link; and what the commit did, to undo it.
class Transaction {
 public:
  explicit Transaction(fs::path root) : root_(std::move(root)) {}
  ~Transaction() {
    for (auto& [name, fd] : folders_) ::close(fd);
  }

  // The output folder, made with its missing parents.
  void OpenRoot() {
    fs::path missing = root_;
    std::vector<fs::path> toMake;
    std::error_code error;
    // Walks up to the nearest folder that exists: with only /a there, /a/b/c notes /a/b/c, then
    // /a/b, and the loop below makes them in reverse, parents first. has_relative_path ends the
    // walk at the root of the file system.
    while (!fs::exists(missing, error) && missing.has_relative_path()) {
      toMake.push_back(missing);
      missing = missing.parent_path();
    }
    for (auto made = toMake.rbegin(); made != toMake.rend(); ++made) {
      if (::mkdir(made->c_str(), 0777) != 0) Fail(made->string(), errno);
      madeRoots_.push_back(*made);
    }
    const int fd = ::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) Fail(root_.string(), errno);
    folders_[""] = fd;
  }

  // The folder `path` (relative, "/" between components) is in, made where missing.
  int FolderOf(const std::vector<std::string>& parts) {
    std::string path;
    int fd = folders_.at("");
    for (size_t index = 0; index + 1 < parts.size(); ++index) {
      path += (path.empty() ? "" : "/") + parts[index];
      if (const auto open = folders_.find(path); open != folders_.end()) {
        fd = open->second;
        continue;
      }
      // A folder already there is accepted but not recorded, so Undo removes just those made here.
      // O_NOFOLLOW below makes the open fail on a link, even one put there after CheckTheWay
      // looked.
      if (::mkdirat(fd, parts[index].c_str(), 0777) == 0) madeFolders_.push_back(path);
      else if (errno != EEXIST) Fail(path, errno);
      const int next = ::openat(fd, parts[index].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (next < 0) Fail(path, errno);
      fd = folders_[path] = next;
    }
    return fd;
  }

  // Writes the file for `name` into a temporary file beside it.
  void Write(const std::string& name, const std::optional<std::string>& bytes, const fs::path& from) {
    const std::vector<std::string> parts = Components(name);
    const int folder = FolderOf(parts);
    int source = -1;
    mode_t mode = 0666;
    if (!bytes) {
      // The program's own files and the private copies of linked files, checked already.
      source = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
      struct stat status;
      if (source < 0 || ::fstat(source, &status) != 0) Fail(from.string(), errno);
      mode = status.st_mode & 0777;
    }
    // Recorded before the file is created, so that after a failed write Undo finds the temporary
    // name. If creation itself fails, the record is dropped again.
    Staged& staged = staged_.emplace_back(Staged{folder, parts.back(), name, {}, {}});
    const int fd = fs_ops::CreateUniqueFile(folder, "." + parts.back() + ".", mode, staged.temporary);
    if (fd < 0) {
      staged_.pop_back();
      if (source >= 0) ::close(source);
      Fail(name, errno);
    }
    bool written = bytes ? fs_ops::WriteAll(fd, bytes->data(), bytes->size()) : fs_ops::CopyAll(source, fd);
    // Synced before any rename, so that the final name is not given to contents still on their way
    // to the disk. The error is saved at once, as close may overwrite errno.
    written = written && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && written) {
      written = false;
      error = errno;
    }
    if (source >= 0) ::close(source);
    if (!written) Fail(name, error);
  }

  // Every temporary file over its name, what was there set aside first.
  void PutInPlace() {
    for (Staged& staged : staged_) {
      // The order lets Undo tell how far a file got: old file set aside, new one renamed,
      // temporary name cleared. Where nothing had the name, setAside stays empty and there is
      // nothing to bring back.
      if (fs_ops::KindOf(staged.folder, staged.base) != EntryKind::None &&
          !fs_ops::RenameAside(staged.folder, staged.base, "." + staged.base + ".old-", staged.setAside))
        Fail(staged.name, errno);
      if (::renameat(staged.folder, staged.temporary.c_str(), staged.folder, staged.base.c_str()) != 0)
        Fail(staged.name, errno);
      staged.temporary.clear();
    }
    for (Staged& staged : staged_)
      if (!staged.setAside.empty()) ::unlinkat(staged.folder, staged.setAside.c_str(), 0);
    for (auto& [name, fd] : folders_) fs_ops::SyncFolder(fd);
    done_ = true;
  }

  // Undoes whatever was done, latest first, unless the commit is done.
  void Undo() {
    if (done_) return;
    for (auto staged = staged_.rbegin(); staged != staged_.rend(); ++staged) {
      // A temporary name still recorded means the new file is not in place: it is removed, and the
      // old file comes back if it was already set aside. Otherwise the new file holds the name,
      // and is removed or replaced by the old one.
      if (!staged->temporary.empty()) {
        ::unlinkat(staged->folder, staged->temporary.c_str(), 0);
        if (!staged->setAside.empty())
          ::renameat(staged->folder, staged->setAside.c_str(), staged->folder, staged->base.c_str());
        continue;
      }
      if (staged->setAside.empty()) ::unlinkat(staged->folder, staged->base.c_str(), 0);
      else ::renameat(staged->folder, staged->setAside.c_str(), staged->folder, staged->base.c_str());
    }
    // Latest first takes "a/b" before "a". Only empty folders can be removed this way, so the
    // files above have to go first, and a folder that has gained other files stays.
    for (auto made = madeFolders_.rbegin(); made != madeFolders_.rend(); ++made)
      ::unlinkat(folders_.at(""), made->c_str(), AT_REMOVEDIR);
    for (auto made = madeRoots_.rbegin(); made != madeRoots_.rend(); ++made) ::rmdir(made->c_str());
  }

 private:
  struct Staged {
    int folder;
    std::string base;
    std::string name;
    std::string temporary;
    std::string setAside;
  };

  // The message's claim that nothing was changed rests on the Undo that Commit runs on catching
  // this. An absolute name, such as a source file's, is shown as it is.
  [[noreturn]] void Fail(const std::string& name, int error) const {
    const fs::path where = fs::path(name).is_absolute() ? fs::path(name) : root_ / name;
    throw PublishError(where.string() + ": " + Reason(error) + "; nothing in " + root_.string() + " was changed");
  }

  fs::path root_;
  std::map<std::string, int> folders_;
  std::vector<fs::path> madeRoots_;
  std::vector<std::string> madeFolders_;
  std::vector<Staged> staged_;
  bool done_ = false;
};

}  // namespace

SafeOutput::SafeOutput(fs::path folder, bool foldsCase) : folder_(std::move(folder)), foldsCase_(foldsCase) {}

void SafeOutput::AddBytes(std::string name, std::string bytes, std::string what) {
  entries_.push_back({std::move(name), std::move(what), std::move(bytes), {}, false});
}

void SafeOutput::AddCopy(std::string name, fs::path from, std::string what) {
  entries_.push_back({std::move(name), std::move(what), std::nullopt, std::move(from), false});
}

// Kept entries take part in CheckNames only; CheckTheWay and Commit skip them.
void SafeOutput::Keep(std::string name, std::string what) {
  entries_.push_back({std::move(name), std::move(what), std::nullopt, {}, true});
}

void SafeOutput::CheckNames() const {
  std::map<std::string, const Entry*> byName;
  for (const Entry& entry : entries_) {
    // Where case folds, "Index.html" and "index.html" share the key "index.html", so the second
    // emplace fails.
    const auto [at, added] = byName.emplace(foldsCase_ ? FoldedAscii(entry.name) : entry.name, &entry);
    if (!added)
      throw PublishError(at->second->what + " and " + entry.what + " would both be \"" + entry.name + "\" in " +
                         folder_.string());
  }
  // The keys are already folded, so folders are compared the same way: for "a/b/c.html" the
  // lookups are "a" and "a/b", and finding either is a clash.
  for (const auto& [name, entry] : byName) {
    for (size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1))
      if (const auto file = byName.find(name.substr(0, slash)); file != byName.end())
        throw PublishError(entry->what + " needs a folder \"" + file->second->name + "\" in " + folder_.string() +
                           ", where " + file->second->what + " would be");
  }
}

void SafeOutput::CheckTheWay() const {
  const int root = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (root < 0) return;  // A folder yet to be made has nothing in the way.
  for (const Entry& entry : entries_) {
    if (entry.kept) continue;
    const std::vector<std::string> parts = Components(entry.name);
    int folder = ::dup(root);
    std::string path;
    for (size_t index = 0; index < parts.size() && folder >= 0; ++index) {
      path += (path.empty() ? "" : "/") + parts[index];
      const EntryKind kind = fs_ops::KindOf(folder, parts[index]);
      const bool last = index + 1 == parts.size();
      std::string problem;
      // A link in last place is let through, since the rename replaces the link itself.
      if (kind == EntryKind::Folder && last) problem = "is a folder";
      else if (kind == EntryKind::Link && !last) problem = "is a symbolic link, which publishing never writes through";
      else if (kind != EntryKind::Folder && kind != EntryKind::None && !last) problem = "is not a folder";
      if (!problem.empty()) {
        ::close(folder);
        ::close(root);
        throw PublishError((folder_ / path).string() + " " + problem + ", so " + entry.what + " cannot be published");
      }
      // Goes down only into a real folder before the last component. Otherwise -1 ends the walk,
      // also for a missing folder, as nothing can lie below it.
      const int next = kind == EntryKind::Folder && !last
                           ? ::openat(folder, parts[index].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)
                           : -1;
      ::close(folder);
      folder = next;
    }
    if (folder >= 0) ::close(folder);
  }
  ::close(root);
}

// The checks throw before the Transaction exists, so their failures need no undoing. After them,
// Undo runs before the transaction's destructor, while the folder descriptors it needs are still
// open.
void SafeOutput::Commit() const {
  CheckNames();
  CheckTheWay();
  Transaction transaction(folder_);
  try {
    transaction.OpenRoot();
    for (const Entry& entry : entries_)
      if (!entry.kept) transaction.Write(entry.name, entry.bytes, entry.from);
    transaction.PutInPlace();
  } catch (const PublishError&) {
    transaction.Undo();
    throw;
  }
}
