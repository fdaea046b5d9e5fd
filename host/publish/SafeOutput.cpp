#include "host/publish/SafeOutput.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <new>
#include <random>
#include <utility>

#include "host/publish/FolderEntries.h"
#include "host/publish/PublishError.h"
#include "host/publish/PublishJournal.h"
#include "platform/Descriptor.h"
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

// The longest name most volumes take, in bytes.
constexpr size_t kMostNameBytes = 255;
// What marks the files and folders of this program beside the output folder and in it.
constexpr const char* kMark = ".spokewise-";
// The lock where it goes inside the output folder (LockPlaceFor).
constexpr const char* kLockInside = ".spokewise-lock";

// The start of the names this program gives its files beside the output folder `name`: the
// lock, the new site being built, the old one being removed. A long name is shortened (to a
// whole UTF-8 character) and told apart by a hash of it, so that every name fits.
std::string SiblingPrefix(const std::string& name) {
  const std::string mark = std::string(kMark);
  // The longest ending: "new-" and a random suffix of ten.
  constexpr size_t kLongestEnding = 4 + 10;
  if (1 + name.size() + mark.size() + kLongestEnding <= kMostNameBytes) return "." + name + mark;
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016zx", std::hash<std::string>{}(name));
  size_t keep = kMostNameBytes - 1 - 1 - 16 - mark.size() - kLongestEnding;
  while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
  return "." + name.substr(0, keep) + "~" + hash + mark;
}

