#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Puts a set of files into an output folder whole or not at all, so that a publish that fails
// half-way (a full disk, a file that cannot be written) or is killed leaves every file that was
// there as it was. Names are relative to the folder, "/" between components, in the bytes the
// file system gets (UTF-8).
//
// Commit goes in these steps:
//   1. check the names, touching nothing: no two are the same (nor the same but for the case of
//      ASCII letters, where the volume folds case), no name is a folder of another, no name is
//      one the folder keeps (the project file), none has a part beginning with ".spokewise-"
//      (the lock, the journal, the temporary and set-aside files);
//   2. lock: `flock` on a file beside the output folder (".NAME.spokewise-lock"), or in it
//      (".spokewise-lock") where LockPlaceFor says so, so that a second publish of the folder is
//      refused while this one runs; then remove what publishes killed earlier left beside it,
//      and undo one that was killed while it put files in place one by one (its journal,
//      PublishJournal.h, is in the folder);
//   3. check the way: no folder on the way is a symbolic link (none is ever followed inside the
//      output folder; the folder itself may be one, and counts where it leads) or a file, and
//      no name is a folder there;
//   4. build the new site in a new folder beside the output folder (".NAME.spokewise-new-..."):
//      every file written under its name and synced, then every other entry of the output
//      folder carried over (files hard-linked, links made again), so that the user's own files
//      stay, but not the temporary and set-aside files earlier publishes left there; a failure
//      removes it, and nothing else was touched;
//   5. exchange the two folders in one step (renameat2 with RENAME_EXCHANGE), then remove the
//      old site, now beside.
// Where no folder beside can take the output folder's place (it is the root or a volume of its
// own, its parent cannot be written, or its volume cannot exchange folders), the files are put
// in place one by one instead: every step planned and kept in the folder's journal first, then
// each file written into a temporary file beside its name and synced, the file it replaces (or
// the link: never its target) set aside, the temporary file renamed into its place; the
// set-aside files go once all are in place. A failure, or a kill and the next publish, undoes
// every step from the journal.

// Where a publish of the folder `real` (links resolved) takes its lock: beside it, where the new
// site can be built beside and exchanged with it; inside it, where it is the root or its parent
// cannot be written (`parentWritable`), and then its files are put in place one by one.
enum class LockPlace { Beside, Inside };
LockPlace LockPlaceFor(const std::filesystem::path& real, bool parentWritable);

class SafeOutput {
 public:
  // How the files go in: the new site exchanged whole where it can be, else one by one; or one
  // by one always.
  enum class Placing { Whole, OneByOne };

  // `foldsCase`: whether names that differ only in case are one name on the folder's volume.
  SafeOutput(std::filesystem::path folder, bool foldsCase, Placing placing = Placing::Whole);

  // `what` names the file for messages, e.g. "page \"Home\"".
  void AddBytes(std::string name, std::string bytes, std::string what);
  // A copy of the file `from`, one the program trusts, with its permissions.
  void AddCopy(std::string name, std::filesystem::path from, std::string what);
  // A name none of the files may take: a file of the folder that must stay as it is.
  void Keep(std::string name, std::string what);
  // A file of the folder that the new site leaves out (one an earlier publish wrote), in
  // the same step; a folder or nothing of that name is left as it is.
  void Remove(std::string name);

  // Throws PublishError saying what failed; then the folder is as it was.
  void Commit() const;

  // Undoes, under the publish's lock, an earlier publish of `folder` that was killed while it put
  // files in place one by one (Commit does so too, silently), and says so in one line; empty
  // when there was none. Throws PublishError, with nothing changed, when the folder is being
  // published or its journal cannot be followed.
  static std::string PutBackInterrupted(const std::filesystem::path& folder);

 private:
  struct Entry {
    std::string name;
    std::string what;
    std::optional<std::string> bytes;
    std::filesystem::path from;
    bool kept = false;
  };

  void CheckNames() const;
  void CheckTheWay() const;
  // Builds the new site beside the output folder and exchanges the two; false, with nothing
  // changed, where that cannot be done.
  bool CommitBeside(int parent, const std::string& outName, const std::string& prefix) const;
  // `real`: the output folder, links resolved.
  void CommitInPlace(const std::filesystem::path& real) const;

  std::filesystem::path folder_;
  bool foldsCase_;
  Placing placing_;
  std::vector<Entry> entries_;
  std::set<std::string> removed_;
};
