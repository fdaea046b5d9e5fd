// The site as the project makes it: the layouts' fallback, the names a site may use, and the
// site structure text every page's elements are given.
#include <gtest/gtest.h>

#include <algorithm>

#include "host/project/Layout.h"
#include "host/project/SiteNames.h"
#include "host/project/SiteStructureText.h"
#include "site/SitePageLookup.h"

namespace {

// Only the desktop rectangle is mandatory. A lookup for a narrower layout goes outwards until a
// rectangle is found: with desktop and phone set, the tablet gets the desktop's, while with
// desktop and tablet set, the phone gets the tablet's.
TEST(LayoutTest, ANarrowerLayoutTakesTheNextWiderOnesRectangle) {
  const RECT desktop{0, 0, 72, 72}, tablet{10, 10, 82, 82}, phone{20, 20, 60, 60};
  struct Case {
    LayoutRects rects;
    // The expected results of In(). In the rows below, the same names mean the constants declared
    // above, since a struct's members are not in scope in its initialisers.
    RECT tablet, phone;
  } cases[] = {
      {LayoutRects(desktop), desktop, desktop},
      {LayoutRects(desktop, tablet), tablet, tablet},
      {LayoutRects(desktop, std::nullopt, phone), desktop, phone},
      {LayoutRects(desktop, tablet, phone), tablet, phone},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.rects.In(Layout::kDesktop), desktop);
    EXPECT_EQ(c.rects.In(Layout::kTablet), c.tablet);
    EXPECT_EQ(c.rects.In(Layout::kPhone), c.phone);
  }
  LayoutRects moved(desktop);
  moved.Set(Layout::kPhone, phone);
  EXPECT_EQ(moved.Own(Layout::kPhone), phone);
  // Own() tells a rectangle that was set from an inherited one: it has none for the tablet here,
  // although In() would answer with the desktop's.
  EXPECT_FALSE(moved.Own(Layout::kTablet));
  EXPECT_EQ(moved.In(Layout::kDesktop), desktop);
  EXPECT_EQ(BreakpointKey(Layout::kDesktop), -1);
  EXPECT_EQ(BreakpointKey(Layout::kTablet), 768);
  EXPECT_EQ(BreakpointKey(Layout::kPhone), 480);
}

