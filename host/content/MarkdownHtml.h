#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/Text.h"

// The headings of one page as its texts are published in reading order: the first heading of
// the page is its one <h1>, whatever its level in the text; every later one keeps its level but
// is at least an <h2>.
class PageHeadings {
 public:
  // Whether a text has given the page its <h1> (else the page's title is its <h1>).
  bool HasMainHeading() const { return mainGiven_; }
  // The level a heading written at `level` (1 to 6) is published at.
  int Publish(int level);

 private:
  bool mainGiven_ = false;
};

// A link's target as the text writes it (percent-encoded where the text had a blank or a
// character outside ASCII) in, the target to publish out; the link pass of the page.
using LinkRewrite = std::function<std::string(std::string_view target)>;

// A text block's Markdown (CommonMark, with tables and strikethrough) as HTML, UTF-8, every line
// ended by CR LF like the rest of the page. Raw HTML in the text is not markup: it reads as the text
// it is. Every link's and picture's target goes through `rewrite`, and each heading's level
// through `headings`. Any text publishes, in time about linear in its length: deep nesting, NUL
// characters and megabytes alike.
std::string MarkdownToHtml(TextView markdown, const LinkRewrite& rewrite, PageHeadings& headings);
