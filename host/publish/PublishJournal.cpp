/*
 * Writes the plan of a publish as lines of text, reads it back under strict rules, and uses it to
 * undo or finish a publish that was cut off. One table, kForms, gives both the writer and the
 * reader the fields of each action, so that the two agree. Recover checks the whole text and the
 * folders it names before it lets Unwind change a step's files. Unwind works through folder
 * descriptors opened one component at a time, and drops the journal only after the steps, so that
 * an unwind cut short can be run again.
 */
#include "host/publish/PublishJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "host/publish/PublishError.h"
#include "platform/Descriptor.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kHeader = "spokewise publish journal 1";
constexpr std::string_view kPlanned = "planned";
constexpr std::string_view kComplete = "complete";
// A temporary name read back must begin with this, so that a journal line cannot pass off a file
// of another name as a temporary one to delete.
constexpr std::string_view kTemporaryStart = ".spokewise-tmp-";
constexpr std::string_view kAsideStart = ".spokewise-old-";
// The journal being written, renamed over the journal once it is whole.
constexpr char kNextName[] = ".spokewise-journal-next";
// The longest name most volumes take, in bytes.
constexpr size_t kMostNameBytes = 255;
// Far more than the plan of a site of a hundred thousand files with the longest names.
constexpr size_t kMostJournalBytes = size_t{256} << 20;

using Action = PublishJournal::Action;

// What a line of one action looks like: its first word, and which of the two optional fields
// follow the name, the temporary one ahead of the aside one.
struct ActionForm {
  Action action;
  std::string_view word;
  bool temporary;
  bool aside;
};
// A new action needs its row here, with the array's size raised, or FormOf falls back to the
// "folder" row and the step is written as something else.
constexpr std::array<ActionForm, 4> kForms{{{Action::MakeFolder, "folder", false, false},
                                            {Action::Add, "add", true, false},
                                            {Action::Replace, "replace", true, true},
                                            {Action::Remove, "remove", false, true}}};

const ActionForm& FormOf(Action action) {
  for (const ActionForm& form : kForms)
    if (form.action == action) return form;
  return kForms.front();
}

// Tab and line feed separate fields and lines, so neither may stand in a name as it is; "%" is
// escaped too, or a name holding "%09" would come back with a tab. A tab (byte 9) becomes "%09"
// and "%" becomes "%25". Bytes from 0x80 up pass unchanged, so UTF-8 names stay readable.
std::string Escaped(const std::string& field) {
  std::string escaped;
  for (const char c : field) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || c == '%') {
      constexpr char kHex[] = "0123456789ABCDEF";
      escaped += {'%', kHex[byte >> 4], kHex[byte & 15]};
    } else {
      escaped += c;
    }
  }
  return escaped;
}

// The reverse of Escaped, giving nothing on a broken escape. The result may hold any byte, even
// "/" or zero, which is why StepOf checks names after decoding and not before.
std::optional<std::string> Unescaped(std::string_view field) {
  std::string text;
  for (size_t at = 0; at < field.size(); ++at) {
    if (field[at] != '%') {
      text += field[at];
      continue;
    }
    // Both digits must lie inside the field: in "a%09b" the "%" is at 1 and 3 < 5 holds, while
    // "a%0" fails with 3 < 3. The second digit is looked at only when the first was good.
    const int high = at + 2 < field.size() ? text::HexDigitValue(field[at + 1]) : -1;
    const int low = high >= 0 ? text::HexDigitValue(field[at + 2]) : -1;
    if (low < 0) return std::nullopt;
    text += static_cast<char>(high * 16 + low);
    at += 2;
  }
  return text;
}

// Why `component` cannot be one step of a name inside the output folder; empty when it can.
std::string ComponentProblem(std::string_view component) {
  // An empty component comes from an empty name, a doubled "/" or one at the end.
  if (component.empty()) return "has an empty component";
  if (component == "." || component == "..") return "goes through \"" + std::string(component) + "\"";
  // The system calls take the name as a C string, which would end at the zero and name another
  // file than the one checked.
  if (component.find('\0') != std::string_view::npos) return "holds a zero character";
  if (component.size() > kMostNameBytes) return "has a component longer than 255 bytes";
  return {};
}

// Gives at least one part, even for an empty text, so callers may use front() and back(). Empty
// parts are kept: "a//b" gives "a", "" and "b". The parts are views into `text`, which must
// outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

