/*
 * Turns Markdown strings into HTML and compares the result with exact strings, line ends included,
 * then resolves single link targets against a small project. MarkdownToHtml takes the text, a
 * callback that sees the target of a link or picture and returns what to write instead, and a
 * PageHeadings that carries heading state from one text of a page to the next. PublishedTextLink
 * works on one target at a time and gives back the target to publish, a problem message and, for
 * local files, the path that was asked for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/content/MarkdownHtml.h"
#include "host/content/TextLinks.h"

namespace {

// The rewrite hands back each target as it came, so the expected strings show the converter's own
// work. Passing the same headings to two calls makes them behave as two texts of one page.
std::string Html(const std::string& markdown, PageHeadings& headings) {
  const LinkRewrite keep = [](std::string_view target) { return std::string(target); };
  return MarkdownToHtml(text::FromUtf8OrWindows1252(markdown), keep, headings);
}

// Fresh headings on every call, so the first heading in the string counts as the first of its
// page.
std::string Html(const std::string& markdown) {
  PageHeadings headings;
  return Html(markdown, headings);
}

// A project of two pages, the second with the bookmark "team".
Project TwoPages() {
  Project project;
  project.pages.push_back({u"Home", u"index.html", {}});
  project.pages.push_back({u"About us", u"about.html", {}, u"", {{u"team", {0, 0}}}});
  return project;
}

TEST(MarkdownHtml, WritesCommonMarkWithCrLfLineEnds) {
  EXPECT_EQ(Html("# Welcome\n\nA *small* site.\n\n- one\n- two\n"),
            "<h1>Welcome</h1>\r\n<p>A <em>small</em> site.</p>\r\n<ul>\r\n<li>one</li>\r\n<li>two</li>\r\n</ul>\r\n");
  EXPECT_EQ(Html("| a |\n|---|\n| b |\n"),
            "<table>\r\n<thead>\r\n<tr>\r\n<th>a</th>\r\n</tr>\r\n</thead>\r\n"
            "<tbody>\r\n<tr>\r\n<td>b</td>\r\n</tr>\r\n</tbody>\r\n</table>\r\n");
}

// Tags and comments come out as escaped text, never as markup. Inside title and alt a double quote
// becomes &quot; as well, since a bare one would end the attribute: the title t"><b> is written
// t&quot;&gt;&lt;b&gt;.
TEST(MarkdownHtml, RawHtmlReadsAsTheTextItIs) {
  struct Case {
    const char* markdown;
    const char* html;
  };
  const Case cases[] = {
      {"<script>alert(1)</script>", "<p>&lt;script&gt;alert(1)&lt;/script&gt;</p>\r\n"},
      {"a <img src=x onerror=alert(1)> b", "<p>a &lt;img src=x onerror=alert(1)&gt; b</p>\r\n"},
      {"<!-- c -->", "<p>&lt;!-- c --&gt;</p>\r\n"},
      {"[x](./a.html \"t\\\"><b>\")", "<p><a href=\"./a.html\" title=\"t&quot;&gt;&lt;b&gt;\">x</a></p>\r\n"},
      {"![a\"<b>](p.png)", "<p><img src=\"p.png\" alt=\"a&quot;&lt;b&gt;\"></p>\r\n"},
      {"```\n<h1>x</h1>\n```", "<pre><code>&lt;h1&gt;x&lt;/h1&gt;\r\n</code></pre>\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Html(c.markdown), c.html) << c.markdown;
}

TEST(MarkdownHtml, ThePagesFirstHeadingIsItsOnlyH1) {
  PageHeadings headings;
  EXPECT_FALSE(headings.HasMainHeading());
  // The first heading becomes h1 whatever its level, here raised from 2. A later level 1 goes down
  // to h2, and level 3 stays as it is.
  EXPECT_EQ(Html("## Start\n\n# Again\n\n### Deeper", headings),
            "<h1>Start</h1>\r\n<h2>Again</h2>\r\n<h3>Deeper</h3>\r\n");
  EXPECT_TRUE(headings.HasMainHeading());
  // The page's next text carries on.
  EXPECT_EQ(Html("# More", headings), "<h2>More</h2>\r\n");
}

TEST(MarkdownHtml, EveryLinkAndPictureGoesThroughTheLinkPass) {
  std::vector<std::string> seen;
  // Every target gets the same answer, which holds a raw & and raw quotes, to show that escaping
  // happens after the callback has returned.
  const LinkRewrite rewrite = [&](std::string_view target) {
    seen.emplace_back(target);
    return std::string("./x.html?a=1&b=\"2\"");
  };
  PageHeadings headings;
  const std::string html =
      (MarkdownToHtml(u"[a](./about.html#team) <https://example.org/?q=1&r=2> ![p](my%20pic.png) [b](my file.pdf)\n\n"
                      u"[c]\n\n[c]: ./gu\u00efde.html",
                      rewrite, headings));
  // Targets arrive in document order and unescaped, so the & is still plain. The reference link
  // has its non-ASCII letter percent-encoded by then. "my file.pdf" is absent because a bare space
  // ends a Markdown destination, which leaves [b] as plain text.
  EXPECT_EQ(seen, (std::vector<std::string>{"./about.html#team", "https://example.org/?q=1&r=2", "my%20pic.png",
                                            "./gu%C3%AFde.html"}));
  EXPECT_EQ(html.find("href=\"./x.html?a=1&amp;b=&quot;2&quot;\">a</a>"), html.find("href="));
}

TEST(MarkdownHtml, AnyTextPublishes) {
  // Each input nests one construct very deeply: quotes, brackets, emphasis and lists. A converter
  // that recursed per level could run out of stack here. Only a non-empty result is asked for.
  const std::string nested[] = {std::string(100000, '>') + "x",
                                std::string(100000, '[') + "x" + std::string(100000, ']'),
                                std::string(100000, '*') + "x" + std::string(100000, '*'), [] {
                                  std::string list;
                                  // Each level is indented two spaces more than the one before, so
                                  // size grows with the square of the depth: 2000 levels already
                                  // make 4,006,000 characters.
                                  for (int depth = 0; depth < 2000; ++depth)
                                    list += std::string(depth * 2, ' ') + "- a\n";
                                  return list;
                                }()};
  for (const std::string& markdown : nested) EXPECT_FALSE(Html(markdown).empty());
  // NUL reads as U+FFFD; ten megabytes of mixed lines go through whole.
  EXPECT_EQ(Html(std::string("a\0b", 3)),
            "<p>a\xEF\xBF\xBD"
            "b</p>\r\n");
  std::string big;
  while (big.size() < 10'000'000) big += "Some *text* with [a link](./a.html) and `code`\n> quoted <b>\n\n";
  const std::string html = Html(big);
  // The input's only <b> is raw HTML, so finding one in the output would mean that it got through
  // unescaped.
  EXPECT_EQ(html.find("<b>"), std::string::npos);
  EXPECT_GT(html.size(), big.size());
}

TEST(TextLinks, FollowTheMenusRulesAndLeadOnlyWhereALinkShould) {
  const Project project = TwoPages();
  struct Case {
    const char* target;
    const char* published;
    // True when a problem message is expected. A missing page or bookmark is reported but its
    // target is kept, while a scheme that may not be published is reported and replaced by "#".
    bool problem;
  };
  const Case cases[] = {
      {"./about.html#team", "./about.html#team", false},
      {"./about.html#board", "./about.html#board", true},
      {"./missing.html", "./missing.html", true},
      {"#top", "#top", false},
      {"https://example.org/a:b", "https://example.org/a:b", false},
      {"MAILTO:team@example.org", "MAILTO:team@example.org", false},
      {"tel:+123", "tel:+123", false},
      {"smartlink://next", "about.html", false},
      {"smartlink://back", "javascript:history.back()", false},
      {"javascript:alert(1)", "#", true},
      {"JavaScript:alert(1)", "#", true},
      {"data:text/html,x", "#", true},
      {"vbscript:x", "#", true},
      {"file:///home/me/a.pdf", "#", true},
      {"docs/a.pdf", "docs/a.pdf", false},
      {"./a/b:c", "./a/b:c", false},
  };
  for (const Case& c : cases) {
    const TextLink link = PublishedTextLink(c.target, project, 0);
    EXPECT_EQ(link.target, c.published) << c.target;
    EXPECT_EQ(!link.problem.empty(), c.problem) << c.target << ": " << link.problem;
  }
}

// A "file://" link leads where the publish put its copy, percent-encoded, its fragment kept; to
// "#" when the file was not copied.
TEST(TextLinks, LeadToTheCopyOfALocalFile) {
  const Project project = TwoPages();
  // Stands in for the publish step: given a decoded source path it returns where the copy lies, or
  // nothing when the file was not copied.
  const LocalFiles files{{}, [](const Text& source) -> std::optional<std::string> {
                           if (source == u"/home/me/a#b.pdf") return "docs/a#b.pdf";
                           if (source == u"/home/me/Price list.pdf") return "docs/Price list.pdf";
                           return std::nullopt;
                         }};
  const struct {
    const char* target;
    const char* published;
    // The path after percent-decoding and without the fragment. In a%23b.pdf the # belongs to the
    // name: it is decoded for the lookup and encoded again in the link, or a browser would take
    // "b.pdf" for a fragment. The path is filled in even when no copy exists, and is empty when
    // the target names no full path.
    const char16_t* localFile;
  } cases[] = {
      {"file:///home/me/Price%20list.pdf#page=2", "./docs/Price%20list.pdf#page=2", u"/home/me/Price list.pdf"},
      {"FILE:///home/me/a%23b.pdf", "./docs/a%23b.pdf", u"/home/me/a#b.pdf"},
      {"file:///home/me/gone.pdf", "#", u"/home/me/gone.pdf"},
      {"file:a.pdf", "#", u""},
      {"file://", "#", u""},
  };
  for (const auto& c : cases) {
    const TextLink link = PublishedTextLink(c.target, project, 0, files);
    EXPECT_EQ(link.target, c.published) << c.target;
    EXPECT_EQ(link.localFile, c.localFile) << c.target;
    // A problem is reported exactly when the link falls back to "#".
    EXPECT_EQ(link.problem.empty(), link.target != "#") << c.target << ": " << link.problem;
  }
}

}  // namespace
