/*
 * Publishes small projects into a temporary folder and checks the bytes, links and leftover files
 * that result. The tests that work in process build element records, wrap them in a Project,
 * publish it through SitePublisher or drive SafeOutput directly, and then search the written page
 * with string and regex helpers. What the module should have written is taken from a reference
 * element loaded with the same record and moved to the same rectangle, with its id filled in. The
 * command tests run the program as a child process and check its exit code and output. The last
 * tests make chosen allocations fail and compare the whole site folder before and after.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/PavixExtension.h"
#include "host/commands/CommandSupport.h"
#include "host/module/ElementRecord.h"
#include "host/module/ExtensionModule.h"
#include "host/project/Project.h"
#include "host/publish/ImageFile.h"
#include "host/publish/PublishRecord.h"
#include "host/publish/PublishWarnings.h"
#include "host/publish/SafeOutput.h"
#include "host/publish/SitePublisher.h"
#include "host/publish/SvgScripts.h"
#include "support/CaseName.h"
#include "support/FileBytes.h"
#include "support/HeapCounter.h"
#include "support/LoadedModuleTest.h"
#include "support/RunProgram.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

std::string Utf8(const Text& value) { return text::ToUtf8(value); }

// The module's texts carry the placeholder $ID$ where an element's id belongs. Filling it in on a
// copy turns what a reference element returns into what the page should hold for that id, so the
// two can be compared byte for byte.
std::string WithId(const Text& generated, const char16_t* id) {
  Text replaced = generated;
  text::ReplaceAll(replaced, u"$ID$", id);
  return Utf8(replaced);
}

// The record of an element made in this process, changed by `change`.
std::vector<uint8_t> Record(const std::function<void(CPavixExtension&)>& change = {}) {
  // The element starts with its default settings, menu items included, and `change` alters only
  // what a test is about. An empty `change` has to be skipped, because calling an empty
  // std::function throws; the table's "Defaults" row passes one.
  CPavixExtension element;
  if (change) change(element);
  return RecordBytes(element);
}

CMenuItem Link(const std::string& url) {
  CMenuItem item;
  item.m_strText = u"Link";
  item.m_strURL = text::FromUtf8OrWindows1252(url);
  return item;
}

// Replaces the items a new element starts with. Without the RemoveAll their links would stand on
// the page too, and the tests that compare the complete list of hrefs would find more than they
// set.
void SetLinks(CPavixExtension& element, const std::vector<std::string>& urls) {
  element.m_MenuItems.RemoveAll();
  for (const std::string& url : urls) element.m_MenuItems.Add(Link(url));
}

// What the first group of `pattern` matches, at every match in the page, in order.
std::vector<std::string> Matches(const std::string& page, const std::string& pattern) {
  std::vector<std::string> found;
  // The iterator keeps a pointer to the regex, so the regex has to be a named object that outlives
  // the loop; the standard library does not accept a temporary here. The pattern needs a first
  // group, since that is what is collected.
  const std::regex expression(pattern);
  for (auto match = std::sregex_iterator(page.begin(), page.end(), expression); match != std::sregex_iterator();
       ++match)
    found.push_back((*match)[1]);
  return found;
}

// The href of every link of a page, in order.
std::vector<std::string> Hrefs(const std::string& page) { return Matches(page, "<a [^>]*href=\"([^\"]*)\""); }

// Left, top, right, bottom: a box at 240, 240 that is 312 - 240 = 72 wide and as high. The test of
// the whole page spells these numbers out in its box rule, so changing them here breaks it.
constexpr RECT kRect{240, 240, 312, 312};

// The host's stylesheet as a page holds it, every line ended by CR LF.
std::string AccessStyle() {
  // getline drops the line feed and the loop puts CR LF in its place, which gives a last line
  // without an end one as well. This relies on the source file ending its lines with a line feed
  // alone; a CR already there would be doubled and the comparison would fail.
  std::string style;
  std::istringstream lines(ReadFile(SPOKEWISE_SOURCE_DIR "/host/publish/page/spokewise-access.css"));
  for (std::string line; std::getline(lines, line);) style += line + "\r\n";
  return style;
}

// Gives each test a temporary folder with the place of the project file and the output folder side
// by side in it. The output folder is only a path here and is not created, so a test of a refusal
// can check that it still does not exist.
class Publishing : public LoadedModuleTest {
 protected:
  // The page's name and file name turn up in expected messages, such as "page \"Home\"
  // (index.html), text block 1", so a test that passes no name depends on these defaults.
  static Project OnePage(std::vector<ProjectElement> elements, Text name = u"Home") {
    Project project;
    project.pages.push_back({std::move(name), u"index.html", std::move(elements)});
    return project;
  }

  // Publishes as if the project were saved as project.swp in the base folder, though that file is
  // not written; its folder is what relative links and pictures are resolved against. The false
  // withholds consent to copy files from outside that folder. Tests that need the lists of copied
  // and skipped files call SitePublisher themselves, since this returns the pages alone.
  std::vector<fs::path> Publish(const Project& project, const fs::path& resources = SPOKEWISE_RESOURCES) const {
    return SitePublisher(*module_, resources).Publish(project, out_, {base_ / "project.swp", false}).pages;
  }

  std::string Page(const std::string& name = "index.html") const { return ReadFile(out_ / name); }

  // The three members depend on their order: they are initialised from top to bottom, and base_ is
  // taken from folder_, out_ from base_.
  TemporaryFolder folder_{"publishing-test"};
  const fs::path base_ = folder_.Path();
  const fs::path out_ = base_ / "site";
};

// Compares the page as one string, so that the order of the parts, their line ends and the absence
// of anything else are all checked at once. The breakpoint size 14 set for 768 shows up as 19px
// inside the 768 rule, which proves that the record's settings reached the page.
TEST_F(Publishing, PlacesTheElementsTextsInTheDocumentedPage) {
  const std::vector<uint8_t> record = Record([](CPavixExtension& e) {
    e.m_BreakpointData.Set(u"768", u"14");
    e.m_nFontSize = 12;
  });
  const Project project = OnePage({{7, kRect, record}});
  EXPECT_EQ(Publish(project), (std::vector<fs::path>{fs::absolute(out_) / "index.html"}));

  auto reference = module_->CreateElement();
  // The module's stylesheet depends on the element's size, so the reference needs the same
  // rectangle as the published element: a box 50 wide gets a menu trigger 50px wide. The rectangle
  // is not part of the record and has to be given separately.
  reference->Move(&kRect);
  ASSERT_TRUE(LoadRecordOrReport(*reference, record, "reference"));
  const char16_t* id = u"spokewise-menu-1";
  EXPECT_EQ(Page(),
            "<!DOCTYPE html>\r\n"
            "<html lang=\"en\">\r\n"
            "<head>\r\n"
            "<meta charset=\"utf-8\">\r\n"
            "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n"
            "<title>Home</title>\r\n"
            "<!-- Fonts: Arial -->\r\n"
            "<style>\r\n"
            "body { margin: 0; }\r\n"
            ".spokewise-element { position: absolute; }\r\n"
            ".spokewise-bookmark { position: absolute; }\r\n"
            ".spokewise-title { position: absolute; width: 1px; height: 1px; margin: -1px; padding: 0; "
            "overflow: hidden; clip-path: inset(50%); white-space: nowrap; border: 0; }\r\n" +
                AccessStyle() +
                "#spokewise-menu-1-box\r\n{\r\n   left: 240px;\r\n   top: 240px;\r\n   width: 72px;\r\n   height: "
                "72px;\r\n}\r\n" +
                WithId(reference->GetCSS(), id) +
                "#spokewise-menu-1 .button\r\n{\r\n   font-size: 13px;\r\n}\r\n"
                "@media (max-width: 768px)\r\n{\r\n"
                "#spokewise-menu-1 .button\r\n{\r\n   font-size: 19px;\r\n}\r\n"
                "}\r\n"
                "@media (max-width: 480px)\r\n{\r\n"
                "#spokewise-menu-1 .button\r\n{\r\n   font-size: 16px;\r\n}\r\n"
                "}\r\n"
                "</style>\r\n"
                "<script src=\"jquery-3.8.0.min.js\"></script>\r\n"
                "<script src=\"spokewise-access.js\"></script>\r\n"
                "<script>\r\n"
                "$(document).ready(function()\r\n"
                "{\r\n" +
                WithId(reference->GetDocumentReadyScript(), id) +
                "});\r\n"
                "</script>\r\n"
                "</head>\r\n"
                "<body>\r\n"
                "<main>\r\n"
                "<h1 class=\"spokewise-title\">Home</h1>\r\n"
                "<div class=\"spokewise-element\" id=\"spokewise-menu-1-box\">\r\n" +
                WithId(reference->GetHtml(u""), id) +
                "</div>\r\n"
                "</main>\r\n"
                "</body>\r\n"
                "</html>\r\n");
  // The published library is compared with the package it comes from and then searched for its
  // version text, so neither a changed copy nor another release under the same file name would
  // pass.
  EXPECT_EQ(ReadFile(out_ / "jquery-3.8.0.min.js"),
            ReadFile(SPOKEWISE_SOURCE_DIR "/tools/node_modules/jquery-3/dist/jquery.min.js"));
  EXPECT_NE(ReadFile(out_ / "jquery-3.8.0.min.js").find("jQuery v3.8.0"), std::string::npos);
  // With the project's default setting the library goes out as 3.8.0 and the one the elements name
  // is left out; the next test chooses AsNamed and gets the reverse.
  EXPECT_FALSE(fs::exists(out_ / "jquery-1.12.4.min.js"));
  EXPECT_EQ(ReadFile(out_ / "spokewise-access.js"),
            ReadFile(SPOKEWISE_SOURCE_DIR "/host/publish/page/spokewise-access.js"));
  // The stylesheet is written into the page's style element, so a separate file would be one that
  // no page refers to.
  EXPECT_FALSE(fs::exists(out_ / "spokewise-access.css"));
}

// What every page says of itself, from the project's settings, and the script library kept as
// the elements name it.
TEST_F(Publishing, WritesTheSitesLanguageIconAndEachPagesDescription) {
  Project project = OnePage({{1, kRect, Record()}}, u"Home <b>");
  project.pages[0].description = u"All \"about\" <us>";
  project.pages.push_back({u"Other", u"other.html", {}});
  // The quote would end the lang attribute early if it went in as it is; the page has to hold
  // &quot; in its place. The title and the description below carry quotes and angle brackets for
  // the same reason.
  project.language = u"de\"x";
  project.iconFile = u"site-icon.svg";
  project.icon = {'<', 's', 'v', 'g', '/', '>'};
  project.scriptLibrary = ScriptLibrary::AsNamed;
  Publish(project);
  const std::string page = Page();
  EXPECT_NE(page.find("<html lang=\"de&quot;x\">\r\n"), std::string::npos);
  EXPECT_NE(page.find("<title>Home &lt;b&gt;</title>\r\n"
                      "<meta name=\"description\" content=\"All &quot;about&quot; &lt;us&gt;\">\r\n"
                      "<link rel=\"icon\" href=\"site-icon.svg\">\r\n"),
            std::string::npos);
  EXPECT_NE(page.find("<main>\r\n<h1 class=\"spokewise-title\">Home &lt;b&gt;</h1>\r\n"), std::string::npos);
  EXPECT_NE(page.find("<script src=\"jquery-1.12.4.min.js\"></script>"), std::string::npos);
  EXPECT_EQ(page.find("jquery-3"), std::string::npos);
  EXPECT_NE(ReadFile(out_ / "jquery-1.12.4.min.js").find("jQuery v1.12.4"), std::string::npos);
  EXPECT_FALSE(fs::exists(out_ / "jquery-3.8.0.min.js"));
  EXPECT_EQ(ReadFile(out_ / "site-icon.svg"), "<svg/>");
  // A page without a description has no meta description; the icon is on every page.
  EXPECT_EQ(Page("other.html").find("name=\"description\""), std::string::npos);
  EXPECT_NE(Page("other.html").find("<link rel=\"icon\" href=\"site-icon.svg\">"), std::string::npos);
}

// Text blocks and menus go into the page in reading order by their Desktop places, the texts'
// first heading is the page's one <h1>, their links go through the link pass and raw HTML is text.
TEST_F(Publishing, WritesTextBlocksInReadingOrderWithThePagesOneHeading) {
  // Both menus have top 100 and the second is further left, 20 against 600, so it is read first.
  // Menus keep the number of their place in the project, which is why menu 2 is expected before
  // menu 1. Texts are numbered in reading order: the block at top 10 is second in the list below
  // and still becomes text 1.
  Project project = OnePage({{1, RECT{600, 100, 672, 172}, Record()}, {2, RECT{20, 100, 92, 172}, Record()}});
  // The heading levels are chosen against the reading order: "## First" is read first and becomes
  // the page's <h1>, while "# Later" goes down to <h2>. The same block holds a smart link that
  // leads to the next page, a javascript: link that has to become "#", and raw HTML that has to
  // come out escaped.
  project.pages[0].texts = {
      {RECT{20, 400, 300, 500}, u"# Later\n\n[next](smartlink://next) [bad](javascript:alert(1)) <script>x</script>"},
      {{RECT{20, 10, 300, 90}, RECT{0, 0, 200, 90}}, u"## First\n\n[About](./about.html)"},
  };
  project.pages.push_back({u"About", u"about.html", {}});
  Publish(project);
  const std::string page = Page();
  const std::vector<size_t> order = {page.find("id=\"spokewise-text-1-box\""), page.find("id=\"spokewise-menu-2-box\""),
                                     page.find("id=\"spokewise-menu-1-box\""),
                                     page.find("id=\"spokewise-text-2-box\"")};
  // A box that is not found gives npos, the largest value of its type. Anywhere but at the end it
  // would make the list unsorted; at the end it would still look sorted, so the last place is
  // checked on its own.
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end()) && order.back() != std::string::npos) << page;
  EXPECT_NE(page.find("<div class=\"spokewise-text\" id=\"spokewise-text-1-box\">\r\n<h1>First</h1>\r\n"
                      "<p><a href=\"./about.html\">About</a></p>\r\n</div>\r\n"),
            std::string::npos);
  EXPECT_NE(page.find("<h2>Later</h2>\r\n<p><a href=\"about.html\">next</a> <a href=\"#\">bad</a> "
                      "&lt;script&gt;x&lt;/script&gt;</p>"),
            std::string::npos);
  // The hidden title heading stands in for a missing <h1>. Here the texts supply one, so the title
  // must not be added as well, and the first and last <h1 on the page must be the same one.
  EXPECT_EQ(page.find("spokewise-title\">"), std::string::npos);
  EXPECT_EQ(page.find("<h1"), page.rfind("<h1"));
  // The box is 300 - 20 = 280 wide and 90 - 10 = 80 high. The block's second rectangle, which
  // starts at left 0, is its place on a narrower screen and has to come out inside the 768px rule.
  EXPECT_NE(
      page.find(
          "#spokewise-text-1-box\r\n{\r\n   left: 20px;\r\n   top: 10px;\r\n   width: 280px;\r\n"
          "   height: 80px;\r\n}\r\n@media (max-width: 768px)\r\n{\r\n#spokewise-text-1-box\r\n{\r\n   left: 0px;"),
      std::string::npos);
  EXPECT_NE(page.find(".spokewise-text { position: absolute;"), std::string::npos);
  // A page of menus alone has none of the texts' rules.
  EXPECT_EQ(Page("about.html").find(".spokewise-text"), std::string::npos);
}

// A text's or a picture's link to a local file, relative to the project file's folder or a
// "file://" link, is copied as a menu's link to it is (once, under the publish folders, only with
// consent from outside the project) and leads where the copy went; one that is not copied leads
// to the page itself, and one that is not there is warned of as a menu's is.
TEST_F(Publishing, TextsLinksToLocalFilesCopyThemAsTheMenusLinksDo) {
  fs::create_directories(base_ / "files");
  std::ofstream(base_ / "files" / "price list.pdf") << "prices";
  std::ofstream(base_ / "files" / "notes.txt") << "notes";
  // A decoy beside the project file with the name of one of the project's pages. The link to
  // about.html has to lead to the page, and this file must not be copied; a copy would raise the
  // count of two below.
  std::ofstream(base_ / "about.html") << "not the page";
  TemporaryFolder elsewhere{"spokewise-elsewhere"};
  std::ofstream(elsewhere.Path() / "far.pdf") << "far";
  const std::string absolute = "file://" + (base_ / "files" / "price%20list.pdf").string();
  Project project = OnePage({{1, kRect, Record([&](CPavixExtension& e) { SetLinks(e, {"file://files/notes.txt"}); })}});
  project.publishFolders = {u"pdf|docs"};
  project.pages[0].texts = {
      {RECT{0, 400, 300, 500},
       text::FromUtf8OrWindows1252("[a](files/price%20list.pdf) [b](<./files/price list.pdf#page=2>) [c](" + absolute +
                                   ") [d](files/notes.txt) [e](about.html) [f](files/gone.pdf) [g](file://" +
                                   (elsewhere.Path() / "far.pdf").string() + ") [h](file://files/gone.pdf)")}};
  project.pages[0].images = {{RECT{0, 0, 10, 10}, u"missing.png", u"A", false, u"files/price list.pdf"}};
  project.pages.push_back({u"About", u"about.html", {}});
  const PublishReport report =
      SitePublisher(*module_, SPOKEWISE_RESOURCES).Publish(project, out_, {base_ / "project.swp", false});
  EXPECT_EQ(ReadFile(out_ / "docs" / "price list.pdf"), "prices");
  EXPECT_EQ(ReadFile(out_ / "notes.txt"), "notes");
  ASSERT_EQ(report.copied.size(), 2u);
  ASSERT_EQ(report.skipped.size(), 3u);
  EXPECT_EQ(report.skipped[0].source, (elsewhere.Path() / "far.pdf").u16string());
  EXPECT_NE(report.skipped[0].reason.find("copying it was not allowed"), std::string::npos);
  EXPECT_EQ(Hrefs(Page()), (std::vector<std::string>{"./notes.txt", "./docs/price%20list.pdf",
                                                     "./docs/price%20list.pdf#page=2", "./docs/price%20list.pdf",
                                                     "./notes.txt", "about.html", "files/gone.pdf", "#", "#"}));
  // Lists what would need consent before a publish. The files inside the project's folder and the
  // ones that are not there do not appear, so the one file in the other temporary folder is the
  // whole list.
  EXPECT_EQ(SitePublisher(*module_, SPOKEWISE_RESOURCES).FilesOutsideTheProject(project, base_ / "project.swp"),
            TextList{(elsewhere.Path() / "far.pdf").u16string()});
  const std::vector<std::string> warnings = PublishWarnings(*module_, project, base_ / "project.swp");
  EXPECT_NE(std::find(warnings.begin(), warnings.end(),
                      "page \"Home\" (index.html), text block 1 links to the local file files/gone.pdf, which is not "
                      "there"),
            warnings.end());
}

// The eight-byte PNG signature and four bytes of filler, which is enough because a picture's kind
// is judged by its leading bytes. It holds no zero byte before its end, so it can be written with
// << and compared as a string; the array itself is one longer, by its closing zero.
constexpr char kPng[] = "\x89PNG\r\n\x1A\n....";

// The boxes stay in reading order, so that Tab follows the eye, and paint in the page's paint
// order by their z-index: by layer, and at one layer texts, then pictures, then menus. A page of
// one object needs no z-index.
TEST_F(Publishing, BoxesPaintInThePagesPaintOrderAndKeepReadingOrder) {
  std::ofstream(base_ / "wheel.png") << kPng;
  Project project = OnePage({{1, RECT{20, 300, 92, 372}, Record()}, {2, RECT{400, 300, 472, 372}, Record()}});
  project.pages[0].texts = {{RECT{20, 10, 300, 90}, u"# Hi"}};
  project.pages[0].images = {{RECT{20, 200, 60, 240}, u"wheel.png", u"A wheel"}};
  project.pages.push_back({u"About", u"about.html", {{3, kRect, Record()}}});
  // Collects the z-index rules in the order they stand in the stylesheet, as "spokewise-text-1 4".
  // Boxes without such a rule are not listed, which is how the page with a single object is shown
  // to have none.
  const auto zIndexes = [&](const std::string& page) {
    std::vector<std::string> rules;
    const std::regex rule("#(spokewise-[a-z]+-[0-9]+)-box \\{ z-index: ([0-9]+); \\}");
    for (auto match = std::sregex_iterator(page.begin(), page.end(), rule); match != std::sregex_iterator(); ++match)
      rules.push_back((*match)[1].str() + " " + (*match)[2].str());
    return rules;
  };
  Publish(project);
  // All four objects are at the same layer, so the kinds decide: the text gets 1, the picture 2,
  // and the menus 3 and 4 in the order of the project.
  EXPECT_EQ(zIndexes(Page()), (std::vector<std::string>{"spokewise-text-1 1", "spokewise-image-1 2",
                                                        "spokewise-menu-1 3", "spokewise-menu-2 4"}));
  EXPECT_TRUE(zIndexes(Page("about.html")).empty());
  // The second menu sent to the back, the text brought to the front.
  project.pages[0].elements[1].layer = -1;
  project.pages[0].texts[0].layer = 1;
  Publish(project);
  const std::string page = Page();
  // Layer -1 puts the second menu lowest, at 1. The picture and the first menu stay at layer 0 and
  // get 2 and 3, picture before menu, and the text at layer 1 gets 4. The order of the boxes in
  // the page, checked below, has to stay as it was.
  EXPECT_EQ(zIndexes(page), (std::vector<std::string>{"spokewise-text-1 4", "spokewise-image-1 2", "spokewise-menu-1 3",
                                                      "spokewise-menu-2 1"}));
  const std::vector<size_t> order = {
      page.find("id=\"spokewise-text-1-box\""), page.find("id=\"spokewise-image-1-box\""),
      page.find("id=\"spokewise-menu-1-box\""), page.find("id=\"spokewise-menu-2-box\"")};
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end()) && order.back() != std::string::npos) << page;
}

// Pictures go into images/ once each, under names of their own, and into the page in reading
// order among the other objects, with their size, their alternative text (escaped; empty for a
// decorative one) and their link through the link pass.
TEST_F(Publishing, CopiesPicturesIntoImagesAndShowsThemWithSizeAndAlternativeText) {
  // Two different files share one name, so the second needs a name of its own. Names are given in
  // the order of the project's list and a space becomes a hyphen: the first is My-wheel.png and
  // the second My-wheel-2.png. Boxes are numbered in reading order instead, so picture box 1 shows
  // My-wheel-2.png.
  fs::create_directories(base_ / "art" / "other");
  std::ofstream(base_ / "art" / "My wheel.png") << kPng;
  std::ofstream(base_ / "art" / "other" / "My wheel.png") << "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
  Project project = OnePage({{1, RECT{20, 100, 92, 172}, Record()}});
  project.pages[0].images = {
      {RECT{20, 300, 340, 540}, u"art/My wheel.png", u"A wheel\" onerror=\"alert(1)\"><script>", false,
       u"smartlink://next"},
      {RECT{20, 10, 36, 26}, u"art/other/My wheel.png", u"ignored", true, u""},
  };
  project.pages.push_back({u"About", u"about.html", {}});
  // The second page names a file that the first page already used, once by its absolute path and
  // once by its relative one. Neither makes another copy, so the report still counts two.
  project.pages[1].images = {{RECT{0, 0, 10, 10}, (base_ / "art" / "My wheel.png").u16string(), u"Again", false, u""},
                             {RECT{0, 20, 10, 30}, u"art/My wheel.png", u"Same file", false, u""}};
  const PublishReport report =
      SitePublisher(*module_, SPOKEWISE_RESOURCES).Publish(project, out_, {base_ / "project.swp", false});
  EXPECT_EQ(ReadFile(out_ / "images" / "My-wheel.png"), kPng);
  EXPECT_EQ(ReadFile(out_ / "images" / "My-wheel-2.png"), "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
  EXPECT_EQ(report.copied.size(), 2u);
  EXPECT_TRUE(report.skipped.empty());
  const std::string page = Page();
  EXPECT_NE(page.find("<div class=\"spokewise-image\" id=\"spokewise-image-1-box\">\r\n"
                      "<img src=\"images/My-wheel-2.png\" width=\"16\" height=\"16\" alt=\"\">\r\n</div>"),
            std::string::npos)
      << page;
  // The size comes from the rectangle: 340 - 20 = 320 wide and 540 - 300 = 240 high. The
  // alternative text holds a quote followed by an attribute and a tag, and has to stay inside alt
  // as plain characters; the search for a bare quote before onerror makes sure that it did not
  // break out.
  EXPECT_NE(page.find("<a href=\"about.html\"><img src=\"images/My-wheel.png\" width=\"320\" height=\"240\" "
                      "alt=\"A wheel&quot; onerror=&quot;alert(1)&quot;&gt;&lt;script&gt;\"></a>"),
            std::string::npos);
  EXPECT_EQ(page.find("\" onerror"), std::string::npos);
  const std::vector<size_t> order = {page.find("spokewise-image-1-box\">"), page.find("spokewise-menu-1-box\">"),
                                     page.find("spokewise-image-2-box\">")};
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end()) && order.back() != std::string::npos);
  EXPECT_NE(page.find("#spokewise-image-2-box\r\n{\r\n   left: 20px;\r\n   top: 300px;"), std::string::npos);
  EXPECT_NE(Page("about.html").find("<img src=\"images/My-wheel.png\" width=\"10\" height=\"10\" alt=\"Again\">"),
            std::string::npos);
  EXPECT_NE(Page("about.html").find("<img src=\"images/My-wheel.png\" width=\"10\" height=\"10\" alt=\"Same file\">"),
            std::string::npos);
  EXPECT_EQ(Page("about.html").find(".spokewise-text"), std::string::npos);
}

// One file named by several paths (relative, with "./", absolute, through a linked folder, by
// a second hard link) is copied once, as a picture and as a menu's linked file, and every
// reference leads to that one copy.
TEST_F(Publishing, OneFileNamedByManyPathsIsCopiedOnce) {
  fs::create_directories(base_ / "art");
  std::ofstream(base_ / "art" / "wheel.png") << kPng;
  std::ofstream(base_ / "art" / "report.pdf") << "report";
  // A link on the way to a file is followed here. A picture that is itself a symbolic link is
  // another matter and is refused, which the test of pictures that cannot be published shows.
  fs::create_directory_symlink(base_ / "art", base_ / "linked");
  // A hard link has a path of its own that leads to the same file, so comparing cleaned-up paths
  // would take it for a second picture. It has to share the copy named wheel.png.
  fs::create_hard_link(base_ / "art" / "wheel.png", base_ / "art" / "spare.png");
  const std::vector<std::string> paths = {"art/", "./art/", (base_ / "art").string() + "/", "linked/"};
  Project project = OnePage({{1, kRect, Record([&](CPavixExtension& e) {
                                std::vector<std::string> links;
                                for (const std::string& path : paths) links.push_back("file://" + path + "report.pdf");
                                SetLinks(e, links);
                              })}});
  project.publishFolders = {u"pdf|docs"};
  for (const std::string& path : paths)
    project.pages[0].images.push_back(
        {RECT{0, 0, 10, 10}, text::FromUtf8OrWindows1252(path + "wheel.png"), u"W", false, u""});
  project.pages[0].images.push_back({RECT{0, 0, 10, 10}, u"art/spare.png", u"W", false, u""});
  const PublishReport report =
      SitePublisher(*module_, SPOKEWISE_RESOURCES).Publish(project, out_, {base_ / "project.swp", false});
  EXPECT_TRUE(report.skipped.empty());
  ASSERT_EQ(report.copied.size(), 2u);
  // Linked files come before pictures in the report, whatever their order on the page.
  EXPECT_EQ(report.copied[0].destination, out_ / "docs" / "report.pdf");
  EXPECT_EQ(report.copied[1].destination, out_ / "images" / "wheel.png");
  EXPECT_EQ(ReadFile(out_ / "docs" / "report.pdf"), "report");
  EXPECT_EQ(ReadFile(out_ / "images" / "wheel.png"), kPng);
  EXPECT_EQ(std::distance(fs::directory_iterator(out_ / "images"), fs::directory_iterator()), 1);
  const std::string page = Page();
  EXPECT_EQ(Hrefs(page), std::vector<std::string>(paths.size(), "./docs/report.pdf"));
  // Four spellings of the path and the hard link make five pictures, all showing the same copy.
  EXPECT_EQ(Matches(page, "<img src=\"([^\"]*)\""), std::vector<std::string>(paths.size() + 1, "images/wheel.png"));
}

// A picture kept in the project publishes from its bytes wherever its original is, or whether it
// is there at all, without consent, under its file name beside the files' pictures.
TEST_F(Publishing, PicturesKeptInTheProjectPublishFromTheirBytes) {
  fs::create_directories(base_ / "art");
  std::ofstream(base_ / "art" / "wheel.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
  // Leaves out the array's closing zero, so that the published bytes equal std::string(kPng)
  // below.
  const std::vector<uint8_t> png(std::begin(kPng), std::end(kPng) - 1);
  const std::vector<uint8_t> gif = {'G', 'I', 'F', '8', '9', 'a', '.'};
  Project project = OnePage({});
  // The kept picture comes first and has the file name wheel.svg too, but the picture read from a
  // file gets the plain name and the kept one becomes wheel-2.svg. Kept pictures are told apart by
  // their bytes: the same bytes on the other page share wheel-2.svg, and the GIF under the same
  // path becomes wheel-3.svg.
  project.pages[0].images = {
      {RECT{0, 0, 10, 10}, u"/nowhere/moved/wheel.svg", u"Kept", false, u"", png},
      {RECT{0, 20, 10, 30}, u"art/wheel.svg", u"From the file", false, u""},
  };
  project.pages.push_back({u"About", u"about.html", {}});
  project.pages[1].images = {{RECT{0, 0, 10, 10}, u"/nowhere/moved/wheel.svg", u"Kept again", false, u"", png},
                             {RECT{0, 20, 10, 30}, u"/nowhere/wheel.svg", u"Other bytes", false, u"", gif}};
  const PublishReport report =
      SitePublisher(*module_, SPOKEWISE_RESOURCES).Publish(project, out_, {base_ / "project.swp", false});
  EXPECT_TRUE(report.skipped.empty());
  EXPECT_EQ(report.copied.size(), 3u);
  EXPECT_EQ(ReadFile(out_ / "images" / "wheel.svg"), "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
  // The extension comes from the name and is not corrected to suit the bytes: these are PNG bytes
  // under a name that ends in .svg.
  EXPECT_EQ(ReadFile(out_ / "images" / "wheel-2.svg"), std::string(kPng));
  EXPECT_EQ(ReadFile(out_ / "images" / "wheel-3.svg"), "GIF89a.");
  EXPECT_NE(Page().find("<img src=\"images/wheel-2.svg\" width=\"10\" height=\"10\" alt=\"Kept\">"), std::string::npos);
  EXPECT_NE(Page().find("<img src=\"images/wheel.svg\" width=\"10\" height=\"10\" alt=\"From the file\">"),
            std::string::npos);
  EXPECT_NE(Page("about.html").find("<img src=\"images/wheel-2.svg\" width=\"10\" height=\"10\" alt=\"Kept again\">"),
            std::string::npos);
  EXPECT_NE(Page("about.html").find("<img src=\"images/wheel-3.svg\""), std::string::npos);
  EXPECT_TRUE(
      SitePublisher(*module_, SPOKEWISE_RESOURCES).FilesOutsideTheProject(project, base_ / "project.swp").empty());
  for (const std::string& warning : PublishWarnings(*module_, project, base_ / "project.swp"))
    EXPECT_EQ(warning.find("picture"), std::string::npos) << warning;
}

// A picture that is missing, not a picture, too large, a link, an SVG that holds a script, or
// outside the project without consent is not copied and is left out of the page, with the
// reason, and warned of beforehand; so is one without an alternative text.
TEST_F(Publishing, PicturesThatCannotBePublishedAreWarnedOfAndLeftOut) {
  fs::create_directories(base_ / "art");
  std::ofstream(base_ / "art" / "notes.png") << "just some text";
  std::ofstream(base_ / "art" / "ok.gif") << "GIF89a....";
  std::ofstream(base_ / "art" / "huge.png") << kPng;
  // Makes the file one byte larger than the limit and leaves its PNG signature in place, so that
  // its size is the one reason to refuse it.
  fs::resize_file(base_ / "art" / "huge.png", kMostImageBytes + 1);
  // The link leads to a picture that is published by its own path further down, so what is refused
  // here is the link and not what it leads to.
  fs::create_symlink(base_ / "art" / "ok.gif", base_ / "art" / "link.gif");
  std::ofstream(base_ / "art" / "script.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\" onload=\"alert(1)\"/>";
  TemporaryFolder elsewhere{"spokewise-elsewhere"};
  std::ofstream(elsewhere.Path() / "far.gif") << "GIF89a....";
  const std::string scriptSvg = "<svg xmlns=\"http://www.w3.org/2000/svg\"><script>alert(1)</script></svg>";
  std::vector<uint8_t> hugeKept(kMostImageBytes + 1);
  std::copy(std::begin(kPng), std::end(kPng), hugeKept.begin());
  // One row for each picture that must be left out. An empty `kept` means that the picture is read
  // from its file; otherwise those bytes are the picture and the path serves for its name. "kept/"
  // ends in a slash, so there is no file name to take from it.
  const struct {
    Text file;
    const char* reason;
    std::vector<uint8_t> kept = {};
  } cases[] = {
      {u"art/gone.png", "there is no such file"},
      {u"art/notes.png", "it is not a PNG, JPEG, GIF, WebP or SVG picture"},
      {u"art/huge.png", "it is larger than 16 MB"},
      {u"art/link.gif", "it is a symbolic link"},
      {u"art/script.svg", "it is an SVG picture that holds an event attribute, onload, which would run a script"},
      {(elsewhere.Path() / "far.gif").u16string(), "copying it was not allowed"},
      // Kept in the project: the same checks of the bytes, and a name to publish them under.
      {u"kept/notes.png", "it is not a PNG, JPEG, GIF, WebP or SVG picture", {'t', 'e', 'x', 't'}},
      {u"kept/huge.png", "it is larger than 16 MB", hugeKept},
      {u"kept/", "it has no file name to be published under", {'G', 'I', 'F', '8', '9', 'a'}},
      {u"kept/script.svg", "it is an SVG picture that holds a <script> element",
       std::vector<uint8_t>(scriptSvg.begin(), scriptSvg.end())},
  };
  Project project = OnePage({});
  for (const auto& c : cases)
    project.pages[0].images.push_back({RECT{0, 0, 10, 10}, c.file, u"A picture", false, u"", c.kept});
  // The one picture that can be published, placed after the ten rows above, which makes it picture
  // 11 in the warning expected below; adding a row changes that number. Its empty alternative text
  // brings a warning and does not keep it off the page.
  project.pages[0].images.push_back({RECT{0, 50, 10, 60}, u"art/ok.gif", u"", false, u""});
  const std::vector<std::string> warnings = PublishWarnings(*module_, project, base_ / "project.swp");
  const PublishReport report =
      SitePublisher(*module_, SPOKEWISE_RESOURCES).Publish(project, out_, {base_ / "project.swp", false});
  ASSERT_EQ(report.skipped.size(), std::size(cases));
  // The skipped pictures are reported in the order of the project's list, so a row's index finds
  // both its entry in the report and, counted from one, its number in the warning.
  for (size_t index = 0; index < std::size(cases); ++index) {
    EXPECT_EQ(report.skipped[index].source, cases[index].file);
    EXPECT_NE(report.skipped[index].reason.find(cases[index].reason), std::string::npos)
        << report.skipped[index].reason;
    // Consent is asked for before publishing, not warned of.
    if (cases[index].file != (elsewhere.Path() / "far.gif").u16string()) {
      EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [&](const std::string& warning) {
        return warning.find("picture " + std::to_string(index + 1) + " (") != std::string::npos &&
               warning.find(cases[index].reason) != std::string::npos;
      })) << cases[index].reason;
    }
  }
  EXPECT_NE(std::find(warnings.begin(), warnings.end(),
                      "page \"Home\" (index.html), picture 11 (art/ok.gif) has no alternative text: say what it shows, "
                      "or mark it decorative"),
            warnings.end());
  const std::string page = Page();
  // The first and the last <img on the page are the same one, so none of the refused pictures left
  // a tag behind. The folder is checked in the same way and holds a single file.
  EXPECT_EQ(page.find("<img"), page.rfind("<img"));
  EXPECT_NE(page.find("<img src=\"images/ok.gif\""), std::string::npos);
  EXPECT_EQ(std::distance(fs::directory_iterator(out_ / "images"), fs::directory_iterator()), 1);
  EXPECT_EQ(SitePublisher(*module_, SPOKEWISE_RESOURCES).FilesOutsideTheProject(project, base_ / "project.swp"),
            TextList{(elsewhere.Path() / "far.gif").u16string()});
}

TEST(ImageKind, IsKnownByTheLeadingBytes) {
  // The first row gives its length, since a string literal turned into a view would end at its
  // first zero. The four bytes after RIFF may be anything, and the word after them tells WebP from
  // other RIFF files such as WAVE. An SVG may start with a byte order mark, blanks, an XML
  // declaration or a comment, but its first element has to be svg.
  const std::pair<std::string_view, ImageKind> cases[] = {
      {std::string_view("\x89PNG\r\n\x1A\n\0\0", 10), ImageKind::Png},
      {"\xFF\xD8\xFF\xE0", ImageKind::Jpeg},
      {"GIF87a", ImageKind::Gif},
      {"GIF89a", ImageKind::Gif},
      {"RIFF\x10\x01\x02\x03WEBPVP8 ", ImageKind::WebP},
      {"\xEF\xBB\xBF  <svg xmlns=\"http://www.w3.org/2000/svg\">", ImageKind::Svg},
      {"<?xml version=\"1.0\"?>\n<!-- made by hand -->\n<svg>", ImageKind::Svg},
      {"<?xml version=\"1.0\"?><html>", ImageKind::NotAnImage},
      {"<html><svg></svg></html>", ImageKind::NotAnImage},
      {"RIFF\x10\x01\x02\x03WAVE", ImageKind::NotAnImage},
      {"\x89PNG", ImageKind::NotAnImage},
      {"", ImageKind::NotAnImage},
  };
  for (const auto& [leading, kind] : cases) EXPECT_EQ(ImageKindOf(leading), kind) << leading;
}

// An SVG picture that would run a script opened on its own is refused whole, with what it holds;
// one that only looks like it (a text, a link elsewhere, a doctype without entities) is not.
TEST(SvgPicture, ThatWouldRunAScriptIsRefused) {
  const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"";
  // A script below a hundred thousand open elements. A check that calls itself for each level
  // could run out of stack, and one that stops at some depth would miss the script.
  std::string deep;
  for (int depth = 0; depth < 100000; ++depth) deep += "<g>";
  deep += "<script/>";
  for (int depth = 0; depth < 100000; ++depth) deep += "</g>";
  // The rows vary how a script can be written: in capitals, with a namespace prefix, inside
  // foreign content, through an animation of onclick, or as a link with a leading blank and an
  // encoded tab inside the word javascript. The first two rows only resemble these and have to
  // pass.
  const struct {
    std::string picture;
    const char* problem;  // empty: published
  } cases[] = {
      {svg + "><text>onload=\"javascript:\" &lt;script&gt;</text><a href=\"https://example.org\"/></svg>", ""},
      {"<?xml version=\"1.0\"?><!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
       "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">" +
           svg + "/>",
       ""},
      {svg + "><script>alert(1)</script></svg>", "holds a <script> element"},
      {svg + "><h:SCRIPT xmlns:h=\"http://www.w3.org/1999/xhtml\">alert(1)</h:SCRIPT></svg>", "holds a <h:SCRIPT>"},
      {svg + "><foreignObject><iframe/></foreignObject></svg>", "holds a <foreignObject> element"},
      {svg + " OnLoad=\"alert(1)\"/>", "holds an event attribute, OnLoad"},
      {svg + "><a xlink:href=\" java&#x09;Script:alert(1)\"/></svg>", "holds a javascript: link"},
      {svg + "><set attributeName=\"onclick\" to=\"alert(1)\"/></svg>", "animates an event attribute"},
      {"<!DOCTYPE svg [<!ENTITY x \"&#60;script&#62;\">]>" + svg + ">&x;</svg>", "declares entities"},
      {svg + "><g>", "is not well-formed XML"},
      {svg + ">" + deep + "</svg>", "holds a <script> element"},
  };
  for (const auto& c : cases) {
    const std::string problem = SvgScriptProblem(c.picture);
    // An empty problem means that the picture can be published, so it has to match exactly; a
    // substring search for an empty text would succeed whatever was found. The failure message
    // shows 200 characters because the deep picture is about 700,000 long.
    if (*c.problem == '\0')
      EXPECT_EQ(problem, "") << c.picture;
    else
      EXPECT_NE(problem.find(c.problem), std::string::npos) << problem << "\n" << c.picture.substr(0, 200);
  }
}

TEST_F(Publishing, RefusesAnIconThatIsNoPlainFileOrTakesAPagesNameOrRunsAScript) {
  const std::string scripted = "<!-- --><svg xmlns=\"http://www.w3.org/2000/svg\" onload=\"alert(1)\"/>";
  // The last two rows hold the same bytes under different extensions: an icon is judged by what it
  // contains, so calling it .png does not get an SVG past the check.
  const struct {
    const char16_t* name;
    std::string bytes;
    const char* problem;
  } cases[] = {
      {u"../icon.svg", "x", "is not a plain file name"},
      {u"index.html", "x", "would both be \"index.html\""},
      {u"favicon.SVG", scripted, "the site icon favicon.SVG: it is an SVG picture that holds an event attribute"},
      {u"favicon.png", scripted, "the site icon favicon.png: it is an SVG picture that holds an event attribute"},
  };
  for (const auto& c : cases) {
    Project project = OnePage({});
    project.iconFile = c.name;
    project.icon.assign(c.bytes.begin(), c.bytes.end());
    try {
      Publish(project);
      ADD_FAILURE() << "published " << text::ToUtf8(c.name);
    } catch (const PublishError& error) {
      EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
    }
    // Nothing may exist yet, not even the folder, so the icon has to be checked before the first
    // write. The rows share one output path, so a folder left by one of them would fail the rows
    // after it as well.
    EXPECT_FALSE(fs::exists(out_));
  }
}

// The host's own files go, once, into the pages that hold a menu, and only into those: the
// stylesheet into the page's style, the script beside it.
TEST_F(Publishing, LinksTheHostsPageFilesOnceIntoEveryPageThatHoldsAMenu) {
  Project project = OnePage({{1, kRect, Record()}, {2, RECT{400, 100, 450, 180}, Record()}});
  project.pages.push_back({u"Empty", u"empty.html", {}});
  project.pages.push_back({u"Third", u"third.html", {{3, kRect, Record()}}});
  Publish(project);
  const std::string script =
      "<script src=\"jquery-3.8.0.min.js\"></script>\r\n<script src=\"spokewise-access.js\"></script>\r\n<script>\r\n";
  for (const char* file : {"index.html", "third.html"}) {
    const std::string page = Page(file);
    EXPECT_NE(page.find(AccessStyle()), std::string::npos) << file;
    EXPECT_EQ(page.find(AccessStyle()), page.rfind(AccessStyle())) << file;
    // Rules of equal weight are decided by which comes later, so the host's stylesheet has to
    // stand before the elements' own rules if those are to win.
    EXPECT_LT(page.find(AccessStyle()), page.find("#spokewise-menu-1-box\r\n{")) << file;
    EXPECT_NE(page.find(script), std::string::npos) << file;
    EXPECT_EQ(page.find("spokewise-access.css"), std::string::npos) << file;
    EXPECT_EQ(page.find("spokewise-access.js"), page.rfind("spokewise-access.js")) << file;
  }
  EXPECT_EQ(Page("empty.html").find("spokewise-access"), std::string::npos);
  EXPECT_EQ(Page("empty.html").find(":focus-visible"), std::string::npos);
}

TEST_F(Publishing, AProjectWithoutMenusGetsNoneOfTheHostsPageFiles) {
  Publish(OnePage({}));
  EXPECT_EQ(Page().find("spokewise-access"), std::string::npos);
  EXPECT_FALSE(fs::exists(out_ / "spokewise-access.css"));
  EXPECT_FALSE(fs::exists(out_ / "spokewise-access.js"));
}

TEST_F(Publishing, RefusesWhenAHostPageFileIsMissing) {
  const fs::path resources = base_ / "resources";
  fs::create_directories(resources);
  // Copies the scripts and leaves out the stylesheet. It is written into the page and not beside
  // it, but it has to be read from this folder all the same, so a publish without it is refused.
  for (const char* file : {"jquery-3.8.0.min.js", "spokewise-access.js"})
    fs::copy_file(fs::path(SPOKEWISE_RESOURCES) / file, resources / file);
  try {
    Publish(OnePage({{1, kRect, Record()}}), resources);
    ADD_FAILURE() << "published";
  } catch (const PublishError& error) {
    EXPECT_EQ(std::string(error.what()), "the page file \"spokewise-access.css\" is not in " + resources.string());
  }
  EXPECT_FALSE(fs::exists(out_));
}

// Whatever the host adds around them, the module's markup, stylesheet, breakpoint rules and
// script reach the page byte for byte as the module wrote them, for every element of the page.
struct ModuleTextCase {
  // `change` alters the first of the page's two elements, and an empty one leaves it at its
  // defaults; `name` becomes the last part of the test's name.
  const char* name;
  std::function<void(CPavixExtension&)> change;
};

class ModuleTextsOnThePage : public Publishing, public testing::WithParamInterface<ModuleTextCase> {};

TEST_P(ModuleTextsOnThePage, StandAsTheModuleWroteThem) {
  const std::vector<uint8_t> record = Record(GetParam().change);
  // The second element keeps the default record in every row and has a size of its own, 61 by 75.
  // If a setting or the size of the first element carried over to it, its texts would differ from
  // its reference.
  const std::vector<RECT> rects = {kRect, {500, 120, 561, 195}};
  Publish(OnePage({{1, rects[0], record}, {2, rects[1], Record()}}));
  const std::string page = Page();
  for (size_t index = 0; index < rects.size(); ++index) {
    auto reference = module_->CreateElement();
    reference->Move(&rects[index]);
    ASSERT_TRUE(LoadRecordOrReport(*reference, index == 0 ? record : Record(), "reference"));
    const Text id = u"spokewise-menu-" + text::FromAscii(std::to_string(index + 1));
    const std::string boxId = text::ToUtf8(id) + "-box";
    const std::string box = "<div class=\"spokewise-element\" id=\"" + boxId + "\">\r\n";
    // One unbroken piece of the stylesheet for this element: its box rule, the module's
    // stylesheet, its breakpoint rules for no particular width (-1), then the opening of the 768px
    // block with the rules for that width. Anything put between these parts would make the search
    // fail.
    std::string style =
        "#" + boxId + "\r\n{\r\n   left: " + std::to_string(rects[index].left) +
        "px;\r\n   top: " + std::to_string(rects[index].top) +
        "px;\r\n   width: " + std::to_string(rects[index].Width()) +
        "px;\r\n   height: " + std::to_string(rects[index].Height()) + "px;\r\n}\r\n" +
        WithId(reference->GetCSS(), id.c_str()) + WithId(reference->GetBreakPointCSS(0, 0, -1, 0), id.c_str()) +
        "@media (max-width: 768px)\r\n{\r\n" + WithId(reference->GetBreakPointCSS(0, 0, 768, 0), id.c_str());
    for (const std::string& text : {box + WithId(reference->GetHtml(u""), id.c_str()) + "</div>\r\n", style,
                                    WithId(reference->GetDocumentReadyScript(), id.c_str())})
      EXPECT_NE(page.find(text), std::string::npos) << "element " << index + 1 << " lacks:\n" << text;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ModuleTextsOnThePage,
                         testing::Values(ModuleTextCase{"Defaults", {}},
                                         ModuleTextCase{"FadeClosingOnClickWithATarget",
                                                        [](CPavixExtension& e) {
                                                          e.m_nAnimation = 2;
                                                          e.m_bCloseOnClick = 1;
                                                          // Index 0 exists because a new element already has
                                                          // items; SetLinks or RemoveAll before this would
                                                          // change that.
                                                          e.m_MenuItems[0].m_strTarget = u"_blank";
                                                        }},
                                         ModuleTextCase{"NoItems",
                                                        [](CPavixExtension& e) { e.m_MenuItems.RemoveAll(); }},
                                         ModuleTextCase{"RotateWithATabletSize",
                                                        [](CPavixExtension& e) {
                                                          e.m_nAnimation = 3;
                                                          e.m_BreakpointData.Set(u"768", u"16");
                                                        }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Publishing, GivesEveryElementOfAPageItsOwnId) {
  const RECT second{400, 100, 450, 180};
  // Both elements carry the number 1 in the project. The page's ids come from their place on the
  // page instead, so they still differ, and the click script that the second one asks for has to
  // name #spokewise-menu-2.
  Publish(OnePage({{1, kRect, Record()}, {1, second, Record([](CPavixExtension& e) { e.m_bCloseOnClick = 1; })}}));
  const std::string page = Page();
  EXPECT_EQ(page.find("$ID$"), std::string::npos);
  EXPECT_NE(page.find("<div class=\"spokewise-element\" id=\"spokewise-menu-1-box\">\r\n<div id=\"spokewise-menu-1\">"),
            std::string::npos);
  EXPECT_NE(page.find("<div class=\"spokewise-element\" id=\"spokewise-menu-2-box\">\r\n<div id=\"spokewise-menu-2\">"),
            std::string::npos);
  EXPECT_NE(
      page.find(
          "#spokewise-menu-2-box\r\n{\r\n   left: 400px;\r\n   top: 100px;\r\n   width: 50px;\r\n   height: 80px;"),
      std::string::npos);
  EXPECT_NE(page.find("   $(\"#spokewise-menu-2 a\").click(function(event)"), std::string::npos);
  EXPECT_NE(page.find("#spokewise-menu-2 .menu-trigger\r\n{\r\n   width: 50px;"), std::string::npos);
}

TEST_F(Publishing, CopiesLinkedFilesWhereTheLinksPoint) {
  fs::create_directories(base_ / "docs");
  std::ofstream(base_ / "docs" / "Report.PDF") << "report";
  Project project = OnePage({{1, kRect, Record([&](CPavixExtension& e) {
                                SetLinks(e, {"file://" + (base_ / "docs" / "Report.PDF").string(), "about.html"});
                              })}});
  // The extension is matched without regard to case and the folder's name is written in small
  // letters, papers, while the file keeps its own spelling, Report.PDF.
  project.publishFolders = {u"PDF|Papers"};
  Publish(project);
  EXPECT_EQ(ReadFile(out_ / "papers" / "Report.PDF"), "report");
  EXPECT_EQ(Hrefs(Page()), (std::vector<std::string>{"./papers/Report.PDF", "about.html"}));
}

TEST_F(Publishing, ALinkedFileNamedLikeTheScriptLibraryIsRefused) {
  fs::create_directories(base_ / "mine");
  // Neither file may replace the other: pages would load the user's file as their script library,
  // or the link would lead to the library. The publish is refused before the output folder is
  // made.
  std::ofstream(base_ / "mine" / "jquery-3.8.0.min.js") << "not the library";
  try {
    Publish(OnePage({{1, kRect, Record([&](CPavixExtension& e) {
                        SetLinks(e, {"file://" + (base_ / "mine" / "jquery-3.8.0.min.js").string()});
                      })}}));
    ADD_FAILURE() << "published";
  } catch (const PublishError& error) {
    EXPECT_NE(std::string(error.what()).find("would both be \"jquery-3.8.0.min.js\""), std::string::npos)
        << error.what();
  }
  EXPECT_FALSE(fs::exists(out_));
}

TEST_F(Publishing, EscapesTheTitleAndTheFontNames) {
  Publish(OnePage({{1, kRect, Record([](CPavixExtension& e) { e.m_strFontName = u"Odd--Font <x> & \"y\""; })}},
                  u"Tom & Jerry's <Home>"));
  const std::string page = Page();
  EXPECT_NE(page.find("<title>Tom &amp; Jerry's &lt;Home&gt;</title>\r\n"), std::string::npos);
  // Two hyphens in a row could help to end an HTML comment early, so the second is written as a
  // character reference. The stylesheet below needs no such change and keeps both hyphens, but
  // there the angle brackets and the quotes are dropped from the name.
  EXPECT_NE(page.find("<!-- Fonts: Odd-&#45;Font &lt;x&gt; &amp; &quot;y&quot; -->\r\n"), std::string::npos);
  EXPECT_NE(page.find("   font-family: Odd--Font x & y;\r\n"), std::string::npos);
}

// Smart links become plain links; the site is the project's pages, the first its home.
TEST_F(Publishing, ResolvesSmartLinksAgainstThePagesOfTheProject) {
  const std::vector<std::string> smartLinks = {
      "smartlink://back",     "smartlink://close",  "smartlink://print", "smartlink://reload", "smartlink://next",
      "smartlink://previous", "smartlink://parent", "smartlink://child", "smartlink://other",  "smartlinks.html"};
  const auto withLinks = [&](CPavixExtension& e) {
    SetLinks(e, smartLinks);
    // The sub-item's link adds no href to the page: the lists expected below hold ten entries, one
    // for each of the ten top-level items.
    e.m_MenuItems[0].m_SubItems.Add(Link("smartlink://next"));
  };
  Project project;
  for (const char16_t* file : {u"index.html", u"second.html", u"third.html"})
    project.pages.push_back({file, file, {{1, kRect, Record(withLinks)}}});
  Publish(project);
  const std::vector<std::string> actions = {"javascript:history.back()", "javascript:window.close()",
                                            "javascript:window.print()", "javascript:location.reload()"};
  const auto expect = [&](const std::string& next, const std::string& previous, const std::string& parent,
                          const std::string& child) {
    std::vector<std::string> hrefs = actions;
    hrefs.insert(hrefs.end(), {next, previous, parent, child, "#", "smartlinks.html"});
    return hrefs;
  };
  // The first page is the parent of the others, so the third page's parent is index.html and not
  // second.html, and the first page's child is the page after it. A direction that leads nowhere
  // gives "#".
  EXPECT_EQ(Hrefs(Page("index.html")), expect("second.html", "#", "#", "second.html"));
  EXPECT_EQ(Hrefs(Page("second.html")), expect("third.html", "index.html", "index.html", "#"));
  EXPECT_EQ(Hrefs(Page("third.html")), expect("#", "second.html", "index.html", "#"));
}

// What makes a publish fail before anything is written.
struct RefusalCase {
  const char* name;
  // Breaks one thing in a project that would otherwise publish, so the message can be put down to
  // that change. `message` is searched for as a part of the error's text, which leaves the rows
  // free to give just the telling words.
  std::function<void(Project&)> spoil;
  const char* resources;  // null: the program's folder
  std::string message;
};

class PublishRefusal : public Publishing, public testing::WithParamInterface<RefusalCase> {};

TEST_P(PublishRefusal, SaysWhyAndLeavesTheOutputFolderUntouched) {
  // The elements are numbered 3 and 4 so that a message naming them shows the project's own number
  // and not their place on the page, which is 1 for both.
  Project project = OnePage({{3, kRect, Record()}});
  project.pages.push_back({u"Second", u"second.html", {{4, kRect, Record()}}});
  GetParam().spoil(project);
  try {
    Publish(project, GetParam().resources ? fs::path(GetParam().resources) : fs::path(SPOKEWISE_RESOURCES));
    ADD_FAILURE() << "published";
  } catch (const PublishError& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
  }
  EXPECT_FALSE(fs::exists(out_));
}

// A record cut to 40 bytes and an empty one are refused by the element's number, and a backslash
// counts as a folder separator like a slash. The last row leaves the project alone and points to a
// resource folder that does not exist.
INSTANTIATE_TEST_SUITE_P(
    Cases, PublishRefusal,
    testing::Values(RefusalCase{"RecordEndsEarly", [](Project& p) { p.pages[1].elements[0].record.resize(40); },
                                nullptr, "page \"Second\", element 4: the record cannot be loaded"},
                    RefusalCase{"EmptyRecord", [](Project& p) { p.pages[0].elements[0].record.clear(); }, nullptr,
                                "page \"Home\", element 3: the record cannot be loaded"},
                    RefusalCase{"PageOutsideTheFolder", [](Project& p) { p.pages[1].fileName = u"../second.html"; },
                                nullptr, "page \"Second\": \"../second.html\" is not a plain file name"},
                    RefusalCase{"PageInASubFolder", [](Project& p) { p.pages[1].fileName = u"sub\\second.html"; },
                                nullptr, "is not a plain file name"},
                    RefusalCase{"PageWithoutName", [](Project& p) { p.pages[0].fileName = u""; }, nullptr,
                                "is not a plain file name"},
                    RefusalCase{"TwoPagesOneFile", [](Project& p) { p.pages[1].fileName = u"index.html"; }, nullptr,
                                "page \"Second\": \"index.html\" names the page \"index\" as another page does"},
                    RefusalCase{"ScriptLibraryMissing", [](Project&) {}, "/nonexistent",
                                "the page file \"jquery-3.8.0.min.js\" is not in /nonexistent"}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the volume folds case, names that differ only in the case of letters are one name.
TEST_F(Publishing, NamesDifferingInCaseCollideWhereTheVolumeFoldsCase) {
  // The folding case has to run first: it ends by checking that the output folder does not exist,
  // and the other case creates it. Whether names fold is passed in and not found out from the
  // volume, so both can be tested on one machine; the second needs a temporary folder on a volume
  // that keeps case apart.
  for (const bool folds : {true, false}) {
    SafeOutput output(out_, folds);
    output.AddBytes("Index.html", "one", "page \"One\"");
    output.AddBytes("docs/a.PDF", "a", "the linked file a");
    output.AddBytes("index.html", "two", "page \"Two\"");
    output.AddBytes("DOCS/a.pdf", "b", "the linked file b");
    if (!folds) {
      output.Commit();
      EXPECT_EQ(ReadFile(out_ / "Index.html"), "one");
      EXPECT_EQ(ReadFile(out_ / "DOCS" / "a.pdf"), "b");
      continue;
    }
    try {
      output.Commit();
      ADD_FAILURE() << "committed";
    } catch (const PublishError& error) {
      EXPECT_NE(std::string(error.what()).find("page \"One\" and page \"Two\" would both be \"index.html\""),
                std::string::npos)
          << error.what();
    }
    EXPECT_FALSE(fs::exists(out_));
  }
}

// The command, as a user runs it.
class PublishCommand : public Publishing {
 protected:
  ProgramResult Run(const std::vector<std::string>& arguments) const {
    // The module option belongs to the program and goes before the command's name; the arguments
    // of a test follow it.
    std::vector<std::string> all = {"--module", SPOKEWISE_MODULE, "publish"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return RunProgram(SPOKEWISE_PROGRAM, all);
  }
};

TEST_F(PublishCommand, PublishesTheDemoProjectAndPrintsThePagePath) {
  const std::string project = (base_ / "demo.swp").string();
  ASSERT_EQ(RunProgram(SPOKEWISE_PROGRAM, {"--module", SPOKEWISE_MODULE, "new", "--demo", project}).exitCode, 0);
  const ProgramResult result = Run({project, out_.string()});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  std::string pages;
  for (const char* page : {"index.html", "about.html", "guide.html"})
    pages += (fs::absolute(out_) / page).string() + "\n";
  // The output is compared whole: first the pages in the project's order, one path on a line, then
  // a line for each file copied. The demo has a single picture, which is kept in the project and
  // so is shown by name and not by a path.
  EXPECT_EQ(result.out, pages + "copied open-menu.svg (kept in the project) -> " +
                            (fs::absolute(out_) / "images/open-menu.svg").string() + "\n");
  EXPECT_EQ(result.err, "");
  EXPECT_NE(Page().find("<div id=\"spokewise-menu-1\">"), std::string::npos);
  for (const char* file : {"jquery-3.8.0.min.js", "spokewise-access.js"}) EXPECT_TRUE(fs::exists(out_ / file)) << file;
}

// Home's picture is the program's own drawing, kept in the project: an SVG with nothing fetched
// from elsewhere, published with its size and alternative text.
TEST_F(PublishCommand, TheDemoShowsAPictureItDrewItself) {
  const std::string project = (base_ / "demo.swp").string();
  ASSERT_EQ(RunProgram(SPOKEWISE_PROGRAM, {"--module", SPOKEWISE_MODULE, "new", "--demo", project}).exitCode, 0);
  ASSERT_EQ(Run({project, out_.string()}).exitCode, 0);
  const std::vector<ProjectImage> images = LoadProject(project).pages[0].images;
  ASSERT_EQ(images.size(), 1u);
  const std::string svg = ReadFile(out_ / "images" / "open-menu.svg");
  EXPECT_EQ(svg, std::string(images[0].bytes.begin(), images[0].bytes.end()));
  // Finding the text at position 0, with the search limited to that position, means that the file
  // begins with it. The closing "</svg>\n" below is seven characters long, which is where the 7
  // comes from.
  EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"240\" height=\"240\"", 0), 0u) << svg;
  EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
  for (const char* label : {">Home<", ">About<", ">Team<", ">Guide<", ">Email<"})
    EXPECT_NE(svg.find(label), std::string::npos) << label;
  // These are the ways an SVG could fetch something or run a script. The address in its xmlns
  // attribute is a name and is not fetched, so it does not count.
  for (const char* outside : {"href", "<script", "<image", "url("}) EXPECT_EQ(svg.find(outside), std::string::npos);
  EXPECT_NE(Page().find("<img src=\"images/open-menu.svg\" width=\"200\" height=\"200\" alt=\"The site's round "
                        "menu, open: Home, About, Team, Guide and Email around the button that closes it\">"),
            std::string::npos);
}

// The next publish into the folder tells its own files from the user's by the list it left
// there, and removes the pages it published before that the project no longer has.
TEST_F(PublishCommand, RemovesThePagesItPublishedBeforeThatTheProjectNoLongerHas) {
  const std::string project = (base_ / "demo.swp").string();
  ASSERT_EQ(RunProgram(SPOKEWISE_PROGRAM, {"--module", SPOKEWISE_MODULE, "new", "--demo", project}).exitCode, 0);
  ASSERT_EQ(Run({project, out_.string()}).exitCode, 0);
  // Everything in the folder is accounted for by the list the publish left, so nothing counts as
  // somebody else's. After mine.html is written it is the one name returned.
  EXPECT_TRUE(publish_record::OthersIn(out_, {}, 10).empty());
  std::ofstream(out_ / "mine.html") << "the user's own page";
  Project renamed = LoadProject(project);
  // Renaming the page in the project is how about.html becomes a page that it no longer has; the
  // next publish has to write team.html and take the old file away.
  renamed.pages[1].fileName = u"team.html";
  SaveProject(project, renamed);
  const ProgramResult again = Run({project, out_.string()});
  ASSERT_EQ(again.exitCode, 0) << again.err;
  EXPECT_FALSE(fs::exists(out_ / "about.html"));
  EXPECT_TRUE(fs::exists(out_ / "team.html"));
  EXPECT_TRUE(fs::exists(out_ / "mine.html"));
  EXPECT_EQ(publish_record::OthersIn(out_, {}, 10), std::vector<std::string>{"mine.html"});
  const auto listed = publish_record::Read(out_);
  ASSERT_TRUE(listed);
  // The list begins with the pages in the project's order, and the other published files come
  // after them, so only the first three names are compared.
  EXPECT_EQ(std::vector<std::string>(listed->begin(), listed->begin() + 3),
            (std::vector<std::string>{"index.html", "team.html", "guide.html"}));
  // A file of that name the program did not write is no list.
  std::ofstream(out_ / publish_record::kFileName) << "index.html\n";
  EXPECT_FALSE(publish_record::Read(out_));
}

// Files an earlier publish wrote that this one no longer writes go (a stylesheet the pages now
// hold, a picture no longer used); the user's files stay, and so does anything a record that is
// not the program's names outside the folder's own plain files.
TEST_F(PublishCommand, RemovesEveryFileItPublishedBeforeAndNoLongerWrites) {
  const std::string project = (base_ / "demo.swp").string();
  ASSERT_EQ(RunProgram(SPOKEWISE_PROGRAM, {"--module", SPOKEWISE_MODULE, "new", "--demo", project}).exitCode, 0);
  ASSERT_EQ(Run({project, out_.string()}).exitCode, 0);
  const std::vector<std::string> earlier = {"spokewise-access.css", "images/wheel.png"};
  const std::vector<std::string> kept = {"images/mine.png", ".hidden.css", "notes.txt"};
  fs::create_directories(out_ / "images");
  for (const std::string& name : earlier) std::ofstream(out_ / name) << "written by an earlier publish";
  for (const std::string& name : kept) std::ofstream(out_ / name) << "the user's own";
  std::ofstream(base_ / "outside.txt") << "not in the site";
  // Appending keeps the beginning of the list as the program wrote it, so it is still accepted as
  // the program's own. The first two names are plain files in the site and have to be removed. The
  // rest lead to a hidden file, out of the folder, to an absolute path or through "..", and have
  // to be passed over although the files they lead to exist.
  std::ofstream(out_ / publish_record::kFileName, std::ios::app)
      << "spokewise-access.css\nimages/wheel.png\n.hidden.css\n../outside.txt\n/" << (base_ / "outside.txt").string()
      << "\nimages/../notes.txt\n";
  const ProgramResult again = Run({project, out_.string()});
  ASSERT_EQ(again.exitCode, 0) << again.err;
  for (const std::string& name : earlier) EXPECT_FALSE(fs::exists(out_ / name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(out_ / name)) << name;
  EXPECT_TRUE(fs::exists(base_ / "outside.txt"));
  EXPECT_TRUE(fs::exists(out_ / "images/open-menu.svg"));
  EXPECT_TRUE(fs::exists(out_ / "index.html"));
}

struct BadProjectCase {
  // An empty `content` leaves the project file unwritten, which is how the row for a missing file
  // is made. `message` has to follow the program's name and the project's path directly, though
  // more text may come after it.
  const char* name;
  std::string content;  // empty: no file at all
  std::string message;
};

class PublishCommandRefusal : public PublishCommand, public testing::WithParamInterface<BadProjectCase> {};

TEST_P(PublishCommandRefusal, ExitsWithOneAndWritesNothing) {
  const fs::path project = base_ / "project.swp";
  if (!GetParam().content.empty()) std::ofstream(project, std::ios::binary) << GetParam().content;
  const ProgramResult result = Run({project.string(), out_.string()});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err.rfind("spokewise: " + project.string() + ": " + GetParam().message, 0), 0u) << result.err;
  EXPECT_FALSE(fs::exists(out_));
}

INSTANTIATE_TEST_SUITE_P(Cases, PublishCommandRefusal,
                         testing::Values(BadProjectCase{"Missing", "", "No such file or directory"},
                                         BadProjectCase{"NotAProject", "just some text", "the project is damaged"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PublishCommand, AFolderGivenAsTheProjectIsRefused) {
  const fs::path folder = base_ / "folder.swp";
  fs::create_directories(folder);
  const ProgramResult result = Run({folder.string(), out_.string()});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "spokewise: " + folder.string() + ": Is a directory\n");
  EXPECT_FALSE(fs::exists(out_));
}

TEST_F(PublishCommand, NeedsTheProjectAndTheOutputFolder) {
  // Exit code 2 stands for a wrong command line, as against 1 for a project that cannot be read.
  // The first entry spells out its type because the loop could not work out the element type from
  // the inner braces alone.
  for (const std::vector<std::string>& arguments : {std::vector<std::string>{}, {"one"}, {"one", "two", "three"}}) {
    const ProgramResult result = Run(arguments);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("(spokewise help publish shows its usage)"), std::string::npos) << result.err;
  }
}

// Every file under `folder` with its bytes.
std::map<std::string, std::string> FilesUnder(const fs::path& folder) {
  std::map<std::string, std::string> files;
  // Folders are entered as well, with a fixed text in place of bytes, so that an empty folder left
  // behind by a failed publish makes the two maps differ.
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    files[entry.path().lexically_relative(folder).string()] =
        entry.is_regular_file() ? ReadFile(entry.path()) : "(folder)";
  return files;
}

// Memory running out at any moment of a publish fails it, and the site published before stays
// as it was, every file of it.
TEST_F(Publishing, MemoryRunningOutHalfWayLeavesTheOutputFolderAsItWas) {
  const auto site = [](const char16_t* caption) {
    Project project;
    for (const char16_t* name : {u"index", u"about", u"guide"}) {
      const std::vector<uint8_t> record = Record([&](CPavixExtension& e) { e.m_MenuItems[0].m_strText = caption; });
      project.pages.push_back({name, Text(name) + u".html", {{1, kRect, record}, {2, kRect, record}}});
    }
    return project;
  };
  Publish(site(u"Old"));
  const auto before = FilesUnder(out_);
  const Project changed = site(u"New");
  // Counts the allocations of one whole publish, made into another folder so that the old site
  // stays in place. The changed project is built before the count starts, since the loop does not
  // build it again.
  const size_t start = heap_counter::Allocations();
  SitePublisher(*module_, SPOKEWISE_RESOURCES).Publish(changed, base_ / "scratch", {base_ / "project.swp", false});
  const size_t allocations = heap_counter::Allocations() - start;
  for (size_t eighth = 1; eighth < 8; ++eighth) {
    // Sets the failure at one eighth of the publish after another: with 8,000 allocations it would
    // come after 1,000, then 2,000, up to 7,000. Multiplying before dividing keeps a small count
    // from being rounded down to 0, which would switch the failure off.
    heap_counter::FailAllocationAfter(allocations * eighth / 8);
    EXPECT_ANY_THROW(Publish(changed)) << eighth << "/8";
    // Has to come before the comparison, because FilesUnder allocates memory too and could run
    // into a failure that is still set.
    heap_counter::FailAllocationAfter(0);
    EXPECT_EQ(FilesUnder(out_), before) << eighth << "/8";
  }
  // The same project publishes once memory is no longer short, which shows that the failures above
  // came from the allocations and not from the project.
  Publish(changed);
  EXPECT_NE(FilesUnder(out_), before);
}

// Memory running out at any allocation of a publish that puts its files in one by one fails it,
// and the folder is as it was, or the publish succeeds; either way the folder is one site whole
// once the next publish has followed the journal, if one was left.
TEST_F(Publishing, MemoryRunningOutWhileFilesGoInOneByOneLeavesOneSite) {
  const auto commit = [](const fs::path& out) {
    // One commit with each kind of change: index.html is replaced, about.html is added, intro.pdf
    // needs two new folders and gone.html is removed. The placing is asked for by name, so the
    // files go in one by one whatever the volume could do.
    SafeOutput output(out, false, SafeOutput::Placing::OneByOne);
    output.AddBytes("index.html", "the new index", "page \"Home\"");
    output.AddBytes("about.html", "the new about", "page \"About\"");
    output.AddBytes("docs/guides/intro.pdf", "%PDF", "the linked file intro.pdf");
    output.Remove("gone.html");
    output.Commit();
  };
  const auto oldSite = [](const fs::path& out) {
    // Clears away whatever the round before left, a journal or half-placed files included, so that
    // each round starts from the same old site. It returns that site's contents for the
    // comparison.
    fs::remove_all(out);
    fs::create_directories(out);
    std::ofstream(out / "index.html") << "the old index";
    std::ofstream(out / "gone.html") << "a page the project no longer has";
    return FilesUnder(out);
  };
  const auto before = oldSite(out_);
  // The count is taken on a publish over the old site, the same work the loop repeats, so each of
  // its allocations can be made to fail in turn. The folder it leaves behind is the new site that
  // a successful round has to match.
  const size_t start = heap_counter::Allocations();
  commit(out_);
  const size_t allocations = heap_counter::Allocations() - start;
  const auto after = FilesUnder(out_);
  for (size_t failing = 0; failing < allocations; ++failing) {
    oldSite(out_);
    // The count starts at one because 0 means that no allocation fails.
    heap_counter::FailAllocationAfter(failing + 1);
    bool failed = false;
    try {
      // Catches bad_alloc alone, so an error of another kind would end the test as a failure. A
      // round that throws nothing has coped with the failed allocation and counts as a successful
      // publish.
      commit(out_);
    } catch (const std::bad_alloc&) {
      failed = true;
    }
    heap_counter::FailAllocationAfter(0);
    // Stands for the start of the next publish and follows the journal if the failed one left it;
    // without a journal there is nothing to put back. Memory has to be available again by now,
    // which is why the failure is switched off first.
    SafeOutput::PutBackInterrupted(out_);
    // A publish that threw has to end as the old site and one that did not as the new site, so
    // neither a mixture nor the wrong one of the two passes. The assertion stops at the first
    // allocation that goes wrong and names it.
    ASSERT_EQ(FilesUnder(out_), failed ? before : after) << "allocation " << failing << " of " << allocations;
  }
}

}  // namespace
