#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "host/project/Project.h"

// A link of a page's text, as it is published: the same link pass and checks as a menu item's
// link (LinkPass.h, PublishWarnings.h), and, since a text comes from whoever made the project,
// only links that lead somewhere: a page or file of the site ("./about.html#team"), a fragment,
// or http, https, mailto and tel. A smart link becomes its page or browser action. Any other
// scheme ("javascript:", "data:") and a local file ("file://", which only a menu's link copies)
// publish as "#", the page itself, with a reason.
struct TextLink {
  // UTF-8, percent-encoded as the text's target was.
  std::string target;
  // Why the link may not lead where it should; empty when it does.
  std::string problem;
};

// `target`: the link's target as the text writes it, on page `pageIndex` of `project`.
TextLink PublishedTextLink(std::string_view target, const Project& project, size_t pageIndex);

// The Markdown with every link to the page `from` ("./about.html", alone or with a "#bookmark")
// made a link to `to`, as a renamed page takes the links to it along: inline links "](from",
// "](<from" and reference definitions "]: from", each ended by ")", ">", "#", a blank or the
// line's end. Anything else that merely holds the text stays as it is.
Text RelinkMarkdown(TextView markdown, TextView from, TextView to);
