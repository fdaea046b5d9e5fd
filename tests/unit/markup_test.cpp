/*
 * Fills the public members of a CPavixExtension and compares the HTML, the script and the include
 * lists it produces with exact expected text. GetHtml writes a container, one numbered link per
 * top-level menu item and a trigger, while GetDocumentReadyScript writes the jQuery code that
 * opens and closes them. The $ID$ placeholder stays in both outputs. A new element already has
 * five default items, so tests that need their own menu clear the list first. The link and include
 * tests run from tables of cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PavixExtension.h"
#include "support/CaseName.h"
#include "support/PageTextLines.h"

namespace {

// Converted to UTF-8 so that expected markup can be written as narrow strings, with non-ASCII
// letters as byte escapes.
std::string Html(CPavixExtension& element) { return text::ToUtf8(element.GetHtml(u"")); }
std::string Script(CPavixExtension& element) { return text::ToUtf8(element.GetDocumentReadyScript()); }

CMenuItem Item(const char16_t* caption, const char16_t* url = u"", const char16_t* target = u"") {
  CMenuItem item;
  item.m_strText = caption;
  item.m_strURL = url;
  item.m_strTarget = target;
  return item;
}

// The default items have neither link nor target. An empty link still gives href="", while an
// empty target leaves its attribute out.
TEST(Markup, DefaultMenuGivesContainerFiveLinksAndTrigger) {
  CPavixExtension element;
  EXPECT_EQ(Html(element), Lines({
                               "<div id=\"$ID$\">",
                               "<a class=\"button button1\" href=\"\">Email</a>",
                               "<a class=\"button button2\" href=\"\">Facebook</a>",
                               "<a class=\"button button3\" href=\"\">Instagram</a>",
                               "<a class=\"button button4\" href=\"\">Twitter</a>",
                               "<a class=\"button button5\" href=\"\">YouTube</a>",
                               "<div class=\"menu-trigger\"><div class=\"menu-icon\"></div></div>",
                               "</div>",
                           }));
}

struct MarkupCase {
  // Used as the test's name suffix, so it must be unique in its table and hold only letters,
  // digits or underscores, as GoogleTest demands.
  const char* name;
  std::vector<CMenuItem> items;
  // Entries of the form "extension|folder". With "pdf|docs" a linked report.pdf becomes
  // ./docs/report.pdf, and Report.PDF goes there too, so case does not matter. An extension
  // without an entry, such as txt, gives a link beside the page: ./b.txt.
  TextList folders;
  std::vector<std::string> links;  // the lines between the container's opening and the trigger
};

class MarkupLinks : public testing::TestWithParam<MarkupCase> {};

// The container and the trigger are expected around the links even when there are none, as the
// NoItems case shows.
TEST_P(MarkupLinks, WritesOneLinkPerTopLevelItem) {
  const MarkupCase& c = GetParam();
  CPavixExtension element;
  // Without this the five default items would come before those of the case and shift every button
  // number.
  element.m_MenuItems.RemoveAll();
  for (const CMenuItem& item : c.items) element.m_MenuItems.Add(item);
  // The folders have to be set before the HTML is produced, because the local file links are
  // worked out from them there.
  element.SetPublishFolders(c.folders);
  std::string expected = Lines({"<div id=\"$ID$\">"});
  for (const std::string& link : c.links) expected += Lines({link});
  expected += Lines({"<div class=\"menu-trigger\"><div class=\"menu-icon\"></div></div>", "</div>"});
  EXPECT_EQ(Html(element), expected);
}

// Adds three descendants on two levels below the given item. None of them may show up in the
// markup or use up a button number: the item after this one is still button2. The grandchild goes
// in first so that the child is complete when it is added.
CMenuItem WithSubItems(CMenuItem item) {
  CMenuItem child = Item(u"Child", u"child.html");
  child.m_SubItems.Add(Item(u"Grandchild", u"file:///home/me/g.pdf"));
  item.m_SubItems.Add(child);
  item.m_SubItems.Add(Item(u"Second child"));
  return item;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MarkupLinks,
    testing::Values(
        MarkupCase{"NoItems", {}, {}, {}},
        MarkupCase{"TargetFollowsHref",
                   {Item(u"New", u"http://example.com/", u"_blank"), Item(u"Same", u"about.html")},
                   {},
                   {"<a class=\"button button1\" href=\"http://example.com/\" target=\"_blank\">New</a>",
                    "<a class=\"button button2\" href=\"about.html\">Same</a>"}},
        MarkupCase{"QuotesInUrlAndTargetEscapedOnly",
                   {Item(u"<b>Bold</b> & \"more\"", u"a.html?x=1&y=\"2\"<", u"frame \"one\"")},
                   {},
                   {"<a class=\"button button1\" href=\"a.html?x=1&y=&quot;2&quot;<\" target=\"frame &quot;one&quot;\">"
                    "<b>Bold</b> & \"more\"</a>"}},
        MarkupCase{"QuoteInTargetOnlyBetweenPlainLinks",
                   {Item(u"A", u"a.html", u"_top"), Item(u"T", u"t.html", u"frame \"two\""), Item(u"B", u"b.html")},
                   {},
                   {"<a class=\"button button1\" href=\"a.html\" target=\"_top\">A</a>",
                    "<a class=\"button button2\" href=\"t.html\" target=\"frame &quot;two&quot;\">T</a>",
                    "<a class=\"button button3\" href=\"b.html\">B</a>"}},
        MarkupCase{
            "QuotesCannotOpenAnAttribute",
            {Item(u"X", u"\" onclick=\"alert(1)", u"_blank\" onmouseover=\"alert(2)"), Item(u"Y", u"\"\"", u"\"")},
            {},
            {"<a class=\"button button1\" href=\"&quot; onclick=&quot;alert(1)\" "
             "target=\"_blank&quot; onmouseover=&quot;alert(2)\">X</a>",
             "<a class=\"button button2\" href=\"&quot;&quot;\" target=\"&quot;\">Y</a>"}},
        MarkupCase{"SubItemsGetNoLinkAndNoNumber",
                   {WithSubItems(Item(u"Parent", u"index.html")), Item(u"Next", u"next.html")},
                   {},
                   {"<a class=\"button button1\" href=\"index.html\">Parent</a>",
                    "<a class=\"button button2\" href=\"next.html\">Next</a>"}},
        MarkupCase{"LocalFilesBecomeRelativeLinks",
                   {Item(u"Report", u"file://C:\\My Files\\report.pdf"), Item(u"Notes", u"file://C:\\a\\b.txt"),
                    Item(u"Home", u"file:///home/me/docs/Report.PDF"), Item(u"Bare", u"file://README")},
                   {u"pdf|docs"},
                   {"<a class=\"button button1\" href=\"./docs/report.pdf\">Report</a>",
                    "<a class=\"button button2\" href=\"./b.txt\">Notes</a>",
                    "<a class=\"button button3\" href=\"./docs/Report.PDF\">Home</a>",
                    "<a class=\"button button4\" href=\"file://README\">Bare</a>"}},
        MarkupCase{"MarkerCharacterOrQuoteAtEitherEnd",
                   {Item(u"F", u"f"), Item(u"Faq", u"faq.html", u"f"), Item(u"Ref", u"https://example.com/#ref"),
                    Item(u"Q", u"q.html\""), Item(u"Mark", u"https://example.com/?to=file://")},
                   {},
                   {"<a class=\"button button1\" href=\"f\">F</a>",
                    "<a class=\"button button2\" href=\"faq.html\" target=\"f\">Faq</a>",
                    "<a class=\"button button3\" href=\"https://example.com/#ref\">Ref</a>",
                    "<a class=\"button button4\" href=\"q.html&quot;\">Q</a>",
                    "<a class=\"button button5\" href=\"https://example.com/?to=file://\">Mark</a>"}},
        MarkupCase{"Unicode",
                   {Item(u"Caf\u00e9 \u2615", u"caf\u00e9.html")},
                   {},
                   {"<a class=\"button button1\" href=\"caf\xc3\xa9.html\">Caf\xc3\xa9 \xe2\x98\x95</a>"}}),
    [](const auto& info) { return std::string(info.param.name); });

// GetHtml shortens a local link in its output only. If it changed the item, the full path would be
// lost and the next call would have nothing to build from.
TEST(Markup, RewritesACopyAndLeavesTheItemsLinkAlone) {
  CPavixExtension element;
  element.m_MenuItems[0].m_strURL = u"file:///home/me/report.pdf";
  // The returned HTML is dropped on purpose; what counts is what the call leaves behind in the
  // item.
  element.GetHtml(u"");
  EXPECT_EQ(text::ToUtf8(element.GetURL(0)), "file:///home/me/report.pdf");
}

// The button numbers count on across every new digit.
TEST(Markup, NumbersEveryButtonInTurn) {
  CPavixExtension element;
  element.m_MenuItems.RemoveAll();
  // 101 items take the number from one digit to two at 10 and from two to three at 100.
  for (int i = 0; i < 101; ++i) element.m_MenuItems.Add(Item(u"x", u"x.html"));
  std::string expected = Lines({"<div id=\"$ID$\">"});
  for (int number = 1; number <= 101; ++number)
    expected += "<a class=\"button button" + std::to_string(number) + "\" href=\"x.html\">x</a>\r\n";
  expected += Lines({"<div class=\"menu-trigger\"><div class=\"menu-icon\"></div></div>", "</div>"});
  EXPECT_EQ(Html(element), expected);
}

// The numbering belongs to the call, not to the element. A counter kept between calls would start
// the second result at button6.
TEST(Markup, NumbersStartAtOneOnEveryCall) {
  CPavixExtension element;
  EXPECT_EQ(Html(element), Html(element));
}

TEST(Markup, HeaderIsEmpty) {
  CPavixExtension element;
  EXPECT_EQ(element.GetHeaderHtml(), u"");
}

// The handler sits on the container, so a click on the trigger or on a link bubbles up to it and
// toggles both the buttons and the icon. The blanks at the line ends are part of the expected
// text.
const std::string kToggleScript = Lines({
    "   $('#$ID$').on('click', function() ",
    "   {",
    "      $(this).find('.button').toggleClass('open');",
    "      $(this).find('.menu-icon').toggleClass('open');",
    "   });",
});

TEST(Script, ByDefaultTogglesButtonsAndIconOnEveryClick) {
  CPavixExtension element;
  EXPECT_EQ(Script(element), kToggleScript);
}

// Each of the nonzero flags tried here, negative included, adds the second handler after the
// unchanged toggle script. That handler removes the open class and then stops the click from
// bubbling; otherwise the container's toggle would run next and open the menu again. Links to "#"
// skip this and reach the toggle as before.
TEST(Script, CloseOnClickClosesButtonsAndIconWhenALinkIsFollowed) {
  for (int flag : {1, -1, 7}) {
    CPavixExtension element;
    element.m_bCloseOnClick = flag;
    EXPECT_EQ(Script(element),
              kToggleScript + Lines({
                                  "   $(\"#$ID$ a\").click(function(event)",
                                  "   {",
                                  "       if ($(this).attr('href') != '#') ",
                                  "       {",
                                  "          $('#$ID$').find('.button, .menu-icon').removeClass('open');",
                                  "          event.stopPropagation();",
                                  "       }",
                                  "   });",
                              }))
        << "flag " << flag;
  }
}

struct IncludeCase {
  const char* name;
  // The starting content of both lists, so each list also holds entries that only matter to the
  // other.
  TextList before;
  const char16_t* fontName;
  TextList resourcesAfter;
  TextList fontsAfter;
};

class Includes : public testing::TestWithParam<IncludeCase> {};

TEST_P(Includes, AddTheScriptLibraryAndTheFontOnce) {
  const IncludeCase& c = GetParam();
  CPavixExtension element;
  element.m_strFontName = c.fontName;
  TextList resources = c.before;
  TextList fonts = c.before;
  // The second round must change nothing: an entry that the first round appended has to be found
  // and not added again.
  for (int call = 0; call < 2; ++call) {
    element.IncludeResource(resources);
    element.IncludeFonts(fonts);
  }
  EXPECT_EQ(resources, c.resourcesAfter);
  EXPECT_EQ(fonts, c.fontsAfter);
}

// New entries go to the end and existing ones keep their place. The comparison is exact, so
// "arial" does not count as "Arial" and the list ends up with both.
INSTANTIATE_TEST_SUITE_P(Cases, Includes,
                         testing::Values(IncludeCase{"EmptyLists", {}, u"Arial", {u"jquery-1.12.4.min.js"}, {u"Arial"}},
                                         IncludeCase{"AppendedAtTheEnd",
                                                     {u"other.js"},
                                                     u"Arial",
                                                     {u"other.js", u"jquery-1.12.4.min.js"},
                                                     {u"other.js", u"Arial"}},
                                         IncludeCase{"AlreadyThere",
                                                     {u"jquery-1.12.4.min.js", u"Arial"},
                                                     u"Arial",
                                                     {u"jquery-1.12.4.min.js", u"Arial"},
                                                     {u"jquery-1.12.4.min.js", u"Arial"}},
                                         IncludeCase{"CaseCounts",
                                                     {u"JQUERY-1.12.4.MIN.JS", u"arial"},
                                                     u"Arial",
                                                     {u"JQUERY-1.12.4.MIN.JS", u"arial", u"jquery-1.12.4.min.js"},
                                                     {u"JQUERY-1.12.4.MIN.JS", u"arial", u"Arial"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
