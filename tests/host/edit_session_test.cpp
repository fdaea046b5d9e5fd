// The editor's model without its window: the site's changes as single operations, each refused
// whole when the site's rules say no, links following a renamed page, and the layouts.
#include "host/editor/EditSession.h"

#include <gtest/gtest.h>

#include "core/PavixExtension.h"
#include "host/module/ElementRecord.h"

namespace {

// Every test gets a module loaded for it alone. A session takes the module by reference, so the
// fixture owns it and each session is a local of the test body, gone before the module is.
class EditSessionTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    module_ = ExtensionModule::Load(SPOKEWISE_MODULE, error);
    // A fatal failure here keeps the test body from running, so the tests may dereference module_
    // without checking it.
    ASSERT_TRUE(module_) << error;
  }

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

  std::unique_ptr<ExtensionModule> module_;
};

TEST_F(EditSessionTest, ARenamedPageTakesItsLinksAlong) {
  EditSession session(*module_, TwoPages());
  session.ChangePage(1, u"About us", u"about-us.html", u"");
  CPavixExtension& menu = *session.Elements(0)[0].element;
  EXPECT_EQ(menu.GetURL(0), u"./about-us.html");
  EXPECT_EQ(menu.GetURL(1), u"./about-us.html#team");
  EXPECT_EQ(menu.GetURL(2), u"./about.htmlx");
  // The structure's name follows the file name, "about-us", not the title "About us".
  EXPECT_NE(session.SiteStructureOf(0).find(u"<page name=\"about-us\" url=\"./about-us.html\">"), Text::npos);
  EXPECT_NE(menu.m_SiteStructure.GetFirstChild(&menu.m_SiteStructure.m_Root), nullptr);
}

TEST_F(EditSessionTest, ARefusedChangeChangesNothing) {
  // A null `before` means the two-page project is already the state in which the change must be
  // refused. Names clash across case, as "TEAM" with "team", and "About.htm" clashes with
  // about.html despite its other ending.
  const struct {
    const char* what;
    void (*before)(EditSession&);
    void (*refused)(EditSession&);
  } cases[] = {
      {"a page of a name taken", nullptr, [](EditSession& s) { s.AddPage(u"Again", u"About.htm", u""); }},
      {"a file name a link cannot hold", nullptr, [](EditSession& s) { s.ChangePage(1, u"About", u"about us.html", u""); }},
      {"a folder not there", nullptr, [](EditSession& s) { s.ChangePage(1, u"About", u"about.html", u"Gone"); }},
      {"a bookmark that is no id", nullptr, [](EditSession& s) { s.AddBookmark(0, u"1st", {}); }},
      {"a second bookmark of one name", nullptr, [](EditSession& s) { s.AddBookmark(1, u"TEAM", {}); }},
      {"two folders of one name", [](EditSession& s) { s.AddFolder(u"Help"); }, [](EditSession& s) { s.AddFolder(u"help"); }},
      {"the last page", [](EditSession& s) { s.DeletePage(1); }, [](EditSession& s) { s.DeletePage(0); }},
  };
  for (const auto& c : cases) {
    EditSession session(*module_, TwoPages());
    if (c.before) c.before(session);
    // Taken after the preparing step, so that only the refused change could make a difference. The
    // structure text is compared as well as the encoded project, since a session could restore one
    // and not the other.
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
  // This reference is used across every switch below, so switching layouts must leave the page's
  // elements where they are in memory.
  PlacedElement& placed = session.Elements(0)[0];
  session.SwitchLayout(Layout::kTablet);
  EXPECT_EQ(placed.element->m_nCurrentBreakpoint, 768);
  session.MoveElement(placed, RECT{10, 10, 82, 82});
  session.SwitchLayout(Layout::kPhone);
  // The phone layout has no rectangle of its own yet and shows the tablet's, not the desktop's
  // 240,240,312,312.
  EXPECT_EQ(placed.rect, (RECT{10, 10, 82, 82}));
  EXPECT_EQ(placed.element->m_rect, (RECT{10, 10, 82, 82}));
  session.SwitchLayout(Layout::kDesktop);
  EXPECT_EQ(placed.rect, (RECT{240, 240, 312, 312}));
  EXPECT_EQ(placed.element->m_nCurrentBreakpoint, -1);
  const ProjectElement saved = session.Current().pages[0].elements[0];
  // Only the desktop and tablet rectangles are saved: showing the tablet's on the phone did not
  // store one for it.
  EXPECT_EQ(saved.rects, LayoutRects(RECT{240, 240, 312, 312}, RECT{10, 10, 82, 82}));
  // An element added under a layout is there in every layout, and on that layout's values.
  session.SwitchLayout(Layout::kPhone);
  const PlacedElement& added = session.AddElement(1);
  EXPECT_EQ(added.element->m_nCurrentBreakpoint, 480);
  EXPECT_FALSE(added.rects.tablet || added.rects.phone);
}

}  // namespace
