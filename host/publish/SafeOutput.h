#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Puts a set of files into an output folder whole or not at all, so that a publish that fails
// half-way (a full disk, a file that cannot be written) leaves every file that was there as it
// was. Names are relative to the folder, "/" between components, in the bytes the file system
// gets (UTF-8).
//
// Commit goes in three steps:
//   1. check, touching nothing: no two names are the same (nor the same but for the case of
//      ASCII letters, where the volume folds case), no name is a folder of another, no name is
//      one the folder keeps (the project file), no folder on the way is a symbolic link (none
//      is ever followed inside the output folder; the folder itself may be one) or a file, and
//      no name is a folder there;
//   2. write every file into a temporary file created exclusively, under a name not taken, in
//      the folder it goes into, and sync it; a failure removes them and the folders made;
//   3. rename each over its name, the file it replaces (or the link: never its target) first
//      renamed aside; a failure renames every file back. Only when all are in place are the
//      files set aside removed.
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
  bool CommitBeside(int parent, const std::filesystem::path& parentPath, const std::string& outName,
                    const std::string& prefix) const;
  void CommitInPlace() const;

  std::filesystem::path folder_;
  bool foldsCase_;
  std::vector<Entry> entries_;
};
