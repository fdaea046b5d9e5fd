#include "host/content/TextLinks.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "host/publish/LinkPass.h"
#include "host/publish/PublishWarnings.h"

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

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The characters a percent-encoded target stands for, as the page's names are compared.
Text Decoded(std::string_view target) {
  std::string bytes;
  for (size_t at = 0; at < target.size(); ++at) {
    const int high = at + 2 < target.size() && target[at] == '%' ? HexValue(target[at + 1]) : -1;
    const int low = high >= 0 ? HexValue(target[at + 2]) : -1;
    if (low < 0) {
      bytes += target[at];
      continue;
    }
    bytes += static_cast<char>(high * 16 + low);
    at += 2;
  }
  return text::FromUtf8OrWindows1252(bytes);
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

TextLink PublishedTextLink(std::string_view target, const Project& project, size_t pageIndex) {
  if (target.starts_with("smartlink://"))
    return {text::ToUtf8(ResolveSmartLink(Decoded(target), project, pageIndex)), {}};
  const std::string scheme = SchemeOf(target);
  if (scheme == "file") return {"#", "links to a local file, which only a radial menu's link brings along"};
  if (!scheme.empty() && std::find(kSchemes.begin(), kSchemes.end(), scheme) == kSchemes.end())
    return {"#", "links with \"" + scheme + ":\", which a page's text may not use"};
  return {std::string(target), LinkProblem(project, Decoded(target))};
}
