#include "host/publish/PageTemplate.h"

#include <string_view>

Text EscapeHtml(TextView raw) {
  Text escaped(raw);
  text::ReplaceAll(escaped, u"&", u"&amp;");
  text::ReplaceAll(escaped, u"<", u"&lt;");
  text::ReplaceAll(escaped, u">", u"&gt;");
  text::ReplaceAll(escaped, u"\"", u"&quot;");
  return escaped;
}

namespace {

// A comment may not hold "--", so a font name cannot end it early.
Text CommentText(TextView raw) {
  Text safe = EscapeHtml(raw);
  text::ReplaceAll(safe, u"--", u"-&#45;");
  return safe;
}

// Whether `text` starts with `start` (lower-case ASCII), letter case aside.
bool StartsWithNoCase(std::string_view text, std::string_view start) {
  if (text.size() < start.size()) return false;
  for (size_t at = 0; at < start.size(); ++at) {
    const char c = text[at];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != start[at]) return false;
  }
  return true;
}

// The elements' stylesheet and script go inside the host's <style> and <script>, where a
// "</style", "</script" or "<!--" (in any case) would end the element or change how the rest is
// read. A backslash before its "/" or "!" keeps the text the same to CSS and to JavaScript.
void AppendEmbedded(std::string& to, std::string_view raw) {
  for (size_t at = 0; at < raw.size(); ++at) {
    to += raw[at];
    if (raw[at] != '<') continue;
    const std::string_view rest = raw.substr(at + 1);
    if (StartsWithNoCase(rest, "/style") || StartsWithNoCase(rest, "/script") || rest.starts_with("!--")) to += '\\';
  }
}

// The page around the elements' texts, line by line, written in UTF-8 as it goes.
class HostPageText {
 public:
  explicit HostPageText(size_t bytes) { utf8_.reserve(bytes); }
  // One line and its CR LF.
  void Line(TextView line) {
    utf8_ += text::ToUtf8(line);
    utf8_ += "\r\n";
  }
  // A text that brings its own line ends, UTF-8.
  void BlockUtf8(std::string_view lines) { utf8_ += lines; }
  // The same for an element's stylesheet or script inside the host's element (AppendEmbedded).
  void EmbeddedUtf8(std::string_view lines) { AppendEmbedded(utf8_, lines); }
  std::string Take() { return std::move(utf8_); }

 private:
  std::string utf8_;
};

// About how many bytes the page takes: its elements' texts and room for what goes around them.
size_t PageBytes(const PageContent& content) {
  constexpr size_t kAroundEachText = 256;
  size_t bytes = content.style.size() + content.readyScript.size() + 4 * kAroundEachText;
  for (const PageContent::Placed& element : content.elements) bytes += element.markup.size() + kAroundEachText;
  return bytes;
}

Text Pixels(int32_t value) { return text::FromAscii(std::to_string(value)) + u"px"; }

// A bookmark's place, by its name, which the site's rules keep a plain identifier.
Text AnchorRule(const PageContent::Anchor& anchor) {
  return u"#" + EscapeHtml(anchor.name) + u" { left: " + Pixels(anchor.at.x) + u"; top: " + Pixels(anchor.at.y) +
         u"; }";
}

void WriteHead(HostPageText& page, const PageContent& content) {
  page.Line(u"<head>");
  page.Line(u"<meta charset=\"utf-8\">");
  page.Line(u"<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">");
  page.Line(u"<title>" + EscapeHtml(content.title) + u"</title>");
  if (!content.description.empty())
    page.Line(u"<meta name=\"description\" content=\"" + EscapeHtml(content.description) + u"\">");
  if (!content.iconFile.empty()) page.Line(u"<link rel=\"icon\" href=\"" + EscapeHtml(content.iconFile) + u"\">");
  if (!content.fonts.empty()) {
    Text fonts;
    for (const Text& font : content.fonts) fonts += (fonts.empty() ? u"" : u", ") + CommentText(font);
    page.Line(u"<!-- Fonts: " + fonts + u" -->");
  }
  for (const Text& file : content.stylesheets)
    page.Line(u"<link rel=\"stylesheet\" href=\"" + EscapeHtml(file) + u"\">");
  page.Line(u"<style>");
  page.Line(u"body { margin: 0; }");
  page.Line(u".spokewise-element { position: absolute; }");
  page.Line(u".spokewise-bookmark { position: absolute; }");
  page.Line(
      u".spokewise-title { position: absolute; width: 1px; height: 1px; margin: -1px; padding: 0; "
      u"overflow: hidden; clip-path: inset(50%); white-space: nowrap; border: 0; }");
  if (content.textCount > 0) {
    page.Line(u".spokewise-text { position: absolute; font-family: sans-serif; line-height: 1.5; }");
    page.Line(u".spokewise-text > :first-child { margin-top: 0; }");
  }
  for (const PageContent::Anchor& anchor : content.anchors) page.Line(AnchorRule(anchor));
  for (const PageContent::Placed& placed : content.elements)
    if (placed.zIndex > 0)
      page.Line(u"#" + EscapeHtml(placed.boxId) + u" { z-index: " + text::FromAscii(std::to_string(placed.zIndex)) +
                u"; }");
  page.EmbeddedUtf8(content.style);
  page.Line(u"</style>");
  for (const Text& file : content.scripts) page.Line(u"<script src=\"" + EscapeHtml(file) + u"\"></script>");
  if (!content.readyScript.empty()) {
    page.Line(u"<script>");
    page.Line(u"$(document).ready(function()");
    page.Line(u"{");
    page.EmbeddedUtf8(content.readyScript);
    page.Line(u"});");
    page.Line(u"</script>");
  }
  page.Line(u"</head>");
}

}  // namespace

std::string RenderPage(const PageContent& content) {
  HostPageText page(PageBytes(content));
  page.Line(u"<!DOCTYPE html>");
  page.Line(u"<html lang=\"" + EscapeHtml(content.language) + u"\">");
  WriteHead(page, content);
  page.Line(u"<body>");
  page.Line(u"<main>");
  if (!content.hasMainHeading) page.Line(u"<h1 class=\"spokewise-title\">" + EscapeHtml(content.title) + u"</h1>");
  for (const PageContent::Anchor& anchor : content.anchors)
    page.Line(u"<span class=\"spokewise-bookmark\" id=\"" + EscapeHtml(anchor.name) + u"\"></span>");
  for (const PageContent::Placed& element : content.elements) {
    page.Line(u"<div class=\"" + Text(element.boxClass) + u"\" id=\"" + EscapeHtml(element.boxId) + u"\">");
    page.BlockUtf8(element.markup);
    page.Line(u"</div>");
  }
  page.Line(u"</main>");
  page.Line(u"</body>");
  page.Line(u"</html>");
  return page.Take();
}
