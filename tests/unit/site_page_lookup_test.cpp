// What the menu item dialog looks up in the site structure: the page being edited, a page by its
// name and a page's bookmarks, letter case aside, below the root, the first in pre-order.
#include <gtest/gtest.h>

#include <string>

#include "site/SitePageLookup.h"

namespace {

using namespace site_page_lookup;

// The root has what the searches look for, and is never found; "Guide" comes before "home" in
// pre-order.
const char16_t kSite[] =
    uR"(<site name="Home" current_page="true">
  <folder name="Docs">
    <page name="Intro" current_page="false"/>
    <page name="Guide" current_page="TRUE">
      <bookmark name="b"/><Bookmark name="A"/><note name="n"/><bookmark name="c"><bookmark name="inner"/></bookmark>
    </page>
  </folder>
  <page name="home" current_page="true"/>
</site>)";

std::string NameOf(CSiteStructure& site, const CSiteNode* node) {
  return node ? text::ToUtf8(site.GetAttribute(node, u"name")) : "(none)";
}

TEST(SitePageLookup, SearchesFindTheFirstNodeBelowTheRootLetterCaseAside) {
  CSiteStructure site;
  site.Parse(kSite);
  EXPECT_EQ(NameOf(site, FindCurrentPage(site)), "Guide");
  const struct {
    const char16_t* name;
    const char* found;
  } cases[] = {{u"HOME", "home"}, {u"guide", "Guide"}, {u"Docs", "Docs"}, {u"", "(none)"}, {u"Missing", "(none)"}};
  for (const auto& each : cases) EXPECT_EQ(NameOf(site, FindPageByName(site, each.name)), each.found) << each.found;

  CSiteStructure empty;
  EXPECT_EQ(FindCurrentPage(empty), nullptr);
  empty.Parse(u"<site current_page=\"true\" name=\"Home\">");
  EXPECT_EQ(FindCurrentPage(empty), nullptr);
  EXPECT_EQ(FindPageByName(empty, u"Home"), nullptr);
}

TEST(SitePageLookup, BookmarkEntriesAreTheEmptyOneThenThePageBookmarksSortedLetterCaseAside) {
  CSiteStructure site;
  site.Parse(kSite);
  CSiteNode* guide = FindPageByName(site, u"Guide");
  ASSERT_NE(guide, nullptr);
  EXPECT_EQ(BookmarkEntries(site, *guide), (TextList{u"", u"A", u"b", u"c"}));
  EXPECT_EQ(BookmarkEntries(site, *FindPageByName(site, u"Intro")), TextList{u""});
}

TEST(SitePageLookup, APageAMillionLevelsDeepIsFound) {
  constexpr size_t kDepth = 1000000;
  Text deep = u"<site>";
  deep.reserve(kDepth * 10);
  for (size_t level = 0; level < kDepth; ++level) deep += u"<folder>";
  deep += u"<page name=\"Bottom\" current_page=\"true\"/>";
  CSiteStructure site;
  site.Parse(deep);
  CSiteNode* bottom = FindCurrentPage(site);
  EXPECT_EQ(NameOf(site, bottom), "Bottom");
  EXPECT_EQ(FindPageByName(site, u"bottom"), bottom);
}

}  // namespace
