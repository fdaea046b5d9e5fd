#include "platform/FileSystem.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs_ops {

namespace {
// Both "\\" and "/" separate components in the host's paths; the native separator is "/".
std::filesystem::path NativePath(TextView path) {
  std::string native = text::ToUtf8(path);
  for (char& c : native)
    if (c == '\\') c = '/';
  return std::filesystem::path(native);
}
}  // namespace

bool CreateDirectory(TextView path) {
  std::error_code error;
  return std::filesystem::create_directory(NativePath(path), error);
}

bool CopyFileReplacing(TextView from, TextView to) {
  const auto source = NativePath(from);
  const auto target = NativePath(to);
  std::error_code error;
  if (!std::filesystem::is_regular_file(source, error)) return false;
  // Copy beside the target first so that a failed copy never leaves a partial file.
  auto partial = target;
  partial += ".partial";
  if (!std::filesystem::copy_file(source, partial, std::filesystem::copy_options::overwrite_existing, error)) {
    std::filesystem::remove(partial, error);
    return false;
  }
  std::filesystem::rename(partial, target, error);
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    return false;
  }
  return true;
}

}  // namespace fs_ops

bool IsPathSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

size_t FindLastPathSeparator(TextView path) {
  for (size_t i = path.size(); i > 0; --i)
    if (IsPathSeparator(path[i - 1])) return i - 1;
  return TextView::npos;
}

Text WithNativeSeparators(TextView path) {
  Text native(path);
  std::replace_if(native.begin(), native.end(), IsPathSeparator, kPathSeparator);
  return native;
}

Text FileNameFromPath(TextView path) {
  const size_t separator = FindLastPathSeparator(path);
  return Text(separator == TextView::npos ? path : path.substr(separator + 1));
}

bool CreateFolderPath(TextView path) {
  for (size_t i = 1; i < path.size(); ++i)
    if (IsPathSeparator(path[i])) fs_ops::CreateDirectory(path.substr(0, i));
  return fs_ops::CreateDirectory(path);
}
