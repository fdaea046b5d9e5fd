#include "host/content/MarkdownHtml.h"

#include <md4c-html.h>

#include <algorithm>
#include <new>

namespace {

// The text parsed as CommonMark with GitHub's tables and strikethrough; raw HTML is text.
constexpr unsigned kParserFlags = MD_FLAG_TABLES | MD_FLAG_STRIKETHROUGH | MD_FLAG_NOHTML;

void Append(const MD_CHAR* piece, MD_SIZE size, void* into) { static_cast<std::string*>(into)->append(piece, size); }

std::string EscapeAttribute(std::string_view raw) {
  std::string escaped;
  escaped.reserve(raw.size());
  for (char c : raw) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

// The renderer writes a target percent-encoded, with "&" as "&amp;" and nothing else escaped.
std::string UnescapeTarget(std::string_view written) {
  std::string target;
  target.reserve(written.size());
  for (size_t at = 0; at < written.size(); ++at) {
    target += written[at];
    if (written.substr(at).starts_with("&amp;")) at += 4;
  }
  return target;
}

// Since raw HTML is escaped, every "<" in the renderer's output opens a tag of its own. The
// tags the page's rules reach into are rewritten: a link's href and a picture's src through the
// link pass, a heading's level through the page's headings. Everything else is copied.
class TagPass {
 public:
  TagPass(const LinkRewrite& rewrite, PageHeadings& headings) : rewrite_(rewrite), headings_(headings) {}

  std::string Run(std::string_view html) {
    std::string out;
    out.reserve(html.size() + html.size() / 16);
    size_t at = 0;
    while (at < html.size()) {
      const size_t open = html.find('<', at);
      CopyText(out, html.substr(at, open == std::string_view::npos ? std::string_view::npos : open - at));
      if (open == std::string_view::npos) break;
      const size_t close = html.find('>', open);
      const size_t end = close == std::string_view::npos ? html.size() : close + 1;
      Tag(out, html.substr(open, end - open));
      at = end;
    }
    return out;
  }

 private:
  // Text between tags, its line ends made CR LF.
  static void CopyText(std::string& out, std::string_view text) {
    for (char c : text) {
      if (c == '\n') out += '\r';
      out += c;
    }
  }

  void Tag(std::string& out, std::string_view tag) {
    if (tag.size() == 4 && tag[1] == 'h' && tag[2] >= '1' && tag[2] <= '6') {
      level_ = headings_.Publish(tag[2] - '0');
      out += "<h" + std::to_string(level_) + ">";
    } else if (tag.size() == 5 && tag[1] == '/' && tag[2] == 'h' && tag[3] >= '1' && tag[3] <= '6') {
      out += "</h" + std::to_string(level_) + ">";
    } else if (!Target(out, tag, "<a href=\"") && !Target(out, tag, "<img src=\"")) {
      out += tag;
    }
  }

  // A tag beginning `opening` has its target, up to the next quote, passed through the link pass.
  bool Target(std::string& out, std::string_view tag, std::string_view opening) {
    if (!tag.starts_with(opening)) return false;
    const size_t end = std::min(tag.find('"', opening.size()), tag.size());
    out += opening;
    out += EscapeAttribute(rewrite_(UnescapeTarget(tag.substr(opening.size(), end - opening.size()))));
    out += tag.substr(end);
    return true;
  }

  const LinkRewrite& rewrite_;
  PageHeadings& headings_;
  int level_ = 1;
};

}  // namespace

int PageHeadings::Publish(int level) {
  if (!mainGiven_) {
    mainGiven_ = true;
    return 1;
  }
  return std::max(level, 2);
}

std::string MarkdownToHtml(TextView markdown, const LinkRewrite& rewrite, PageHeadings& headings) {
  const std::string source = text::ToUtf8(markdown);
  std::string html;
  // The renderer fails only when it cannot get memory.
  if (md_html(source.data(), static_cast<MD_SIZE>(source.size()), Append, &html, kParserFlags, 0) != 0)
    throw std::bad_alloc();
  return TagPass(rewrite, headings).Run(html);
}
