#include "platform/qt/ModuleFile.h"

#include <dlfcn.h>

#include <QFile>
#include <filesystem>
#include <system_error>

#include "platform/qt/QtText.h"

namespace {

// The loader reports a file by the name it was given, which may be relative to the folder that
// was current when it loaded; a bare name is the program itself, found on the search path.
std::filesystem::path LoadedFrom() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&ModuleFilePath), &info) == 0 || !info.dli_fname || !*info.dli_fname) return {};
  const std::filesystem::path name(info.dli_fname);
  std::error_code error;
  if (!name.has_parent_path()) return std::filesystem::read_symlink("/proc/self/exe", error);
  return std::filesystem::absolute(name, error).lexically_normal();
}

// Taken while the module loads, before anything can change the current folder.
const std::filesystem::path g_loadedFrom = LoadedFrom();

}  // namespace

Text ModuleFilePath() { return FromQString(QFile::decodeName(g_loadedFrom.c_str())); }
