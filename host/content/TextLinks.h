#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/project/Project.h"

// How a page's text reaches local files. A link to one is a "file://" link, or a relative one
// ("files/prices.pdf") that names no page of the site but a file beside the project file; it is
// copied into the site as a menu's link to that file is (LinkedFileStage.h), with the same
// checks and consent, and published as the menu's link would be, "./docs/prices.pdf".
struct LocalFiles {
  // The project file's real folder (RealProjectFolder), against which relative links are read;
  // empty: no relative link names a local file.
  std::filesystem::path projectFolder;
  // Where the publish put a local file's copy (the file as a menu's link names it after
  // "file://" in, its place in the site out), or nothing when it was not copied; null before a
  // publish, when a link to a local file is only checked.
  std::function<std::optional<std::string>(const Text& source)> placeOf;
};

// A link of a page's text, as it is published: the same link pass and checks as a menu item's
// link (LinkPass.h, PublishWarnings.h), and, since a text comes from whoever made the project,
// only links that lead somewhere: a page or file of the site ("./about.html#team"), a local file
// (above), a fragment, or http, https, mailto and tel. A smart link becomes its page or browser
// action. Any other scheme ("javascript:", "data:") and a local file that is not copied publish
// as "#", the page itself, with a reason.
struct TextLink {
  // UTF-8, percent-encoded as the text's target was.
  std::string target;
  // Why the link may not lead where it should; empty when it does.
  std::string problem;
  // The local file the link leads to, as a menu's link names it after "file://"; empty for any
  // other link.
  Text localFile;
};

// `target`: the link's target as the text writes it, on page `pageIndex` of `project`.
TextLink PublishedTextLink(std::string_view target, const Project& project, size_t pageIndex,
                           const LocalFiles& files = {});

// The Markdown with every link to the page `from` ("./about.html", alone or with a "#bookmark")
// made a link to `to`, as a renamed page takes the links to it along: inline links "](from",
// "](<from" and reference definitions "]: from", each ended by ")", ">", "#", a blank or the
// line's end. Anything else that merely holds the text stays as it is.
Text RelinkMarkdown(TextView markdown, TextView from, TextView to);
