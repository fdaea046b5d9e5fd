// Any bytes as a text block's Markdown (UTF-8, else Windows-1252, as the host reads a text),
// published on the first page of a small site. Whatever the text, the HTML holds only the tags
// Markdown makes, no link or picture leads to a script, the page has at most one <h1>, and the
// same text gives the same HTML.
#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "host/content/MarkdownHtml.h"
#include "host/content/TextLinks.h"

namespace {

constexpr std::array<std::string_view, 27> kMarkdownTags = {
    "a",  "blockquote", "br", "code", "del",    "em",    "h1",    "h2", "h3", "h4",    "h5", "h6", "hr",   "img",
    "li", "ol",         "p",  "pre",  "strong", "table", "tbody", "td", "th", "thead", "tr", "ul", "input"};

const Project& Site() {
  static const Project site = [] {
    Project project;
    project.pages.push_back({u"Home", u"index.html", {}});
    project.pages.push_back({u"About", u"about.html", {}, u"", {{u"team", {0, 0}}}});
    return project;
  }();
  return site;
}

std::string Published(const Text& markdown, int& mainHeadings) {
  const LinkRewrite rewrite = [](std::string_view target) { return PublishedTextLink(target, Site(), 0).target; };
  PageHeadings headings;
  const std::string html = MarkdownToHtml(markdown, rewrite, headings);
  mainHeadings = headings.HasMainHeading() ? 1 : 0;
  return html;
}

std::string Lower(std::string_view value) {
  std::string lower(value);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

void CheckTags(const std::string& html) {
  size_t mainHeadings = 0;
  for (size_t open = html.find('<'); open != std::string::npos; open = html.find('<', open + 1)) {
    size_t end = open + 1 + (open + 1 < html.size() && html[open + 1] == '/');
    const size_t nameStart = end;
    while (end < html.size() && std::isalnum(static_cast<unsigned char>(html[end]))) ++end;
    const std::string_view name(html.data() + nameStart, end - nameStart);
    FuzzRequire(std::find(kMarkdownTags.begin(), kMarkdownTags.end(), name) != kMarkdownTags.end(),
                "every tag is one Markdown makes");
    if (name == "h1" && html[open + 1] != '/') ++mainHeadings;
  }
  FuzzRequire(mainHeadings <= 1, "a page's texts give it one <h1> at most");
  const std::string lower = Lower(html);
  for (std::string_view attribute : {"href=\"", "src=\""})
    for (size_t at = lower.find(attribute); at != std::string::npos; at = lower.find(attribute, at + 1)) {
      const std::string_view target = std::string_view(lower).substr(at + attribute.size());
      FuzzRequire(
          !target.starts_with("javascript:") && !target.starts_with("data:") && !target.starts_with("vbscript:"),
          "no link or picture leads to a script");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Text markdown = text::FromUtf8OrWindows1252(std::string_view(reinterpret_cast<const char*>(data), size));
  int mainHeadings = 0;
  const std::string html = Published(markdown, mainHeadings);
  CheckTags(html);
  int again = 0;
  FuzzRequire(Published(markdown, again) == html, "the same text gives the same HTML");
  return 0;
}
