#pragma once

#include <sys/types.h>

#include <string>

#include "platform/Text.h"

// The file-system chores of publishing and saving, over the native API. The wide-text functions
// take the host's paths, in which both "\" and "/" separate components; the others work inside
// an open folder, by name, and never follow a symbolic link at the name they are given.
namespace fs_ops {

// Creates one folder; false when it exists already or cannot be made.
bool CreateDirectory(TextView path);
// Copies the regular file `from`, or the one a symbolic link there leads to, over `to`,
// replacing a file or link of that name (never writing through a link), through a temporary file
// of a name not taken before in the same folder; a failed copy leaves no partial file behind.
// False on any failure.
bool CopyFileReplacing(TextView from, TextView to);

// A host path as the native API takes it: UTF-8, "/" between components.
std::string NativePath(TextView path);

// Creates a file that did not exist, named `prefix` and a few random characters, in the open
// folder `folder`, exclusively and with `mode`. Returns its descriptor (and its name in `name`),
// or -1 with errno set.
int CreateUniqueFile(int folder, const std::string& prefix, mode_t mode, std::string& name);
// Renames `name` in `folder` to `prefix` and a few random characters, a name not taken, without
// ever replacing another entry. False with errno set (and `newName` empty) when it cannot.
bool RenameAside(int folder, const std::string& name, const std::string& prefix, std::string& newName);
// Renames `from` to `to` in `folder`; false with errno EEXIST when `to` exists, for it is kept.
bool RenameWithoutReplacing(int folder, const std::string& from, const std::string& to);

// Writes every byte, retrying after interruptions; false with errno set on a failure.
bool WriteAll(int fd, const void* data, size_t size);
// Copies what is left to read of `from` into `to`; false with errno set on a failure.
bool CopyAll(int from, int to);
// Flushes a folder's entries to the disk, so that a rename in it survives a crash.
bool SyncFolder(int folder);

// What is at `name` in `folder`, the entry itself and not what a link leads to.
enum class EntryKind { None, File, Folder, Link, Other };
EntryKind KindOf(int folder, const std::string& name);

// Whether the volume holding `folder` (or, while it does not exist, its nearest folder that
// does) takes names that differ only in the case of ASCII letters for the same name. Told by
// looking an entry up under its other case; when there is no entry to look at, true.
bool FoldsCase(const std::string& folder);

}  // namespace fs_ops

// On POSIX hosts both "\" and "/" separate path components; paths are joined with the
// native one.
bool IsPathSeparator(char16_t c);
inline constexpr char16_t kPathSeparator = u'/';
// The position of the last separator of either kind, or TextView::npos.
size_t FindLastPathSeparator(TextView path);
// `path` with every separator the native one.
Text WithNativeSeparators(TextView path);
// Everything after the last separator (the whole path when there is none).
Text FileNameFromPath(TextView path);
// Creates every folder along `path` (separators from the second character on), ignoring each
// outcome, then `path` itself; returns whether that last creation succeeded.
bool CreateFolderPath(TextView path);
