#pragma once

#include <filesystem>

// Output folders for the benchmarks that publish, each new and empty, all below one folder of
// this run, which goes when the program ends. None goes before then: ext4 keeps the numbers of
// files removed in the last half minute from reuse and searches past each of them for every
// file made, so a publish just after thousands of files were removed takes longer by an amount
// that depends on what was removed before it, not on the publish.
namespace fresh_folders {

std::filesystem::path Next();

}  // namespace fresh_folders
