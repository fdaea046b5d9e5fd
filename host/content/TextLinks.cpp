#include "host/content/TextLinks.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "host/publish/LinkPass.h"
#include "host/publish/PublishWarnings.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"

namespace {

constexpr std::array<std::string_view, 4> kSchemes = {"http", "https", "mailto", "tel"};

// The scheme before the target's first ":", lower case, or empty for a target without one (a
// relative link; a ":" after a "/", "?" or "#" names no scheme).
std::string SchemeOf(std::string_view target) {
  const size_t colon = target.find(':');
  if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(target[0]))) return {};
  std::string scheme;
  for (char c : target.substr(0, colon)) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return {};
    scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return scheme;
}

// The characters a percent-encoded target stands for, as the page's names are compared.
Text Decoded(std::string_view target) {
  std::string bytes;
  for (size_t at = 0; at < target.size(); ++at) {
    const int high = at + 2 < target.size() && target[at] == '%' ? text::HexDigitValue(target[at + 1]) : -1;
    const int low = high >= 0 ? text::HexDigitValue(target[at + 2]) : -1;
    if (low < 0) {
      bytes += target[at];
      continue;
    }
    bytes += static_cast<char>(high * 16 + low);
    at += 2;
  }
  return text::FromUtf8OrWindows1252(bytes);
}

bool IsPage(const Project& project, TextView name) {
  return std::any_of(project.pages.begin(), project.pages.end(),
                     [&](const ProjectPage& page) { return page.fileName == name; });
}

// A link's local file, as a menu's link names it after "file://", and what follows its path in
// the target (a query or a fragment, kept in the published link).
struct LocalTarget {
  Text source;
  std::string_view rest;
};

// The local file `target` (of the scheme `scheme`) leads to, as LocalFiles says; nothing for a
// link to anything else.
std::optional<LocalTarget> LocalFileOf(std::string_view target, const std::string& scheme, const Project& project,
                                       const std::filesystem::path& projectFolder) {
  std::string_view path = target;
  if (scheme == "file" && target.substr(scheme.size()).starts_with("://"))
    path.remove_prefix(scheme.size() + 3);
  else if (!scheme.empty() || projectFolder.empty() || target.empty() ||
           std::string_view("#/?").find(target.front()) != std::string_view::npos)
    return std::nullopt;
  const size_t end = std::min(path.find_first_of("?#"), path.size());
  LocalTarget local{Decoded(path.substr(0, end)), path.substr(end)};
  if (local.source.empty()) return std::nullopt;
  if (scheme.empty()) {
    const TextView name = TextView(local.source).substr(local.source.starts_with(u"./") ? 2 : 0);
    std::error_code error;
    const auto status = std::filesystem::symlink_status(projectFolder / fs_ops::NativePath(local.source), error);
    if (IsPage(project, name) || !std::filesystem::exists(status) || std::filesystem::is_directory(status))
      return std::nullopt;
  }
  return local;
}

// The characters of a file's place in the site that a link must percent-encode: all but
// letters, digits, "-", ".", "_", "~" and "/".
std::string PercentEncoded(std::string_view place) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : place) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || std::string_view("-._~/").find(c) != std::string_view::npos) {
      encoded += c;
    } else {
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 15];
    }
  }
  return encoded;
}

// The link to a local file: where the publish put its copy, as a menu's link to it reads.
TextLink LocalFileLink(const LocalTarget& local, const LocalFiles& files) {
  const std::optional<std::string> place = files.placeOf ? files.placeOf(local.source) : std::nullopt;
  if (place) return {"./" + PercentEncoded(*place) + std::string(local.rest), {}, local.source};
  return {"#",
          files.placeOf ? "links to the local file " + text::ToUtf8(local.source) + ", which is not copied"
                        : LocalFileProblem(local.source, files.projectFolder),
          local.source};
}

}  // namespace

Text RelinkMarkdown(TextView markdown, TextView from, TextView to) {
  constexpr TextView kOpenings[] = {u"](", u"](<", u"]: "};
  constexpr TextView kEnds = u")># \t\r\n";
  Text relinked;
  size_t copied = 0;
  for (size_t at = markdown.find(from); at != TextView::npos; at = markdown.find(from, at + from.size())) {
    const bool opened = std::any_of(std::begin(kOpenings), std::end(kOpenings), [&](TextView opening) {
      return at >= opening.size() && markdown.substr(at - opening.size(), opening.size()) == opening;
    });
    const size_t end = at + from.size();
    if (!opened || (end < markdown.size() && kEnds.find(markdown[end]) == TextView::npos)) continue;
    relinked.append(markdown.substr(copied, at - copied));
    relinked.append(to);
    copied = end;
  }
  relinked.append(markdown.substr(copied));
  return relinked;
}

TextLink PublishedTextLink(std::string_view target, const Project& project, size_t pageIndex, const LocalFiles& files) {
  if (target.starts_with("smartlink://"))
    return {text::ToUtf8(ResolveSmartLink(Decoded(target), project, pageIndex)), {}, {}};
  const std::string scheme = SchemeOf(target);
  if (const auto local = LocalFileOf(target, scheme, project, files.projectFolder)) return LocalFileLink(*local, files);
  if (!scheme.empty() && std::find(kSchemes.begin(), kSchemes.end(), scheme) == kSchemes.end())
    return {"#", "links with \"" + scheme + ":\", which a page's text may not use", {}};
  return {std::string(target), LinkProblem(project, Decoded(target)), {}};
}