// Holds `flock` on a file beside the output folder (or in it) for one publish, so that a second publish
// of the same folder is refused instead of mixing two sites. The file goes when the publish
// ends; one left by a publish that was killed is taken over.
class OutputLock {
 public:
  OutputLock(int parent, std::string name, const fs::path& folder) : parent_(parent), name_(std::move(name)) {
    for (;;) {
      Descriptor file(::openat(parent, name_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
      if (!file.Open()) throw PublishError(folder.string() + ": cannot make its lock: " + Reason(errno));
      if (::flock(file.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
          throw PublishError(folder.string() +
                             " is being published by another run of this program; nothing in it was changed");
        throw PublishError(folder.string() + ": cannot lock it: " + Reason(errno));
      }
      // The file may have gone, unlocked, between opening and locking it: lock the one there.
      struct stat held, there;
      if (::fstat(file.Get(), &held) == 0 && ::fstatat(parent, name_.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
          held.st_dev == there.st_dev && held.st_ino == there.st_ino) {
        file_ = std::move(file);
        return;
      }
    }
  }
  ~OutputLock() { ::unlinkat(parent_, name_.c_str(), 0); }
  OutputLock(const OutputLock&) = delete;
  OutputLock& operator=(const OutputLock&) = delete;

 private:
  int parent_;
  std::string name_;
  Descriptor file_;
};

bool StartsWith(const std::string& text, const std::string& start) { return text.compare(0, start.size(), start) == 0; }

// Removes what earlier publishes that were killed left beside the output folder: a new site
// never put in place, or an old one not yet removed.
void RemoveLeftovers(int parent, const std::string& prefix) {
  if (const auto names = EntryNames(parent))
    for (const std::string& name : *names)
      if (StartsWith(name, prefix + "new-") || StartsWith(name, prefix + "old-")) RemoveTree(parent, name);
}

// The files put in place one by one, where the output folder cannot be exchanged whole (it is
// the root or a volume of its own, its parent cannot be written, or its volume cannot exchange
// folders). Every step is planned first and kept in the folder's journal (PublishJournal.h)
// before the first is taken, so that a failure, or a kill, is undone from the journal; the open
// folders of the commit are kept by name relative to the output folder ("" is the folder
// itself), each opened without following a link.
class Transaction {
 public:
  Transaction(int root, fs::path folder) : root_(root), folder_(std::move(folder)), token_(RandomToken()) {
    folders_.emplace("", Descriptor(::dup(root)));
  }

  // Plans writing `name` (from `bytes`, or as a copy of the file `from`), what is there set aside.
  void PlanFile(const std::string& name, const std::optional<std::string>& bytes, const fs::path& from) {
    const std::vector<std::string> parts = Components(name);
    const int folder = FolderOf(parts, true);
    const bool replaces = folder >= 0 && fs_ops::KindOf(folder, parts.back()) != EntryKind::None;
    AddStep(replaces ? Action::Replace : Action::Add, name);
    sources_.emplace(steps_.size() - 1, Source{&bytes, &from});
  }

  // Plans leaving the file `name` out of the new site; a folder or nothing there stays as it is.
  void PlanRemoval(const std::string& name) {
    const std::vector<std::string> parts = Components(name);
    const int folder = FolderOf(parts, false);
    const EntryKind kind = folder >= 0 ? fs_ops::KindOf(folder, parts.back()) : EntryKind::None;
    if (kind != EntryKind::None && kind != EntryKind::Folder) AddStep(Action::Remove, name);
  }

  // Takes every planned step; a failure undoes them and throws.
  void Run() {
    const PublishJournal journal(steps_), complete(steps_, true);
    if (!journal.Save(root_)) Fail(PublishJournal::kFileName, errno);
    try {
      for (size_t index = 0; index < steps_.size(); ++index)
        if (steps_[index].action == Action::MakeFolder) MakeFolder(steps_[index].name);
      for (const auto& [index, source] : sources_) Write(steps_[index], *source.bytes, *source.from);
      for (const Step& step : steps_) PutInPlace(step);
      for (const auto& [name, folder] : folders_)
        if (!fs_ops::SyncFolder(folder.Get())) Fail(name, errno);
      if (!complete.Save(root_)) Fail(PublishJournal::kFileName, errno);
    } catch (const PublishError&) {
      journal.Unwind(root_);
      throw;
    } catch (const std::bad_alloc&) {
      // Undoing takes memory too; where there is none, the journal stays for the next publish.
      try {
        journal.Unwind(root_);
      } catch (const std::bad_alloc&) {
      }
      throw;
    }
    // Every file is in place: the set-aside ones go, then the journal. Should memory run out
    // meanwhile, the commit is made all the same, and the next publish removes what is left.
    try {
      complete.Unwind(root_);
    } catch (const std::bad_alloc&) {
    }
  }

 private:
  using Action = PublishJournal::Action;
  using Step = PublishJournal::Step;
  struct Source {
    const std::optional<std::string>* bytes;
    const fs::path* from;
  };

  static std::string RandomToken() {
    std::random_device random;
    std::string token;
    constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int index = 0; index < 10; ++index) token += kLetters[random() % (sizeof kLetters - 1)];
    return token;
  }

  void AddStep(Action action, const std::string& name) {
    const std::string number = token_ + "-" + std::to_string(steps_.size());
    const bool temporary = action == Action::Add || action == Action::Replace;
    const bool aside = action == Action::Replace || action == Action::Remove;
    steps_.push_back({action, name, temporary ? std::string(kMark) + "tmp-" + number : "",
                      aside ? std::string(kMark) + "old-" + number : ""});
  }

  // The open folder `parts` names a file in; -1 where it is not there yet, and then, with
  // `plan`, its making is planned.
  int FolderOf(const std::vector<std::string>& parts, bool plan) {
    std::string path;
    int fd = folders_.at("").Get();
    for (size_t index = 0; index + 1 < parts.size(); ++index) {
      path += (path.empty() ? "" : "/") + parts[index];
      if (const auto open = folders_.find(path); open != folders_.end()) {
        fd = open->second.Get();
        continue;
      }
      if (fd >= 0) {
        Descriptor next(::openat(fd, parts[index].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next.Open() && errno != ENOENT) Fail(path, errno);
        if (next.Open()) {
          fd = next.Get();
          folders_.emplace(path, std::move(next));
          continue;
        }
      }
      if (plan && planned_.insert(path).second) AddStep(Action::MakeFolder, path);
      fd = -1;
    }
    return fd;
  }

  int FolderHolding(const std::string& name) const {
    const size_t slash = name.rfind('/');
    return folders_.at(slash == std::string::npos ? "" : name.substr(0, slash)).Get();
  }

  static std::string BaseOf(const std::string& name) { return name.substr(name.rfind('/') + 1); }

  void MakeFolder(const std::string& path) {
    const int parent = FolderHolding(path);
    const std::string base = BaseOf(path);
    if (::mkdirat(parent, base.c_str(), 0777) != 0 && errno != EEXIST) Fail(path, errno);
    Descriptor made(::openat(parent, base.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!made.Open()) Fail(path, errno);
    folders_.emplace(path, std::move(made));
  }

  // Writes the temporary file of `step`, synced.
  void Write(const Step& step, const std::optional<std::string>& bytes, const fs::path& from) {
    Descriptor source;
    mode_t mode = 0666;
    if (!bytes) {
      // The program's own files and the private copies of linked files, checked already.
      source = Descriptor(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
      struct stat status {};
      if (!source.Open() || ::fstat(source.Get(), &status) != 0) Fail(from.string(), errno);
      mode = status.st_mode & 0777;
    }
    const Descriptor file(::openat(FolderHolding(step.name), step.temporary.c_str(),
                                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (!file.Open()) Fail(step.name, errno);
    const bool written =
        bytes ? fs_ops::WriteAll(file.Get(), bytes->data(), bytes->size()) : fs_ops::CopyAll(source.Get(), file.Get());
    if (!written || ::fsync(file.Get()) != 0) Fail(step.name, errno);
  }

  // The file of `step` set aside, its temporary file renamed into its place.
  void PutInPlace(const Step& step) {
    if (step.action == Action::MakeFolder) return;
    const int folder = FolderHolding(step.name);
    const std::string base = BaseOf(step.name);
    if (!step.aside.empty() && !fs_ops::RenameWithoutReplacing(folder, base, step.aside)) Fail(step.name, errno);
    if (!step.temporary.empty() && !fs_ops::RenameWithoutReplacing(folder, step.temporary, base))
      Fail(step.name, errno);
  }

  [[noreturn]] void Fail(const std::string& name, int error) const {
    const fs::path where = fs::path(name).is_absolute() ? fs::path(name) : folder_ / name;
    throw PublishError(where.string() + ": " + Reason(error) + "; nothing in " + folder_.string() + " was changed");
  }

  int root_;
  fs::path folder_;
  std::string token_;
  std::map<std::string, Descriptor> folders_;
  std::set<std::string> planned_;
  std::vector<Step> steps_;
  // Where each file's bytes come from, by its step.
  std::map<size_t, Source> sources_;
};

// The new site, built in a folder of its own beside the output folder and exchanged with it in
// one step, so that whoever reads the output folder, whenever the publish stops, finds the old
// site whole or the new one whole. The files of this publish are written under their names;
// then every other entry of the output folder is carried over (a file hard-linked, a link made
// again, a folder made with its mode), so that what the user keeps there stays as it is. The
// folder beside goes at the end: the new site's, had it not been put in place, else the old one.
class SiteBuilder {
 public:
  SiteBuilder(int parent, std::string prefix, fs::path root)
      : parent_(parent), prefix_(std::move(prefix)), root_(std::move(root)) {}
  ~SiteBuilder() {
    folders_.clear();
    if (name_.empty()) return;
    // Removing takes memory; should there be none, the next publish removes the folder.
    try {
      RemoveTree(parent_, name_);
    } catch (const std::bad_alloc&) {
    }
  }
  SiteBuilder(const SiteBuilder&) = delete;
  SiteBuilder& operator=(const SiteBuilder&) = delete;

  // False when no folder can be made beside the output folder.
  bool Make() {
    for (int attempt = 0; attempt < 16; ++attempt) {
      std::string name;
      Descriptor probe(fs_ops::CreateUniqueFile(parent_, prefix_ + "new-", 0600, name));
      if (!probe.Open()) return false;
      ::unlinkat(parent_, name.c_str(), 0);
      if (::mkdirat(parent_, name.c_str(), 0700) != 0) continue;
      name_ = name;
      Descriptor root(::openat(parent_, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      if (!root.Open()) Fail("", errno);
      folders_.emplace("", std::move(root));
      return true;
    }
    return false;
  }

  void Write(const std::string& name, const std::optional<std::string>& bytes, const fs::path& from) {
    const std::vector<std::string> parts = Components(name);
    const int folder = FolderOf(parts);
    Descriptor source;
    mode_t mode = 0666;
    if (!bytes) {
      // The program's own files and the private copies of linked files, checked already.
      source = Descriptor(::open(from.c_str(), O_RDONLY | O_CLOEXEC));
      struct stat status;
      if (!source.Open() || ::fstat(source.Get(), &status) != 0) Fail(from.string(), errno);
      mode = status.st_mode & 0777;
    }
    const Descriptor file(
        ::openat(folder, parts.back().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (!file.Open()) Fail(name, errno);
    const bool written =
        bytes ? fs_ops::WriteAll(file.Get(), bytes->data(), bytes->size()) : fs_ops::CopyAll(source.Get(), file.Get());
    if (!written || ::fsync(file.Get()) != 0) Fail(name, errno);
  }

  // Every entry of the output folder the new site does not hold already; leftovers of this
  // program's earlier publishes stay behind.
  void CarryOver(int oldRoot, const std::set<std::string>& leftOut) {
    std::vector<std::string> pending{""};
    while (!pending.empty()) {
      const std::string path = std::move(pending.back());
      pending.pop_back();
      Descriptor from(path.empty() ? ::dup(oldRoot)
                                   : ::openat(oldRoot, path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      Descriptor to(path.empty() ? ::dup(folders_.at("").Get())
                                 : ::openat(folders_.at("").Get(), path.c_str(),
                                            O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      if (!from.Open() || !to.Open()) Fail(path, errno);
      std::vector<std::string> names = Names(from.Get(), path);
      // Told apart while the new folder holds only what this publish wrote.
      std::erase_if(names, [&](const std::string& name) { return LeftByAnEarlierVersion(to.Get(), name); });
      for (const std::string& name : names) {
        const std::string inside = path.empty() ? name : path + "/" + name;
        if (leftOut.count(inside) && fs_ops::KindOf(from.Get(), name) != fs_ops::EntryKind::Folder) continue;
        if (CarryEntry(from.Get(), to.Get(), name, inside)) pending.push_back(inside);
      }
      if (::fsync(to.Get()) != 0) Fail(path, errno);
    }
  }

  // The new site's folders to the disk, and the site's folder given the mode the old one had.
  void Sync(mode_t mode) {
    for (const auto& [name, folder] : folders_)
      if (::fsync(folder.Get()) != 0) Fail(name, errno);
    if (::fchmod(folders_.at("").Get(), mode) != 0) Fail("", errno);
  }

  // Exchanges the new site with the output folder `outName` (or gives it that name, when there
  // is none); false when the volume cannot exchange folders.
  bool PutInPlace(const std::string& outName, bool outExists) {
    const unsigned how = outExists ? RENAME_EXCHANGE : RENAME_NOREPLACE;
    if (::renameat2(parent_, name_.c_str(), parent_, outName.c_str(), how) != 0) {
      if (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP) return false;
      Fail("", errno);
    }
    if (!outExists) name_.clear();
    ::fsync(parent_);
    return true;
  }

 private:
  [[noreturn]] void Fail(const std::string& name, int error) const {
    const fs::path where = fs::path(name).is_absolute() ? fs::path(name) : name.empty() ? root_ : root_ / name;
    throw PublishError(where.string() + ": " + Reason(error) + "; nothing in " + root_.string() + " was changed");
  }

  // The entries to carry over: leftovers of this program's earlier publishes stay behind.
  std::vector<std::string> Names(int folder, const std::string& path) const {
    std::optional<std::vector<std::string>> names = EntryNames(folder);
    if (!names) Fail(path, errno);
    std::erase_if(*names, [](const std::string& name) { return StartsWith(name, kMark); });
    return *names;
  }

  // Whether `name` is a temporary or set-aside file that this program's earlier versions made
  // beside a file this publish writes into `to`, and a kill left behind: ".NAME.XXXXXXXXXX" or
  // ".NAME.old-XXXXXXXXXX", ten letters or digits at the end.
  static bool LeftByAnEarlierVersion(int to, const std::string& name) {
    constexpr size_t kRandom = 10;
    if (name.size() < 2 + kRandom + 1 || name[0] != '.') return false;
    const size_t random = name.size() - kRandom;
    if (!std::all_of(name.begin() + random, name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
      return false;
    std::string base = name.substr(1, random - 1);
    if (base.ends_with(".old-"))
      base.resize(base.size() - 5);
    else if (base.ends_with("."))
      base.pop_back();
    else
      return false;
    return fs_ops::KindOf(to, base) == fs_ops::EntryKind::File;
  }

  // Carries one entry over; true when it is a folder whose entries are to follow. An entry the
  // new site holds already is this publish's own.
  bool CarryEntry(int from, int to, const std::string& name, const std::string& inside) const {
    struct stat status;
    if (::fstatat(from, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) Fail(inside, errno);
    int done = 0;  // mkdirat, symlinkat or mknodat
    if (S_ISDIR(status.st_mode)) {
      if (::mkdirat(to, name.c_str(), status.st_mode & 07777) != 0 && errno != EEXIST) Fail(inside, errno);
      return true;
    }
    if (S_ISREG(status.st_mode)) {
      if (::linkat(from, name.c_str(), to, name.c_str(), 0) != 0 && errno != EEXIST)
        CopyFile(from, to, name, inside, status.st_mode & 07777);
      return false;
    }
    if (S_ISLNK(status.st_mode)) {
      std::string target(size_t(status.st_size) + 1, '\0');
      const ssize_t length = ::readlinkat(from, name.c_str(), target.data(), target.size());
      if (length < 0) Fail(inside, errno);
      target.resize(size_t(length));
      done = ::symlinkat(target.c_str(), to, name.c_str());
    } else {
      done = ::mknodat(to, name.c_str(), status.st_mode, status.st_rdev);
    }
    if (done != 0 && errno != EEXIST) Fail(inside, errno);
    return false;
  }

  // A file that cannot be hard-linked (another owner's, or at its most links) is copied.
  void CopyFile(int from, int to, const std::string& name, const std::string& inside, mode_t mode) const {
    Descriptor source(::openat(from, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!source.Open()) Fail(inside, errno);
    Descriptor copy(::openat(to, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (!copy.Open() || !fs_ops::CopyAll(source.Get(), copy.Get()) || ::fsync(copy.Get()) != 0) Fail(inside, errno);
  }

  // The folder of the new site that `parts` names a file in, made where missing.
  int FolderOf(const std::vector<std::string>& parts) {
    std::string path;
    int fd = folders_.at("").Get();
    for (size_t index = 0; index + 1 < parts.size(); ++index) {
      path += (path.empty() ? "" : "/") + parts[index];
      if (const auto open = folders_.find(path); open != folders_.end()) {
        fd = open->second.Get();
        continue;
      }
      if (::mkdirat(fd, parts[index].c_str(), 0777) != 0 && errno != EEXIST) Fail(path, errno);
      Descriptor next(::openat(fd, parts[index].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      if (!next.Open()) Fail(path, errno);
      fd = next.Get();
      folders_.emplace(path, std::move(next));
    }
    return fd;
  }

  int parent_;
  std::string prefix_;
  fs::path root_;
  std::string name_;
  std::map<std::string, Descriptor> folders_;
};

}  // namespace

SafeOutput::SafeOutput(fs::path folder, bool foldsCase, Placing placing)
    : folder_(std::move(folder)), foldsCase_(foldsCase), placing_(placing) {}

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

void SafeOutput::Remove(std::string name) { removed_.insert(std::move(name)); }

void SafeOutput::CheckNames() const {
  std::map<std::string, const Entry*> byName;
  for (const Entry& entry : entries_) {
    for (const std::string& part : Components(entry.name))
      if (StartsWith(part, kMark))
        throw PublishError(entry.what + " would be \"" + entry.name + "\" in " + folder_.string() +
                           ", but names beginning with \"" + kMark + "\" are this program's own");
    const auto [at, added] = byName.emplace(foldsCase_ ? FoldedAscii(entry.name) : entry.name, &entry);
    if (!added)
      throw PublishError(at->second->what + " and " + entry.what + " would both be \"" + entry.name + "\" in " +
                         folder_.string());
  }
  for (const auto& [name, entry] : byName) {
    for (size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1))
      if (const auto file = byName.find(name.substr(0, slash)); file != byName.end())
        throw PublishError(entry->what + " needs a folder \"" + file->second->name + "\" in " + folder_.string() +
                           ", where " + file->second->what + " would be");
  }
}

namespace {

// What makes a step on an entry's way unfit: `kind` found there, `last` when it is the entry's own
// place. Empty when the step is fit.
std::string InTheWay(EntryKind kind, bool last) {
  if (kind == EntryKind::Folder && last) return "is a folder";
  if (kind == EntryKind::Link && !last) return "is a symbolic link, which publishing never writes through";
  if (kind != EntryKind::Folder && kind != EntryKind::None && !last) return "is not a folder";
  return {};
}

// Walks the way to the entry `name` (`what`) from the output folder `root` (at `folder`) as far
// as it is there, and throws at the first step in the way.
void CheckTheWayTo(int root, const fs::path& folder, const std::string& name, const std::string& what) {
  const std::vector<std::string> parts = Components(name);
  Descriptor step(::dup(root));
  std::string path;
  for (size_t index = 0; index < parts.size() && step.Open(); ++index) {
    path += (path.empty() ? "" : "/") + parts[index];
    const EntryKind kind = fs_ops::KindOf(step.Get(), parts[index]);
    const bool last = index + 1 == parts.size();
    if (const std::string problem = InTheWay(kind, last); !problem.empty())
      throw PublishError((folder / path).string() + " " + problem + ", so " + what + " cannot be published");
    step = Descriptor(kind == EntryKind::Folder && !last
                          ? ::openat(step.Get(), parts[index].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)
                          : -1);
  }
}

}  // namespace

void SafeOutput::CheckTheWay() const {
  const Descriptor root(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!root.Open()) return;  // A folder yet to be made has nothing in the way.
  for (const Entry& entry : entries_)
    if (!entry.kept) CheckTheWayTo(root.Get(), folder_, entry.name, entry.what);
}

namespace {

// The output folder where it really is: a link to it, or on its way, resolved.
fs::path RealFolder(const fs::path& folder) {
  std::error_code error;
  fs::path real = fs::weakly_canonical(folder, error);
  if (error) real = folder.lexically_normal();
  return real.has_filename() ? real : real.parent_path();
}

// The folders made on the way to the output folder, removed again unless the publish succeeds.
class MadeFolders {
 public:
  explicit MadeFolders(const fs::path& folder, const fs::path& root) {
    std::vector<fs::path> missing;
    std::error_code error;
    for (fs::path path = folder; !fs::exists(fs::symlink_status(path, error)) && path.has_relative_path();
         path = path.parent_path())
      missing.push_back(path);
    for (auto path = missing.rbegin(); path != missing.rend(); ++path) {
      if (::mkdir(path->c_str(), 0777) != 0) {
        const int reason = errno;
        Undo();
        throw PublishError(path->string() + ": " + Reason(reason) + "; nothing in " + root.string() + " was changed");
      }
      made_.push_back(*path);
    }
  }
  ~MadeFolders() { Undo(); }
  void Keep() { made_.clear(); }

 private:
  void Undo() {
    for (auto made = made_.rbegin(); made != made_.rend(); ++made) ::rmdir(made->c_str());
    made_.clear();
  }
  std::vector<fs::path> made_;
};

// The folder at `path`, opened for a publish of `output`; the publish is refused where it cannot be.
Descriptor OpenFolder(const fs::path& path, const fs::path& output) {
  Descriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.Open())
    throw PublishError(path.string() + ": " + Reason(errno) + "; nothing in " + output.string() + " was changed");
  return folder;
}

// Whether this user may make and remove entries in the folder `real` lies in.
bool ParentWritable(const fs::path& real) {
  return ::faccessat(AT_FDCWD, real.parent_path().c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

mode_t NewFolderMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0777 & ~mask;
}

}  // namespace

bool SafeOutput::CommitBeside(int parent, const std::string& outName, const std::string& prefix) const {
  const Descriptor old(::openat(parent, outName.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!old.Open() && errno != ENOENT) return false;
  struct stat oldStatus {
  }, parentStatus{};
  if (old.Open() && (::fstat(old.Get(), &oldStatus) != 0 || ::fstat(parent, &parentStatus) != 0 ||
                     oldStatus.st_dev != parentStatus.st_dev))
    return false;  // A volume of its own: nothing beside it can take its place.
  SiteBuilder builder(parent, prefix, folder_);
  if (!builder.Make()) return false;
  for (const Entry& entry : entries_)
    if (!entry.kept) builder.Write(entry.name, entry.bytes, entry.from);
  if (old.Open()) builder.CarryOver(old.Get(), removed_);
  builder.Sync(old.Open() ? oldStatus.st_mode & 07777 : NewFolderMode());
  return builder.PutInPlace(outName, old.Open());
}

void SafeOutput::CommitInPlace(const fs::path& real) const {
  MadeFolders made(real, folder_);  // the output folder itself, where it is yet to be made
  const Descriptor root = OpenFolder(real, folder_);
  Transaction transaction(root.Get(), folder_);
  for (const Entry& entry : entries_)
    if (!entry.kept) transaction.PlanFile(entry.name, entry.bytes, entry.from);
  for (const std::string& name : removed_) transaction.PlanRemoval(name);
  transaction.Run();
  made.Keep();
}

LockPlace LockPlaceFor(const fs::path& real, bool parentWritable) {
  const std::string name = real.filename().string();
  const bool isRoot = name.empty() || name == "." || name == "..";
  return isRoot || !parentWritable ? LockPlace::Inside : LockPlace::Beside;
}

void SafeOutput::Commit() const {
  CheckNames();
  const fs::path real = RealFolder(folder_);
  if (LockPlaceFor(real, ParentWritable(real)) == LockPlace::Inside) {
    MadeFolders made(real, folder_);
    {
      const Descriptor root = OpenFolder(real, folder_);
      const OutputLock lock(root.Get(), kLockInside, folder_);
      PublishJournal::Recover(root.Get(), folder_);
      CheckTheWay();
      CommitInPlace(real);
    }
    made.Keep();
    return;
  }
  const std::string outName = real.filename().string();
  MadeFolders made(real.parent_path(), folder_);
  {
    const Descriptor parent = OpenFolder(real.parent_path(), folder_);
    const std::string prefix = SiblingPrefix(outName);
    const OutputLock lock(parent.Get(), prefix + "lock", folder_);
    RemoveLeftovers(parent.Get(), prefix);
    if (const Descriptor root(::openat(parent.Get(), outName.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        root.Open())
      PublishJournal::Recover(root.Get(), folder_);
    CheckTheWay();
    if (placing_ == Placing::OneByOne || !CommitBeside(parent.Get(), outName, prefix)) CommitInPlace(real);
  }
  made.Keep();
}

std::string SafeOutput::PutBackInterrupted(const fs::path& folder) {
  const fs::path real = RealFolder(folder);
  const Descriptor root(::open(real.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!root.Open()) return {};  // no folder, or none that can be read (the publish says why)
  PublishJournal::Found found = PublishJournal::Found::Nothing;
  if (LockPlaceFor(real, ParentWritable(real)) == LockPlace::Inside) {
    const OutputLock lock(root.Get(), kLockInside, folder);
    found = PublishJournal::Recover(root.Get(), folder);
  } else {
    const Descriptor parent = OpenFolder(real.parent_path(), folder);
    const OutputLock lock(parent.Get(), SiblingPrefix(real.filename().string()) + "lock", folder);
    found = PublishJournal::Recover(root.Get(), folder);
  }
  switch (found) {
    case PublishJournal::Found::Nothing: return {};
    case PublishJournal::Found::PutBack:
      return "An earlier publish of " + folder.string() + " was interrupted; its files were put back.";
    case PublishJournal::Found::Finished:
      return "An earlier publish of " + folder.string() +
             " was interrupted after its last file was in place; what it set aside was removed.";
  }
  return {};
}
