// A site of several pages through the program as a designer uses it: published with its links
// between pages, its bookmarks and each layout's places; the warnings before publishing; the
// project as JSON and back; a project of the first format opened.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

#include "core/PavixExtension.h"
#include "host/module/ElementRecord.h"
#include "host/project/Project.h"
#include "platform/Archive.h"
#include "support/FileBytes.h"
#include "support/RunProgram.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

CMenuItem Item(const char16_t* text, const char16_t* url) {
  CMenuItem item;
  item.m_strText = text;
  item.m_strURL = url;
  return item;
}

// A menu of the given items, made in this process with the module's own code.
std::vector<uint8_t> Menu(std::vector<CMenuItem> items) {
  CPavixExtension element;
  // A new element comes with items of its own; without this they would precede the given ones and
  // shift the button numbers.
  element.m_MenuItems.RemoveAll();
  for (CMenuItem& item : items) element.m_MenuItems.Add(item);
  return RecordBytes(element);
}

class SiteTest : public testing::Test {
 protected:
  // The arguments start with the subcommand, since the module option is put in front of them.
  ProgramResult Host(const std::vector<std::string>& arguments) const {
    std::vector<std::string> all = {"--module", SPOKEWISE_MODULE};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return RunProgram(SPOKEWISE_PROGRAM, all);
  }

  // Home with a bookmark, About with its team, Guide in the folder Help; Home's menu links to
  // all of them and the team, and has an item with a nested one, an empty link, a missing file
  // and links to a page and a bookmark that are not there.
  Project ThreePages() const {
    CMenuItem nested = Item(u"More", u"./guide.html");
    nested.m_SubItems.Add(Item(u"Hidden", u"./about.html"));
    const std::vector<uint8_t> home =
        Menu({Item(u"About", u"./about.html"), Item(u"Team", u"./about.html#team"), nested, Item(u"Nothing", u""),
              Item(u"Gone", u"file:///nonexistent/gone.pdf"), Item(u"Lost", u"./lost.html"),
              Item(u"Nobody", u"./about.html#nobody")});
    const std::vector<uint8_t> back = Menu({Item(u"Home", u"./index.html#top")});
    Project project;
    project.folders = {u"Help"};
    project.pages.push_back(
        {u"Home",
         u"index.html",
         {{1, {RECT{440, 260, 512, 332}, RECT{348, 240, 420, 312}, RECT{151, 220, 223, 292}}, home}},
         u"",
         {{u"top", {0, 0}}}});
    project.pages.push_back({u"About",
                             u"about.html",
                             {{2, {RECT{100, 100, 172, 172}, std::nullopt, RECT{10, 20, 58, 68}}, back}},
                             u"",
                             {{u"team", {40, 900}}}});
    project.pages.push_back({u"Guide", u"guide.html", {{3, RECT{300, 300, 372, 372}, back}}, u"Help"});
    return project;
  }

  // Must stay the first member: the two paths below are built from it.
  TemporaryFolder folder_{"spokewise-site"};
  const fs::path project_ = folder_.Path() / "site.swp";
  const fs::path out_ = folder_.Path() / "out";
};