// The first reason found against a name from the journal. The leading "/" is tested first, since
// Split would otherwise report it as an empty component.
std::string NameProblem(const std::string& name) {
  if (name.starts_with('/')) return "is absolute";
  for (const std::string_view component : Split(name, '/'))
    if (std::string problem = ComponentProblem(component); !problem.empty()) return problem;
  return {};
}

// A name this program gives a file of its own beside another: one component, of that start.
std::string OwnNameProblem(const std::string& name, std::string_view start) {
  // A "/" is barred because the name is used with the descriptor of the folder NAME lies in and
  // must stay directly in it.
  if (!name.starts_with(start) || name.find('/') != std::string::npos)
    return "is not a name beginning with \"" + std::string(start) + "\"";
  return ComponentProblem(name);
}

// One line's step, or why the line is not one.
std::optional<PublishJournal::Step> StepOf(std::string_view line, std::string& problem) {
  const std::vector<std::string_view> fields = Split(line, '\t');
  const ActionForm* form = nullptr;
  for (const ActionForm& each : kForms)
    if (each.word == fields.front()) form = &each;
  if (!form) {
    problem = "is not a step";
    return std::nullopt;
  }
  // The word and the name make 2, and each flag adds one: 2 for "folder", 3 for "add" and
  // "remove", 4 for "replace". The exact count is what lets texts[1] and texts.back() be read
  // below.
  if (fields.size() != 2 + size_t{form->temporary} + size_t{form->aside}) {
    problem = "does not have the fields of a \"" + std::string(form->word) + "\" step";
    return std::nullopt;
  }
  std::vector<std::string> texts;
  for (size_t index = 1; index < fields.size(); ++index) {
    std::optional<std::string> text = Unescaped(fields[index]);
    if (!text) {
      problem = "holds a \"%\" that is not followed by two hex digits";
      return std::nullopt;
    }
    texts.push_back(std::move(*text));
  }
  // The aside is the last field whether or not a temporary one precedes it: texts[1] for "remove",
  // texts[2] for "replace".
  PublishJournal::Step step{form->action, texts[0], form->temporary ? texts[1] : "", form->aside ? texts.back() : ""};
  // Keeps the first problem only, and relies on `problem` being empty on entry, which Parse sees
  // to. The name is escaped again so that control characters do not reach the message.
  const auto check = [&problem](const std::string& field, const std::string& why) {
    if (problem.empty() && !why.empty()) problem = "names \"" + Escaped(field) + "\", which " + why;
  };
  check(step.name, NameProblem(step.name));
  if (form->temporary) check(step.temporary, OwnNameProblem(step.temporary, kTemporaryStart));
  if (form->aside) check(step.aside, OwnNameProblem(step.aside, kAsideStart));
  if (!problem.empty()) return std::nullopt;
  return step;
}

// The folder a name lies in ("" for the output folder itself) and its last component.
std::pair<std::string, std::string> FolderAndBase(const std::string& name) {
  // "css/site.css" gives "css" and "site.css"; "index.html" gives "" and "index.html".
  const size_t slash = name.rfind('/');
  if (slash == std::string::npos) return {"", name};
  return {name.substr(0, slash), name.substr(slash + 1)};
}

