// The editor's model without its window: the site's changes as single operations, each refused
// whole when the site's rules say no, links following a renamed page, and the layouts.
#include <gtest/gtest.h>

#include <functional>

#include "core/PavixExtension.h"
#include "host/editor/EditSession.h"
#include "host/module/ElementRecord.h"
#include "support/LoadedModuleTest.h"

namespace {

class EditSessionTest : public LoadedModuleTest {
 protected:
  // Home with a menu linking to About and its team, and About.
  Project TwoPages() const {
    CPavixExtension element;
    // Three addresses that differ after the file name: the page itself, a bookmark on it, and a
    // longer name that merely begins the same. A rename that replaced by prefix would wrongly
    // change the third.
    element.m_MenuItems[0].m_strURL = u"./about.html";
    element.m_MenuItems[1].m_strURL = u"./about.html#team";
    element.m_MenuItems[2].m_strURL = u"./about.htmlx";
    Project project;
    project.pages.push_back({u"Home", u"index.html", {{1, RECT{240, 240, 312, 312}, RecordBytes(element)}}});
    project.pages.push_back({u"About", u"about.html", {}, u"", {{u"team", {0, 0}}}});
    return project;
  }
};

TEST_F(EditSessionTest, ARenamedPageTakesItsLinksAlong) {
  EditSession session(*module_, TwoPages());
  session.ChangePage(1, u"About us", u"about-us.html", u"");
  CPavixExtension& menu = *session.Elements(0)[0].element;
  EXPECT_EQ(menu.GetURL(0), u"./about-us.html");
  EXPECT_EQ(menu.GetURL(1), u"./about-us.html#team");
  EXPECT_EQ(menu.GetURL(2), u"./about.htmlx");
  EXPECT_NE(session.SiteStructureOf(0).find(u"<page name=\"about-us\" url=\"./about-us.html\">"), Text::npos);
  // The element is given the site as it stands before its sheet opens.
  session.GiveSiteStructure(0, 0);
  const CSiteNode* home = menu.m_SiteStructure.GetFirstChild(&menu.m_SiteStructure.m_Root);
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(menu.m_SiteStructure.GetAttribute(home, u"name"), u"index");
}

TEST_F(EditSessionTest, ARefusedChangeChangesNothing) {
  const struct {
    const char* what;
    void (*before)(EditSession&);
    void (*refused)(EditSession&);
  } cases[] = {
      {"a page of a name taken", nullptr, [](EditSession& s) { s.AddPage(u"Again", u"About.htm", u""); }},
      {"a file name a link cannot hold", nullptr,
       [](EditSession& s) { s.ChangePage(1, u"About", u"about us.html", u""); }},
      {"a folder not there", nullptr, [](EditSession& s) { s.ChangePage(1, u"About", u"about.html", u"Gone"); }},
      {"a bookmark that is no id", nullptr, [](EditSession& s) { s.AddBookmark(0, u"1st", {}); }},
      {"a second bookmark of one name", nullptr, [](EditSession& s) { s.AddBookmark(1, u"TEAM", {}); }},
      {"two folders of one name", [](EditSession& s) { s.AddFolder(u"Help"); },
       [](EditSession& s) { s.AddFolder(u"help"); }},
      {"the last page", [](EditSession& s) { s.DeletePage(1); }, [](EditSession& s) { s.DeletePage(0); }},
  };
  for (const auto& c : cases) {
    EditSession session(*module_, TwoPages());
    if (c.before) c.before(session);
    const std::vector<uint8_t> before = EncodeProject(session.Current());
    const Text siteBefore = session.SiteStructureOf(0);
    EXPECT_THROW(c.refused(session), EditError) << c.what;
    EXPECT_EQ(EncodeProject(session.Current()), before) << c.what;
    EXPECT_EQ(session.SiteStructureOf(0), siteBefore) << c.what;
  }
}

TEST_F(EditSessionTest, PagesMoveWithTheirElementsAndFoldersTakeTheirPages) {
  EditSession session(*module_, TwoPages());
  // Home goes to index 1 and About to 0, so the calls below that name page 0 mean About.
  session.MovePage(0, 1);
  EXPECT_EQ(session.Page(1).title, u"Home");
  ASSERT_EQ(session.Elements(1).size(), 1u);
  EXPECT_TRUE(session.Elements(0).empty());
  session.AddFolder(u"Help");
  session.ChangePage(0, u"About", u"about.html", u"Help");
  session.RenameFolder(u"Help", u"Support");
  EXPECT_EQ(session.Page(0).folder, u"Support");
  session.DeleteFolder(u"Support");
  EXPECT_EQ(session.Page(0).folder, u"");
  EXPECT_TRUE(session.Folders().empty());
  // The element knows it is on the page being edited there.
  EXPECT_NE(session.SiteStructureOf(1).find(u"url=\"./index.html\" current_page=\"true\""), Text::npos);
}

TEST_F(EditSessionTest, EachLayoutMovesOnlyItsOwnRectangleAndLoadsItsFontSize) {
  EditSession session(*module_, TwoPages());
  PlacedElement& placed = session.Elements(0)[0];
  session.SwitchLayout(Layout::kTablet);
  EXPECT_EQ(placed.element->m_nCurrentBreakpoint, 768);
  session.MoveElement(0, 0, RECT{10, 10, 82, 82});
  session.SwitchLayout(Layout::kPhone);
  EXPECT_EQ(placed.rect, (RECT{10, 10, 82, 82}));
  EXPECT_EQ(placed.element->m_rect, (RECT{10, 10, 82, 82}));
  session.SwitchLayout(Layout::kDesktop);
  EXPECT_EQ(placed.rect, (RECT{240, 240, 312, 312}));
  EXPECT_EQ(placed.element->m_nCurrentBreakpoint, -1);
  const ProjectElement saved = session.Current().pages[0].elements[0];
  EXPECT_EQ(saved.rects, LayoutRects(RECT{240, 240, 312, 312}, RECT{10, 10, 82, 82}));
  // An element added under a layout is there in every layout, and on that layout's values.
  session.SwitchLayout(Layout::kPhone);
  const PlacedElement& added = session.AddElement(1);
  EXPECT_EQ(added.element->m_nCurrentBreakpoint, 480);
  EXPECT_FALSE(added.rects.tablet || added.rects.phone);
}

// Pages p0.html ... p(N-1).html, each with a menu linking to the next page.
Project Pages(size_t count) {
  Project project;
  for (size_t page = 0; page < count; ++page) {
    CPavixExtension element;
    element.m_MenuItems[0].m_strURL = u"./p" + text::FromAscii(std::to_string((page + 1) % count)) + u".html";
    const Text name = u"p" + text::FromAscii(std::to_string(page));
    project.pages.push_back({name, name + u".html", {{int32_t(page + 1), RECT{0, 0, 72, 72}, RecordBytes(element)}}});
  }
  return project;
}

// The names of the pages an element's site structure lists, in order, and the one marked current.
std::string SiteSeenBy(CPavixExtension& element) {
  std::string seen;
  CSiteStructure& site = element.m_SiteStructure;
  for (CSiteNode* node = site.GetFirstChild(&site.m_Root); node; node = site.GetNextChild(&site.m_Root)) {
    seen += text::ToUtf8(site.GetAttribute(node, u"name"));
    if (site.GetAttribute(node, u"current_page") == u"true") seen += "*";
    seen += " ";
  }
  return seen;
}

TEST_F(EditSessionTest, AChangeLoadsOnlyTheElementsItChanges) {
  EditSession session(*module_, Pages(6));
  session.Elements(0);
  session.Elements(1);
  const struct {
    const char* what;
    std::function<void()> change;
    size_t loads;
  } cases[] = {
      {"a nudge",
       [&] {
         session.MoveElement(0, 0, RECT{1, 0, 73, 72});
       },
       0},
      {"a new page", [&] { session.AddPage(u"New", u"new.html", u""); }, 0},
      {"a bookmark", [&] { session.AddBookmark(2, u"top", {}); }, 0},
      {"a page no link leads to renamed", [&] { session.ChangePage(6, u"New", u"newer.html", u""); }, 0},
      // p4's menu, on a page not shown, links to p5; p0's, shown, to p1.
      {"a page one hidden link leads to renamed", [&] { session.ChangePage(5, u"Five", u"five.html", u""); }, 1},
      {"a page one shown link leads to renamed", [&] { session.ChangePage(1, u"One", u"one.html", u""); }, 0},
      {"the sheet's OK", [&] { session.ElementEdited(1, 0); }, 0},
      {"a page moved", [&] { session.MovePage(3, 0); }, 0},
      {"a page deleted", [&] { session.DeletePage(0); }, 0},
  };
  for (const auto& c : cases) {
    const std::vector<uint8_t> before = EncodeProject(session.Current());
    size_t loaded = session.ElementsLoaded();
    c.change();
    EXPECT_EQ(session.ElementsLoaded() - loaded, c.loads) << c.what;
    const std::vector<uint8_t> after = EncodeProject(session.Current());
    EditStep step = session.TakeStep();
    loaded = session.ElementsLoaded();
    session.Undo(step);
    EXPECT_EQ(EncodeProject(session.Current()), before) << c.what;
    session.Redo(step);
    EXPECT_EQ(EncodeProject(session.Current()), after) << c.what;
    // Only a record taken back or made again is loaded anew, and only where it is shown.
    const bool recordOnAShownPage = std::string(c.what) == "a page one shown link leads to renamed";
    EXPECT_EQ(session.ElementsLoaded() - loaded, recordOnAShownPage ? 2u : 0u) << c.what;
  }
}

TEST_F(EditSessionTest, TheSheetSeesTheSiteAsItStandsAfterPagesAreAddedRenamedAndUndone) {
  EditSession session(*module_, Pages(2));
  // What the element's dialogs see as its sheet opens; an undo may make the element anew.
  const auto seenBy = [&](size_t page) {
    session.GiveSiteStructure(page, 0);
    return SiteSeenBy(*session.Elements(page)[0].element);
  };
  EXPECT_EQ(seenBy(1), "p0 p1* ");
  session.AddPage(u"Two", u"two.html", u"");
  EditStep added = session.TakeStep();
  session.ChangePage(0, u"Home", u"index.html", u"");
  EditStep renamed = session.TakeStep();
  EXPECT_EQ(seenBy(1), "index p1* two ");
  session.Undo(renamed);
  EXPECT_EQ(seenBy(1), "p0 p1* two ");
  session.Undo(added);
  EXPECT_EQ(seenBy(1), "p0 p1* ");
  session.Redo(added);
  session.MovePage(2, 0);
  EXPECT_EQ(seenBy(2), "two p0 p1* ");
}

// A page's description is one of its fields: a rename keeps it, and one undo takes a rename and
// a new description back together.
TEST_F(EditSessionTest, APageKeepsItsDescriptionThroughRenamesAndUndo) {
  EditSession session(*module_, TwoPages());
  session.DescribePage(1, u"Who we are");
  session.TakeStep();
  session.ChangePage(1, u"About us", u"about-us.html", u"");
  session.DescribePage(1, u"The team");
  EditStep changed = session.TakeStep();
  EXPECT_EQ(session.Page(1).title, u"About us");
  EXPECT_EQ(session.Page(1).description, u"The team");
  session.Undo(changed);
  EXPECT_EQ(session.Page(1).title, u"About");
  EXPECT_EQ(session.Page(1).description, u"Who we are");
  session.ChangePage(1, u"About", u"about2.html", u"");
  EXPECT_EQ(session.Page(1).description, u"Who we are");
}

// A renamed page takes along the links of the site's texts and pictures too, in the same undo step.
TEST_F(EditSessionTest, ARenamedPageTakesItsTextsLinksAlong) {
  EditSession session(*module_, TwoPages());
  session.SetTexts(0, {{RECT{0, 0, 100, 100},
                        u"[a](./about.html) [b](<./about.html#team>) [c]\n\n[c]: ./about.html \"t\"\n\n"
                        u"./about.html [d](./about.htmlx) [e](x./about.html)"}});
  session.SetImages(0, {{RECT{0, 0, 10, 10}, u"a.png", u"A", false, u"./about.html#team"},
                        {RECT{0, 0, 10, 10}, u"b.png", u"B", false, u"./about.htmlx"}});
  session.TakeStep();
  session.ChangePage(1, u"About", u"team.html", u"");
  EditStep renamed = session.TakeStep();
  EXPECT_EQ(session.Page(0).texts[0].markdown,
            u"[a](./team.html) [b](<./team.html#team>) [c]\n\n[c]: ./team.html \"t\"\n\n"
            u"./about.html [d](./about.htmlx) [e](x./about.html)");
  EXPECT_EQ(session.Page(0).images[0].link, u"./team.html#team");
  EXPECT_EQ(session.Page(0).images[1].link, u"./about.htmlx");
  session.Undo(renamed);
  EXPECT_EQ(session.Page(0).texts[0].markdown.find(u"team.html"), Text::npos);
  EXPECT_EQ(session.Page(0).images[0].link, u"./about.html#team");
}

// Undo pressed while a drag is under way: the drag is taken back first, then the step.
TEST_F(EditSessionTest, AnUndoDuringADragTakesTheDragBackFirst) {
  EditSession session(*module_, Pages(2));
  const std::vector<uint8_t> before = EncodeProject(session.Current());
  session.AddElement(0);
  EditStep added = session.TakeStep();
  session.MoveElement(0, 1, RECT{100, 100, 172, 172});
  session.Undo(added);
  EXPECT_EQ(EncodeProject(session.Current()), before);
  EXPECT_FALSE(session.IsModified());
  EXPECT_TRUE(session.TakeStep().undo.empty());
}

TEST_F(EditSessionTest, TheModifiedMarkFollowsTheStateNotTheBytes) {
  EditSession session(*module_, Pages(2));
  session.SwitchLayout(Layout::kPhone);
  EXPECT_FALSE(session.IsModified());
  session.MoveElement(0, 0, RECT{5, 5, 77, 77});
  EditStep moved = session.TakeStep();
  EXPECT_TRUE(session.IsModified());
  session.Undo(moved);
  EXPECT_FALSE(session.IsModified());
  session.Redo(moved);
  session.MarkSaved();
  session.Undo(moved);
  EXPECT_TRUE(session.IsModified());
  // A move to where it is is no step.
  session.Redo(moved);
  session.MoveElement(0, 0, RECT{5, 5, 77, 77});
  EXPECT_TRUE(session.TakeStep().undo.empty());
}

}  // namespace
