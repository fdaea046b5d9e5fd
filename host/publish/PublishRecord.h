#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What the last publish into a folder wrote there, kept in the folder itself as
// ".spokewise.published": the names of the pages, the files they load and the linked files,
// relative to the folder, one a line. The next publish reads it to tell the files it put there
// from the user's own (asked about before a publish into a folder that holds others) and to
// remove those of its files it no longer writes.
namespace publish_record {

// Not ".spokewise-…": names of that form in the folder are what a publish left half-way.
inline constexpr char kFileName[] = ".spokewise.published";

// The record's text for `names`. A name with a line end in it is left out: the next publish
// then takes that file for one it did not write, which is the safe side.
std::string TextOf(const std::vector<std::string>& names);

// The names the record in `folder` lists; none when there is none there (or it is not one).
std::optional<std::vector<std::string>> Read(const std::filesystem::path& folder);

// Up to `most` files of `folder`, at any depth below it and without following links, that the
// record there does not list and that are not `keep` (the project file, where it lies there):
// what the user or another program put there, not the program's own (".spokewise-…": a lock, a
// journal). Names are relative, "/" between components.
std::vector<std::string> OthersIn(const std::filesystem::path& folder, const std::filesystem::path& keep, size_t most);

// The files an earlier publish listed that `published` (every file this one puts there) no
// longer holds, letter case aside: a page the project no longer has, a file the pages no longer
// load, a picture or linked file no longer used. Only plain relative names below the folder,
// none hidden; to be removed after this publish.
std::vector<std::string> FilesGone(const std::filesystem::path& folder, const std::vector<std::string>& published);

}  // namespace publish_record
