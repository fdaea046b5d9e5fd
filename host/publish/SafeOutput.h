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
//      one the folder keeps (the project file);
//   2. lock: `flock` on a file beside the output folder (".NAME.spokewise-lock"), so that a
//      second publish of the folder is refused while this one runs; then remove what publishes
//      killed earlier left beside it;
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
// in place one by one instead: each written into a temporary file beside its name and synced,
// then renamed over it, the file it replaces (or the link: never its target) set aside first
// and removed only when all are in place; a failure puts every file back, but a kill half-way
// may leave a mix there.
class SafeOutput {
 public:
  // `foldsCase`: whether names that differ only in case are one name on the folder's volume.
  SafeOutput(std::filesystem::path folder, bool foldsCase);

  // `what` names the file for messages, e.g. "page \"Home\"".
  void AddBytes(std::string name, std::string bytes, std::string what);
  // A copy of the file `from`, one the program trusts, with its permissions.
  void AddCopy(std::string name, std::filesystem::path from, std::string what);
  // A name none of the files may take: a file of the folder that must stay as it is.
  void Keep(std::string name, std::string what);
  // A file of the folder that the new site leaves out (a page the project no longer has), in
  // the same step; a folder or nothing of that name is left as it is.
  void Remove(std::string name);

  // Throws PublishError saying what failed; then the folder is as it was.
  void Commit() const;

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
  void CommitInPlace() const;

  std::filesystem::path folder_;
  bool foldsCase_;
  std::vector<Entry> entries_;
  std::set<std::string> removed_;
};