TEST(SiteNamesTest, SaysWhyANameCannotBeUsed) {
  struct Case {
    // Each check returns the reason a name is refused, or an empty string when the name is usable.
    // The shared signature lets one table drive all three.
    std::string (*check)(TextView);
    const char16_t* name;
    bool usable;
  } cases[] = {
      {PageFileNameProblem, u"index.html", true},
      {PageFileNameProblem, u"About-Us.HTM", true},
      {PageFileNameProblem, u"über.html", true},
      {PageFileNameProblem, u"about", false},
      {PageFileNameProblem, u".html", false},
      {PageFileNameProblem, u"about us.html", false},
      {PageFileNameProblem, u"a\"b.html", false},
      {PageFileNameProblem, u"docs/a.html", false},
      {PageFileNameProblem, u"a#b.html", false},
      {PageFileNameProblem, u"a\tb.html", false},
      {FolderNameProblem, u"Help & Support", true},
      {FolderNameProblem, u"", false},
      {FolderNameProblem, u"a<b", false},
      {FolderNameProblem, u"a/b", false},
      {BookmarkNameProblem, u"team", true},
      {BookmarkNameProblem, u"Section_2-a", true},
      {BookmarkNameProblem, u"2nd", false},
      {BookmarkNameProblem, u"our team", false},
      {BookmarkNameProblem, u"", false},
      {BookmarkNameProblem, u"spokewise-menu-1", false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.check(c.name).empty(), c.usable) << text::ToUtf8(c.name);
  // Only the last dot starts the extension; cutting at the first would leave "about".
  EXPECT_EQ(PageName(u"about.us.html"), u"about.us");
}

// The tests below address these pages by position, so their order matters: 0 has the two
// bookmarks, 1 lies in Docs, 2 is at the top. The folder Empty has no page on purpose. Titles
// differ from file names, which shows which of the two a result came from.
Project Site() {
  Project project;
  project.folders = {u"Docs", u"Empty"};
  project.pages.push_back({u"Home", u"index.html", {}, u"", {{u"top", {}}, {u"news", {}}}});
  project.pages.push_back({u"Guide", u"guide.html", {}, u"Docs", {}});
  project.pages.push_back({u"About us", u"about.html", {}, u"", {}});
  return project;
}

// The unspoiled site must pass first, or the throws below would prove nothing. Page names collide
// without regard to their extension, INDEX.htm with index.html, and across folders, as pages 1 and
// 2 do below.
TEST(SiteNamesTest, RefusesASiteWhosePagesOrBookmarksCollide) {
  EXPECT_NO_THROW(CheckSite(Site()));
  const struct {
    const char* what;
    void (*spoil)(Project&);
  } cases[] = {
      {"two pages of one name", [](Project& p) { p.pages[2].fileName = u"INDEX.htm"; }},
      // Volumes that fold case or normalise names keep one of these.
      {"two pages whose names fold alike",
       [](Project& p) {
         // Folding limited to ASCII letters would miss this pair.
         p.pages[1].fileName = u"\u00E9t\u00E9.html";
         p.pages[2].fileName = u"\u00C9T\u00C9.html";
       }},
      {"two pages of one name in two forms",
       [](Project& p) {
         // One precomposed character against a plain e followed by a combining accent: they are
         // equal only after normalisation.
         p.pages[1].fileName = u"\u00E9.html";
         p.pages[2].fileName = u"e\u0301.html";
       }},
      {"two pages of one name folded fully",
       [](Project& p) {
         // Full case folding turns the sharp s into "ss"; a mapping of one character to one would
         // keep these names apart.
         p.pages[1].fileName = u"stra\u00DFe.html";
         p.pages[2].fileName = u"STRASSE.html";
       }},
      {"two folders whose names fold alike", [](Project& p) { p.folders.push_back(u"DOCS"); }},
      {"a page in a folder not there", [](Project& p) { p.pages[1].folder = u"Gone"; }},
      {"two folders of one name", [](Project& p) { p.folders.push_back(u"docs"); }},
      {"two bookmarks of one name", [](Project& p) { p.pages[0].bookmarks[1].name = u"Top"; }},
      {"a file name a link cannot hold", [](Project& p) { p.pages[1].fileName = u"our guide.html"; }},
      {"a bookmark that is no id", [](Project& p) { p.pages[0].bookmarks[0].name = u"a b"; }},
  };
  for (const auto& c : cases) {
    // A fresh site for each case, so that the throw can come only from that case's change.
    Project project = Site();
    c.spoil(project);
    EXPECT_THROW(CheckSite(project), ProjectError) << c.what;
  }
}

TEST(SiteNamesTest, FoldsOnlyWhatNamesTheSameAndSaysAControlCharacterWhole) {
  EXPECT_EQ(FoldedName(u"\u00C9t\u00E9"), FoldedName(u"e\u0301T\u00C9"));
  EXPECT_NE(FoldedName(u"\u00E9"), FoldedName(u"e"));
  // The dotless i is a letter of its own, so folding must not merge it with i.
  EXPECT_NE(FoldedName(u"\u0131"), FoldedName(u"i"));
  Project project = Site();
  // The explicit length keeps all eight characters; without it the string would end at the zero,
  // as "a".
  project.pages[1].fileName = std::u16string(u"a\0b.html", 8);
  try {
    CheckSite(project);
    ADD_FAILURE() << "a zero character in a page name";
  } catch (const ProjectError& error) {
    // The zero has to be spelled out: what() is a C string, so a raw one would cut the message off
    // after the a.
    EXPECT_STREQ(error.what(), "page \"Guide\": \"a\\x00b.html\" is not a plain file name");
  }
}

// The name attribute comes from the file name without its extension, not from the title: Home is
// listed as "index". An empty folder still gets both its tags.
TEST(SiteStructureTextTest, ListsTheTopPagesThenEachFolderWithTheCurrentPageMarked) {
  EXPECT_EQ(SiteStructureText(Site(), 0),
            u"<site>\n"
            u"  <page name=\"index\" url=\"./index.html\" current_page=\"true\">\n"
            u"    <bookmark name=\"top\"/>\n"
            u"    <bookmark name=\"news\"/>\n"
            u"  </page>\n"
            u"  <page name=\"about\" url=\"./about.html\"/>\n"
            u"  <folder name=\"Docs\">\n"
            u"    <page name=\"guide\" url=\"./guide.html\"/>\n"
            u"  </folder>\n"
            u"  <folder name=\"Empty\">\n"
            u"  </folder>\n"
            u"</site>\n");
  const Text guide = SiteStructureText(Site(), 1);
  EXPECT_NE(guide.find(u"<page name=\"guide\" url=\"./guide.html\" current_page=\"true\"/>"), Text::npos);
  // The first and last occurrence coincide, so exactly one page is marked.
  EXPECT_EQ(guide.find(u"current_page"), guide.rfind(u"current_page"));
  // Without a page index no page is marked.
  EXPECT_EQ(SiteStructureText(Site()).find(u"current_page"), Text::npos);
}

// What the item dialog does with a page link it reopens: the page name from the file name after
// "./", that page looked up by name, its bookmarks offered; and the page being edited found.
TEST(SiteStructureTextTest, LinksPickedWithSelectPageFindTheirPageAgain) {
  const Project project = Site();
  CSiteStructure site;
  // The written text goes through the real parser, so this also holds the writer and the reader to
  // the same format.
  site.Parse(SiteStructureText(project, 2));
  for (const ProjectPage& page : project.pages) {
    CSiteNode* node = site_page_lookup::FindPageByName(site, PageName(page.fileName));
    ASSERT_TRUE(node) << text::ToUtf8(page.fileName);
    EXPECT_EQ(site.GetAttribute(node, u"url"), u"./" + page.fileName);
    TextList expected{u""};
    for (const ProjectBookmark& bookmark : page.bookmarks) expected.push_back(bookmark.name);
    // The empty entry stays in front and only the names after it are sorted: top, news becomes "",
    // news, top.
    std::sort(expected.begin() + 1, expected.end());
    EXPECT_EQ(site_page_lookup::BookmarkEntries(site, *node), expected);
  }
  EXPECT_EQ(site.GetAttribute(site_page_lookup::FindCurrentPage(site), u"name"), u"about");
}

// CheckSite would refuse this project, yet the text must still be well formed. The quote and the
// bracket are dropped from name and url alike, and a page whose folder is not listed is kept at
// the top instead of being lost.
TEST(SiteStructureTextTest, LeavesOutWhatWouldEndAValueAndListsStrayPagesAtTheTop) {
  Project project;
  project.pages.push_back({u"Odd", u"a\"b>c.html", {}, u"Nowhere", {}});
  EXPECT_EQ(SiteStructureText(project),
            u"<site>\n"
            u"  <page name=\"abc\" url=\"./abc.html\"/>\n"
            u"</site>\n");
}

}  // namespace
