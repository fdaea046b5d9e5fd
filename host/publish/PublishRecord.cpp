#include "host/publish/PublishRecord.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <set>

namespace fs = std::filesystem;

namespace publish_record {
namespace {

// The first line, so that a file of that name the program did not write is not taken for one.
constexpr char kHeader[] = "spokewise published files 1";
// A record is a few lines per page; one far larger than any site's is not one.
constexpr std::uintmax_t kMostBytes = std::uintmax_t{64} << 20;

// Letter case aside, so that a page renamed only in its case is not taken for one gone where the
// volume folds case.
std::string Folded(std::string name) {
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// Whether `name` is one a publish writes: relative, "/" between plain components, none of them
// hidden (the record, a lock, a journal) or a way up. A record is a file of the folder that
// anyone may have written, so nothing else it lists is taken for a file to remove.
bool IsPublishedName(const std::string& name) {
  if (name.empty()) return false;
  for (size_t start = 0; start <= name.size();) {
    const size_t end = std::min(name.find('/', start), name.size());
    if (end == start || name[start] == '.') return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

std::string TextOf(const std::vector<std::string>& names) {
  std::string text = std::string(kHeader) + "\n";
  for (const std::string& name : names)
    if (name.find_first_of("\r\n") == std::string::npos) text += name + "\n";
  return text;
}

std::optional<std::vector<std::string>> Read(const fs::path& folder) {
  const fs::path file = folder / kFileName;
  std::error_code error;
  if (!fs::is_regular_file(fs::symlink_status(file, error)) || fs::file_size(file, error) > kMostBytes || error)
    return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  std::string line;
  if (!std::getline(in, line) || line != kHeader) return std::nullopt;
  std::vector<std::string> names;
  while (std::getline(in, line))
    if (!line.empty()) names.push_back(line);
  return names;
}

std::vector<std::string> OthersIn(const fs::path& folder, const fs::path& keep, size_t most) {
  const std::vector<std::string> listed = Read(folder).value_or(std::vector<std::string>{});
  const std::set<std::string> known(listed.begin(), listed.end());
  std::vector<std::string> others;
  std::error_code error;
  fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
  for (; !error && entry != fs::recursive_directory_iterator() && others.size() < most; entry.increment(error)) {
    if (entry->is_directory(error) && !entry->is_symlink(error)) continue;
    const std::string name = entry->path().lexically_relative(folder).generic_string();
    // The program's own files (a lock, a journal) are not the user's.
    if (name == kFileName || entry->path().filename().string().starts_with(".spokewise-") || known.count(name) ||
        (!keep.empty() && entry->path() == keep))
      continue;
    others.push_back(name);
  }
  return others;
}

std::vector<std::string> FilesGone(const fs::path& folder, const std::vector<std::string>& published) {
  std::set<std::string> now;
  for (const std::string& name : published) now.insert(Folded(name));
  std::vector<std::string> gone;
  for (const std::string& name : Read(folder).value_or(std::vector<std::string>{}))
    if (IsPublishedName(name) && !now.count(Folded(name))) gone.push_back(name);
  return gone;
}

}  // namespace publish_record