// The folders the steps' names lie in, each opened without following a link, by path; a folder
// that is not there is left out (nothing was done in it). Empty, or why a folder on the way to
// one of them cannot be gone through.
std::string OpenFolders(int root, const std::vector<PublishJournal::Step>& steps,
                        std::map<std::string, Descriptor>& folders) {
  // The map holds a duplicate, so that `root` itself remains the caller's to close.
  folders.emplace("", Descriptor(::dup(root)));
  for (const PublishJournal::Step& step : steps) {
    const std::string folder = FolderAndBase(step.name).first;
    std::string path;
    int fd = folders.at("").Get();
    // Goes down one component at a time, because O_NOFOLLOW guards only the last component of a
    // path. For "a/b/c.html" it opens "a", then "b" inside it, and keeps them as "a" and "a/b" for
    // later steps.
    for (const std::string_view component : folder.empty() ? std::vector<std::string_view>{} : Split(folder, '/')) {
      const std::string part(component);
      path += (path.empty() ? "" : "/") + part;
      if (const auto open = folders.find(path); open != folders.end()) {
        fd = open->second.Get();
        continue;
      }
      const fs_ops::EntryKind kind = fs_ops::KindOf(fd, part);
      // Nothing deeper can exist either; the path stays out of the map, and Unwind passes over the
      // steps in it.
      if (kind == fs_ops::EntryKind::None) break;
      // Asked first for a clear message; O_NOFOLLOW in the open still refuses a link that appears
      // after this look.
      if (kind == fs_ops::EntryKind::Link) return "\"" + Escaped(path) + "\" on the way is a symbolic link";
      Descriptor next(::openat(fd, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      if (!next.Open()) return "\"" + Escaped(path) + "\" on the way cannot be opened: " + std::strerror(errno);
      fd = next.Get();
      folders.emplace(path, std::move(next));
    }
  }
  return {};
}

// A symbolic link counts as existing, since it is a kind of its own.
bool Exists(int folder, const std::string& name) { return fs_ops::KindOf(folder, name) != fs_ops::EntryKind::None; }

// Undoes one step in `folder`, from whatever point a kill left it at.
void UndoStep(int folder, const PublishJournal::Step& step, const std::string& base) {
  // Each case judges by which files are there, not by a record of progress, so undoing a step a
  // second time does no harm to what the first time restored.
  switch (step.action) {
    case Action::MakeFolder:
      ::unlinkat(folder, base.c_str(), AT_REMOVEDIR);  // only where it is empty
      break;
    // If the temporary file could still be deleted, the rename never happened, and whatever has
    // the final name is left alone.
    case Action::Add:
      // Where the temporary file is gone it was renamed into place: the file there is this
      // publish's, for there was none when it was planned.
      if (::unlinkat(folder, step.temporary.c_str(), 0) != 0 && errno == ENOENT &&
          fs_ops::KindOf(folder, base) == fs_ops::EntryKind::File)
        ::unlinkat(folder, base.c_str(), 0);
      break;
    // The old file is renamed straight over the new one. Without an aside there is nothing to put
    // back, so the file under the final name is not touched.
    case Action::Replace:
      if (Exists(folder, step.aside)) ::renameat(folder, step.aside.c_str(), folder, base.c_str());
      ::unlinkat(folder, step.temporary.c_str(), 0);
      break;
    // Unlike Replace, this step put no file of its own under the name, so one found there now is
    // kept and not overwritten.
    case Action::Remove:
      if (Exists(folder, step.aside)) fs_ops::RenameWithoutReplacing(folder, step.aside, base);
      break;
  }
}

// Removes what a step left beside its file once every file is in place.
void FinishStep(int folder, const PublishJournal::Step& step) {
  // A field the action does not have is empty and skipped, so a "folder" step leaves its folder as
  // it is.
  if (!step.aside.empty()) ::unlinkat(folder, step.aside.c_str(), 0);
  if (!step.temporary.empty()) ::unlinkat(folder, step.temporary.c_str(), 0);
}

// The message promises that nothing was changed, so call this only before the unwinding starts.
[[noreturn]] void Refuse(const fs::path& folder, const std::string& why) {
  throw PublishError((folder / PublishJournal::kFileName).string() +
                     ", left by a publish that was interrupted, cannot be followed: " + why + "; nothing in " +
                     folder.string() + " was changed");
}

// The journal's bytes in `root`; nothing when there is none.
std::optional<std::string> ReadJournal(int root, const fs::path& folder) {
  // O_NONBLOCK keeps the open from waiting for a writer if the name is a pipe; the regular-file
  // test below then refuses it. O_NOFOLLOW turns a link into ELOOP.
  const Descriptor file(::openat(root, PublishJournal::kFileName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!file.Open()) {
    if (errno == ENOENT) return std::nullopt;
    Refuse(folder,
           errno == ELOOP ? "it is a symbolic link" : std::string("it cannot be read: ") + std::strerror(errno));
  }
  struct stat status {};
  if (::fstat(file.Get(), &status) != 0) Refuse(folder, std::string("it cannot be read: ") + std::strerror(errno));
  if (!S_ISREG(status.st_mode)) Refuse(folder, "it is not a regular file");
  // Tested before the buffer of that size is allocated.
  if (size_t(status.st_size) > kMostJournalBytes) Refuse(folder, "it is larger than any journal this program writes");
  std::string text(size_t(status.st_size), '\0');
  size_t read = 0;
  while (read < text.size()) {
    const ssize_t got = ::read(file.Get(), text.data() + read, text.size() - read);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) Refuse(folder, std::string("it cannot be read: ") + std::strerror(errno));
    // The file became shorter since fstat; the text is cut to what was read, and Parse judges
    // whether it is whole.
    if (got == 0) break;
    read += size_t(got);
  }
  text.resize(read);
  return text;
}

}  // namespace

PublishJournal::PublishJournal(std::vector<Step> steps, bool complete)
    : steps_(std::move(steps)), complete_(complete) {}

// The state word is written last, so a text cut off anywhere lacks its final line or line feed and
// Parse refuses it.
std::string PublishJournal::Text() const {
  std::string text = std::string(kHeader) + "\n";
  for (const Step& step : steps_) {
    const ActionForm& form = FormOf(step.action);
    text += std::string(form.word) + "\t" + Escaped(step.name);
    if (form.temporary) text += "\t" + Escaped(step.temporary);
    if (form.aside) text += "\t" + Escaped(step.aside);
    text += "\n";
  }
  return text + std::string(complete_ ? kComplete : kPlanned) + "\n";
}

// On a problem the result is an empty, planned journal, which looks like a valid one, so callers
// must test `problem`.
PublishJournal PublishJournal::Parse(const std::string& text, std::string& problem) {
  problem.clear();
  if (!text.ends_with('\n')) {
    problem = "it ends early";
    return PublishJournal();
  }
  // The final line feed is left out, or Split would add an empty last line after the state word.
  const std::vector<std::string_view> lines = Split(std::string_view(text).substr(0, text.size() - 1), '\n');
  if (lines.front() != kHeader) {
    problem = "it does not begin with \"" + std::string(kHeader) + "\"";
    return PublishJournal();
  }
  if (lines.size() < 2 || (lines.back() != kPlanned && lines.back() != kComplete)) {
    problem = "it ends early";
    return PublishJournal();
  }
  std::vector<Step> steps;
  // Takes the lines between the header and the state word. Index 1 is the second line of the text,
  // hence the index + 1 in the message.
  for (size_t index = 1; index + 1 < lines.size(); ++index) {
    std::optional<Step> step = StepOf(lines[index], problem);
    if (!step) {
      problem = "line " + std::to_string(index + 1) + " " + problem;
      return PublishJournal();
    }
    steps.push_back(std::move(*step));
  }
  return PublishJournal(std::move(steps), lines.back() == kComplete);
}

bool PublishJournal::Save(int root) const {
  ::unlinkat(root, kNextName, 0);
  const std::string text = Text();
  bool saved = false;
  {
    // O_EXCL makes the open fail if the name exists, which is why a leftover is deleted first.
    const Descriptor file(::openat(root, kNextName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    // The bytes are synced before the rename, so that after a power loss the journal's name does
    // not stand for contents that never reached the disk.
    saved = file.Open() && fs_ops::WriteAll(file.Get(), text.data(), text.size()) && ::fsync(file.Get()) == 0;
  }
  saved = saved && ::renameat(root, kNextName, root, kFileName) == 0 && fs_ops::SyncFolder(root);
  if (!saved) {
    // The clean-up below may set errno itself, and the caller is to see why the save failed.
    const int error = errno;
    ::unlinkat(root, kNextName, 0);
    errno = error;
  }
  return saved;
}

void PublishJournal::Unwind(int root) const {
  std::map<std::string, Descriptor> folders;
  // The returned problem is ignored: Recover has refused such journals already, and a direct call
  // undoes what it can in the folders that were opened.
  OpenFolders(root, steps_, folders);
  // Latest first, since a folder can be removed only once empty: after "folder css" and "add
  // css/a.css", the file goes before "css".
  for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
    const auto [folder, base] = FolderAndBase(step->name);
    const auto open = folders.find(folder);
    if (open == folders.end()) continue;  // nothing was made there
    if (complete_)
      FinishStep(open->second.Get(), *step);
    else
      UndoStep(open->second.Get(), *step, base);
  }
  // The restored names are synced before the journal is deleted; the other way round, a crash
  // could lose both the undoing and the plan for it.
  for (const auto& [path, folder] : folders) fs_ops::SyncFolder(folder.Get());
  ::unlinkat(root, kFileName, 0);
  ::unlinkat(root, kNextName, 0);
  fs_ops::SyncFolder(root);
}

PublishJournal::Found PublishJournal::Recover(int root, const fs::path& folder) {
  const std::optional<std::string> text = ReadJournal(root, folder);
  if (!text) {
    ::unlinkat(root, kNextName, 0);  // one a publish killed before its first step left
    return Found::Nothing;
  }
  std::string problem;
  const PublishJournal journal = Parse(*text, problem);
  if (!problem.empty()) Refuse(folder, problem);
  std::map<std::string, Descriptor> folders;
  // Opened here only as a check, so that a link or a file on the way is refused before the first
  // change; Unwind opens the folders again for itself.
  if (problem = OpenFolders(root, journal.steps_, folders); !problem.empty()) Refuse(folder, problem);
  journal.Unwind(root);
  return journal.complete_ ? Found::Finished : Found::PutBack;
}
