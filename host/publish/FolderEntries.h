#pragma once

#include <optional>
#include <string>
#include <vector>

// Folders read and removed with the system's calls, each entry taken where it is and never
// through a link: the library's folder iterators end the program when memory runs out in them,
// and a publish must fail then, whole, instead.

// Closes the open descriptor `fd` when it goes, however the work with it ends.
struct ClosesDescriptor {
  int fd;
  ~ClosesDescriptor();
};

// The names in the open folder `folder` but "." and ".."; nothing when it cannot be read.
std::optional<std::vector<std::string>> EntryNames(int folder);

// Removes `name` in the open folder `parent` with everything under it; a link is removed, not
// followed. Best effort: what cannot be removed stays.
void RemoveTree(int parent, const std::string& name);