TEST_F(SiteTest, PublishesEveryPageWithItsAnchorsAndEachLayoutsPlaces) {
  SaveProject(project_.string(), ThreePages());
  const ProgramResult result = Host({"publish", project_.string(), out_.string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  std::string pages;
  for (const char* page : {"index.html", "about.html", "guide.html"})
    pages += (fs::absolute(out_) / page).string() + "\n";
  EXPECT_EQ(result.out, pages);

  const std::string home = ReadFile(out_ / "index.html");
  EXPECT_NE(home.find("<a class=\"button button1\" href=\"./about.html\">About</a>"), std::string::npos);
  EXPECT_NE(home.find("<a class=\"button button2\" href=\"./about.html#team\">Team</a>"), std::string::npos);
  EXPECT_NE(home.find("#top { left: 0px; top: 0px; }\r\n"), std::string::npos);
  // Each narrower layout's place inside its query, before that layout's font-size rule.
  const std::string box = "#spokewise-menu-1-box\r\n{\r\n   left: ";
  EXPECT_NE(
      home.find(box + "440px;\r\n   top: 260px;\r\n   width: 72px;\r\n   height: 72px;\r\n}\r\n#spokewise-menu-1\r\n"),
      std::string::npos);
  EXPECT_NE(home.find("@media (max-width: 768px)\r\n{\r\n" + box +
                      "348px;\r\n   top: 240px;\r\n   width: 72px;\r\n   height: 72px;\r\n}\r\n"
                      "#spokewise-menu-1 .button\r\n{\r\n   font-size: 13px;\r\n}\r\n}\r\n"),
            std::string::npos);
  EXPECT_NE(home.find("@media (max-width: 480px)\r\n{\r\n" + box + "151px;\r\n   top: 220px;\r\n"), std::string::npos);

  // About has no Tablet place of its own: the tablet query leaves the box where it is; the phone
  // one moves it and, at its smaller size, gives the element's stylesheet for 48 pixels.
  const std::string about = ReadFile(out_ / "about.html");
  EXPECT_NE(about.find("#team { left: 40px; top: 900px; }\r\n"), std::string::npos);
  EXPECT_NE(
      about.find(
          "@media (max-width: 768px)\r\n{\r\n#spokewise-menu-1 .button\r\n{\r\n   font-size: 13px;\r\n}\r\n}\r\n"),
      std::string::npos);
  const size_t phone = about.find(
      "@media (max-width: 480px)\r\n{\r\n#spokewise-menu-1-box\r\n{\r\n   left: 10px;\r\n   top: 20px;\r\n   width: "
      "48px;");
  ASSERT_NE(phone, std::string::npos);
  EXPECT_NE(about.find("#spokewise-menu-1 .menu-trigger\r\n{\r\n   width: 48px;", phone), std::string::npos);
  EXPECT_TRUE(fs::exists(out_ / "guide.html"));
}

TEST_F(SiteTest, SaysBeforePublishingWhatWillNotReachThePages) {
  Project project = ThreePages();
  project.pages[0].description = u"The home page";
  project.pages[2].description = u"A guide";
  project.pages[2].texts = {{RECT{0, 0, 100, 100}, u"[x](./lost.html#a) [y](JavaScript:alert(1)) [z](./about.html)"}};
  SaveProject(project_.string(), project);
  const ProgramResult result = Host({"publish", project_.string(), out_.string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::string where = "spokewise: warning: page \"Home\" (index.html), radial menu 1: the item ";
  EXPECT_EQ(
      result.err,
      where + "\"More\" holds 1 nested item, which is kept in the project but not published\n" + where +
          "\"Nothing\" has no link, so that it reloads the page\n" + where +
          "\"Gone\" links to the local file /nonexistent/gone.pdf, which is not there\n" + where +
          "\"Lost\" links to ./lost.html, a page the site does not have\n" + where +
          "\"Nobody\" links to ./about.html#nobody, but the page \"About\" has no bookmark \"nobody\"\n" +
          "spokewise: warning: page \"About\" (about.html) has no description, which search engines show under "
          "its title\n"
          "spokewise: warning: page \"Guide\" (guide.html), text block 1 links to ./lost.html#a, a page the site "
          "does not have\n"
          "spokewise: warning: page \"Guide\" (guide.html), text block 1 links with \"javascript:\", which a page's "
          "text may not use\n"
          // Open, the menus reach past a phone's window.
          "spokewise: warning: page \"Home\" (index.html), radial menu 1, Phone layout: the open menu reaches from "
          "x -11 to 385 and from y 70, past the page's left and right edges (a page 375 pixels wide)\n"
          "spokewise: warning: page \"About\" (about.html), radial menu 2, Phone layout: the open menu reaches from "
          "x -2 to 70 and from y 20, past the page's left edge\n" +
          // What the publish then did.
          "spokewise: skipped /nonexistent/gone.pdf: there is no such file\n");
}

// A relative local file is read against the project file's folder by the warnings as by the
// publish, wherever the program runs: warned of is only what the publish then skips.
TEST_F(SiteTest, WarnsOfTheLocalFilesThePublishDoesNotFind) {
  fs::create_directories(folder_.Path() / "docs");
  std::ofstream(folder_.Path() / "docs" / "guide.pdf") << "the guide";
  Project project = ThreePages();
  for (ProjectPage& page : project.pages) page.description = u"A page";
  project.pages[0].elements[0].record =
      Menu({Item(u"Guide", u"file://docs/guide.pdf"), Item(u"Gone", u"file://docs/gone.pdf")});
  SaveProject(project_.string(), project);
  const ProgramResult result = Host({"publish", project_.string(), out_.string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  std::string aboutFiles;
  std::istringstream lines(result.err);
  for (std::string line; std::getline(lines, line);)
    if (line.find(".pdf") != std::string::npos) aboutFiles += line + "\n";
  EXPECT_EQ(aboutFiles,
            "spokewise: warning: page \"Home\" (index.html), radial menu 1: the item \"Gone\" links to the local file "
            "docs/gone.pdf, which is not there\n"
            "spokewise: skipped docs/gone.pdf: there is no such file\n");
  EXPECT_EQ(ReadFile(out_ / "guide.pdf"), "the guide");
}

#ifdef SPOKEWISE_WITH_UI
// A caption wider than its button is said by the command, in each layout, as the editor says it:
// measured in the fonts the system has, so the width itself is not checked.
TEST_F(SiteTest, WarnsOfACaptionWiderThanItsButton) {
  Project project;
  project.pages.push_back(
      {u"Home",
       u"index.html",
       {{1, RECT{500, 300, 572, 372}, Menu({Item(u"Go", u"./index.html"), Item(u"Far too long a caption", u"")})}}});
  project.pages[0].description = u"A page";
  SaveProject(project_.string(), project);
  const ProgramResult result = Host({"publish", project_.string(), out_.string()});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  std::vector<std::string> layouts;
  std::istringstream lines(result.err);
  const std::regex caption(
      "spokewise: warning: page \"Home\" \\(index\\.html\\), radial menu 1, (\\w+) layout: the caption \"Far too "
      "long a caption\" is [0-9]+ pixels wide, wider than its 72-pixel button");
  for (std::string line; std::getline(lines, line);) {
    std::smatch found;
    if (line.find("the caption") != std::string::npos) {
      ASSERT_TRUE(std::regex_match(line, found, caption)) << line;
      layouts.push_back(found[1]);
    }
  }
  EXPECT_EQ(layouts, (std::vector<std::string>{"Desktop", "Tablet", "Phone"}));
}
#endif

TEST_F(SiteTest, ExportAndImportGiveTheSameProject) {
  SaveProject(project_.string(), ThreePages());
  const ProgramResult exported = Host({"export", project_.string()});
  ASSERT_EQ(exported.exitCode, 0) << exported.err;
  const fs::path json = folder_.Path() / "site.json";
  std::ofstream(json, std::ios::binary) << exported.out;
  const fs::path copy = folder_.Path() / "copy.swp";
  const ProgramResult imported = Host({"import", json.string(), copy.string()});
  ASSERT_EQ(imported.exitCode, 0) << imported.err;
  EXPECT_EQ(ReadFile(copy), ReadFile(project_));
  EXPECT_EQ(Host({"export", copy.string()}).out, exported.out);

  // A project that is there is replaced only when asked.
  const ProgramResult again = Host({"import", json.string(), copy.string()});
  EXPECT_EQ(again.exitCode, 1);
  EXPECT_NE(again.err.find("(--force replaces it)"), std::string::npos) << again.err;
  EXPECT_EQ(Host({"import", "--force", json.string(), copy.string()}).exitCode, 0);
}

TEST_F(SiteTest, ImportRefusesAMalformedFileInOneLineAndWritesNothing) {
  SaveProject(project_.string(), ThreePages());
  const std::string good = Host({"export", project_.string()}).out;
  CPavixExtension element;
  std::vector<uint8_t> shortRecord = RecordBytes(element);
  shortRecord.resize(40);
  const struct {
    const char* name;
    std::string json;
    std::string message;
  } cases[] = {
      {"no JSON", "{\"format\": ", "line 1, column 12: syntax error"},
      {"a wrong type", std::string(good).replace(good.find("\"x\": 0"), 6, "\"x\": \"0\""),
       "pages[0].bookmarks[0].x: is not a whole number"},
      {"a record that ends early", std::string(good).replace(good.find("\"record\": \"") + 11, 0, "AAAA"),
       "pages[0].elements[0].record"},
  };
  for (const auto& c : cases) {
    const fs::path json = folder_.Path() / "bad.json";
    std::ofstream(json, std::ios::binary | std::ios::trunc) << c.json;
    const fs::path target = folder_.Path() / "never.swp";
    const ProgramResult result = Host({"import", json.string(), target.string()});
    EXPECT_EQ(result.exitCode, 1) << c.name;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << c.name << ": " << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << c.name << ": " << result.err;
    EXPECT_FALSE(fs::exists(target)) << c.name;
  }
}

// The first format, as that version of the program wrote it.
TEST_F(SiteTest, AProjectOfTheFirstFormatOpensAndSavesAsTheCurrentOne) {
  CPavixExtension element;
  Archive ar;
  ar.WriteText(u"Spokewise project");
  ar.WriteInt(1);
  ar.WriteText(u"<site><page name=\"Home\" url=\"./index.html\"/></site>");
  ar.WriteCount(0);
  ar.WriteCount(1);
  ar.WriteText(u"Home");
  ar.WriteText(u"index.html");
  ar.WriteCount(1);
  for (int32_t edge : {1, 240, 240, 312, 312}) ar.WriteInt(edge);
  ar.WriteBlob(RecordBytes(element));
  std::ofstream(project_, std::ios::binary) << std::string(ar.Bytes().begin(), ar.Bytes().end());

  const ProgramResult published = Host({"publish", project_.string(), out_.string()});
  EXPECT_EQ(published.exitCode, 0) << published.err;
  EXPECT_NE(ReadFile(out_ / "index.html").find("<div id=\"spokewise-menu-1\">"), std::string::npos);
  const ProgramResult exported = Host({"export", project_.string()});
  ASSERT_EQ(exported.exitCode, 0) << exported.err;
  EXPECT_NE(exported.out.find("\"desktop\": [\n            240,"), std::string::npos) << exported.out;
  const fs::path json = folder_.Path() / "old.json";
  std::ofstream(json, std::ios::binary) << exported.out;
  const fs::path saved = folder_.Path() / "saved.swp";
  ASSERT_EQ(Host({"import", json.string(), saved.string()}).exitCode, 0);
  const Project reopened = LoadProject(saved.string());
  ASSERT_EQ(reopened.pages.size(), 1u);
  EXPECT_EQ(reopened.pages[0].elements[0].record, RecordBytes(element));
  EXPECT_NE(ReadFile(saved), ReadFile(project_));
}

}  // namespace
