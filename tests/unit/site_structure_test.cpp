#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>

#include "core/PavixExtension.h"
#include "site/SiteStructure.h"
#include "site/SiteTreeText.h"
#include "support/CaseName.h"
#include "support/SiteNodeNamed.h"

namespace {

std::string TreeOf(const CSiteStructure& document) { return text::ToUtf8(SiteTreeText(document.m_Root)); }

std::string Parsed(TextView text) {
  CSiteStructure document;
  document.Parse(text);
  return TreeOf(document);
}

struct TreeCase {
  const char* name;
  const char16_t* text;
  const char* tree;
};

const TreeCase kTreeCases[] = {
    {"SiteWithFoldersPagesAndBookmarks",
     u"<site>\r\n"
     u"  <folder name=\"Docs\">\r\n"
     u"    <page name=\"Intro\" url=\"intro.html\"></page>\r\n"
     u"  </folder>\r\n"
     u"\t<page name=\"Home\" current_page=\"true\">\n"
     u"\t\t<bookmark name=\"top\"/>\n"
     u"\t</page>\n"
     u"</site>\n",
     "[site]\n"
     "  [folder] name=\"Docs\"\n"
     "    [page] name=\"Intro\" url=\"intro.html\"\n"
     "  [page] current_page=\"true\" name=\"Home\"\n"
     "    [bookmark] name=\"top\"\n"},
    {"EmptyTextIsAnEmptyDocument", u"", "[]\n"},
    {"TextWithoutTagsIsAnEmptyDocument", u"just words", "[]\n"},
    {"TextOutsideTagsIsIgnored", u"before<site>inside<page/>after</site>end", "[site]\n  [page]\n"},
    {"LeadingDeclarationIsSkipped", u"<?xml version=\"1.0\"?>\n<site><page name=\"A\"/></site>",
     "[site]\n  [page] name=\"A\"\n"},
    {"CommentBetweenPagesIsSkipped", u"<site><page name=\"A\"/><!-- old page --><page name=\"B\"/></site>",
     "[site]\n  [page] name=\"A\"\n  [page] name=\"B\"\n"},
    {"SelfClosingPagesAreSiblings", u"<site><page name=\"A\"/><page name=\"B\"></page></site>",
     "[site]\n  [page] name=\"A\"\n  [page] name=\"B\"\n"},
    {"BlankBeforeTheSelfClosingSlash", u"<site><bookmark name=\"top\" /><page/></site>",
     "[site]\n  [bookmark] name=\"top\"\n  [page]\n"},
    {"ClosingTagWithWrongNameClosesTheCurrentElement",
     u"<site><folder name=\"F\"><page name=\"A\"></folder><page name=\"B\"/></site>",
     "[site]\n  [folder] name=\"F\"\n    [page] name=\"A\"\n    [page] name=\"B\"\n"},
    {"ClosingTagAtTheRootChangesNothing", u"<site></site></site><page/>", "[site]\n  [page]\n"},
    {"UnclosedElementsStayOpen", u"<site><folder><page>", "[site]\n  [folder]\n    [page]\n"},
    {"ValuesKeepInnerBlanks", u"<site><page name=\"My  Page \"/></site>", "[site]\n  [page] name=\"My  Page \"\n"},
    {"AttributeNamesAreTrimmed", u"<site><page name = \"Home\"\t\r\n  url\n=\"h.html\"/></site>",
     "[site]\n  [page] name=\"Home\" url=\"h.html\"\n"},
    {"NamesAreCaseSensitive", u"<Site Name=\"a\" name=\"b\"><PAGE/></Site>",
     "[Site] Name=\"a\" name=\"b\"\n  [PAGE]\n"},
    {"AttributesAreListedInOrderOfName", u"<page url=\"u\" name=\"n\" current_page=\"c\">",
     "[page] current_page=\"c\" name=\"n\" url=\"u\"\n"},
    {"LaterValueOfANameReplacesTheEarlier", u"<site a=\"1\" b=\"2\" a=\"3\">", "[site] a=\"3\" b=\"2\"\n"},
    {"UnquotedValueTakesTheNextQuotedValue", u"<site a=\"1\" b=2 c=\"3\">", "[site] a=\"1\" b=\"3\"\n"},
    {"SingleQuotesAreOrdinaryCharacters", u"<site a='1' b=\"2\">", "[site] a=\"2\"\n"},
    {"ValueWithoutAnyQuoteIsEmpty", u"<site a=1 b=2>", "[site] a=\"\"\n"},
    {"ValueWithoutClosingQuoteRunsToTheEnd", u"<site a=\"1\" b=\"open end >", "[site] a=\"1\" b=\"open end\"\n"},
    {"EmptyAttributeName", u"<site =\"v\">", "[site] =\"v\"\n"},
    {"TextWithoutEqualsHasNoAttributes", u"<site checked disabled>", "[site]\n"},
    {"UnterminatedTagAtTheEndIsDropped", u"<site><page name=\"A\"/><page name=\"B\"", "[site]\n  [page] name=\"A\"\n"},
    {"OpeningBracketRestartsTheTag", u"<site <page name=\"A\">", "[page] name=\"A\"\n"},
    {"OnlyABlankSplitsTheName", u"<page\tname=\"A\">", "[page\tname=\"A\"]\n"},
    {"StrayClosingBracketOpensAnUnnamedElement", u"<site>a > b</site><page/>", "[site]\n  []\n  [page]\n"},
    {"EmptyTagsBeforeTheRootLeaveItUnnamed", u"<>< x=\"1\"><site b=\"2\">", "[site] b=\"2\"\n"},
    {"SlashAloneIsSelfClosing", u"<site><page></></page>", "[site]\n  [page]\n    []\n"},
    // A slash after "<" makes the tag closing and is not kept; a slash before ">" then makes it
    // self-closing, however often the tag comes.
    {"SlashAtBothEndsIsSelfClosing",
     u"<site></page name=\"p\" url=\"./p.html\" />\n</page name=\"p\" url=\"./p.html\" />\n"
     u"</page name=\"p\" url=\"./p.html\" /></x /></x /></x />after",
     "[site]\n  [page] name=\"p\" url=\"./p.html\"\n  [page] name=\"p\" url=\"./p.html\"\n"
     "  [page] name=\"p\" url=\"./p.html\"\n  [x]\n  [x]\n  [x]\n"},
    {"SlashesInsideTheNameAreKept", u"<site><a/b/>", "[site]\n  [a/b]\n"},
    {"BlankBeforeBangIsNoComment", u"<site>< !x=\"1\">", "[site]\n  [] !x=\"1\"\n"},
    {"NonAsciiTextIsKept", u"<site><page name=\"\u00DCber \u4E2D\U0001F600\"/></site>",
     "[site]\n  [page] name=\"\xC3\x9C"
     "ber \xE4\xB8\xAD\xF0\x9F\x98\x80\"\n"},
    // Tags in a row with as many attributes as the one before, but not its names: each keeps its own.
    {"OtherNamesThanTheTagBefore", u"<site><p a=\"1\" b=\"2\"/><p a=\"3\" c=\"4\"/><p c=\"5\" a=\"6\"/></site>",
     "[site]\n  [p] a=\"1\" b=\"2\"\n  [p] a=\"3\" c=\"4\"\n  [p] a=\"6\" c=\"5\"\n"},
    {"RepeatedNameAfterTwoNames", u"<site><p a=\"1\" b=\"2\"/><p a=\"3\" a=\"4\"/><p a=\"5\" b=\"6\"/></site>",
     "[site]\n  [p] a=\"1\" b=\"2\"\n  [p] a=\"4\"\n  [p] a=\"5\" b=\"6\"\n"},
    {"NamesDifferingInTheirLastCharacter",
     u"<site><p name=\"1\"/><p namf=\"2\"/><p current_page=\"3\"/><p current_pagf=\"4\"/>"
     u"<p a_name_of_twenty_chars=\"5\"/><p a_name_of_twenty_charz=\"6\"/></site>",
     "[site]\n  [p] name=\"1\"\n  [p] namf=\"2\"\n  [p] current_page=\"3\"\n  [p] current_pagf=\"4\"\n"
     "  [p] a_name_of_twenty_chars=\"5\"\n  [p] a_name_of_twenty_charz=\"6\"\n"},
    {"NameAndValueAtTheVeryEnd", u"<site><p n=\"a\"/><p n=\"b\">", "[site]\n  [p] n=\"a\"\n  [p] n=\"b\"\n"},
    {"TagNameLongerThanSixtyFourCharacters",
     u"<site><a_tag_name_that_goes_on_and_on_and_on_past_one_block_of_sixty_four_characters k=\"v\"/></site>",
     "[site]\n  [a_tag_name_that_goes_on_and_on_and_on_past_one_block_of_sixty_four_characters] k=\"v\"\n"},
};

class ParseTree : public testing::TestWithParam<TreeCase> {};

TEST_P(ParseTree, PrintsTheExpectedTree) { EXPECT_EQ(Parsed(GetParam().text), GetParam().tree); }

INSTANTIATE_TEST_SUITE_P(SiteStructure, ParseTree, testing::ValuesIn(kTreeCases),
                         [](const testing::TestParamInfo<TreeCase>& info) { return std::string(info.param.name); });

const char16_t kSmallSite[] =
    u"<site name=\"S\"><folder name=\"Docs\"><page name=\"Intro\"/><page name=\"Guide\"><bookmark name=\"b1\"/>"
    u"<bookmark name=\"b2\"/></page></folder><page name=\"Home\" current_page=\"true\"/></site>";

TEST(SiteStructureWalk, FirstAndNextChildWalkTheChildrenInTextOrder) {
  CSiteStructure document;
  document.Parse(kSmallSite);
  CSiteNode* root = &document.m_Root;
  std::string seen;
  // Walks of different nodes nest, as the dialogs' tree fills do.
  for (CSiteNode* child = document.GetFirstChild(root); child; child = document.GetNextChild(root)) {
    seen += text::ToUtf8(document.GetAttribute(child, u"name")) + "(";
    for (CSiteNode* grandchild = document.GetFirstChild(child); grandchild; grandchild = document.GetNextChild(child))
      seen += text::ToUtf8(document.GetAttribute(grandchild, u"name")) + " ";
    seen += ")";
  }
  EXPECT_EQ(seen, "Docs(Intro Guide )Home()");
  EXPECT_EQ(document.GetNextChild(root), nullptr);
  // A new walk starts at the first child again.
  ASSERT_NE(document.GetFirstChild(root), nullptr);
  EXPECT_EQ(document.GetAttribute(document.GetNextChild(root), u"name"), u"Home");
}

TEST(SiteStructureWalk, EmptyDocumentHasNoChildren) {
  CSiteStructure document;
  EXPECT_EQ(document.GetFirstChild(&document.m_Root), nullptr);
  document.Parse(u"");
  EXPECT_EQ(document.GetFirstChild(&document.m_Root), nullptr);
  EXPECT_EQ(document.GetNextChild(&document.m_Root), nullptr);
}

TEST(SiteStructureWalk, EveryNodeKnowsItsParent) {
  CSiteStructure document;
  document.Parse(kSmallSite);
  EXPECT_EQ(document.m_Root.m_pParent, nullptr);
  int nodes = 0;
  VisitSitePreorder(document.m_Root, [&](const CSiteNode& node, int) {
    ++nodes;
    for (const CSiteNode* child : node.m_Children) EXPECT_EQ(child->m_pParent, &node);
  });
  EXPECT_EQ(nodes, 7);
}

TEST(SiteStructureWalk, PreorderVisitGoesWhereEachVisitAsksAndStaysBelowItsRoot) {
  CSiteStructure document;
  document.Parse(kSmallSite);
  const struct {
    const char16_t* root;
    const char16_t* skipChildren;
    const char16_t* stop;
    const char* seen;
  } cases[] = {
      {u"S", nullptr, nullptr, "0S 1Docs 2Intro 2Guide 3b1 3b2 1Home "},
      {u"S", u"Docs", nullptr, "0S 1Docs 1Home "},
      {u"S", nullptr, u"Guide", "0S 1Docs 2Intro 2Guide "},
      // A node with siblings, and one whose descendants end where its parent's do.
      {u"Docs", nullptr, nullptr, "0Docs 1Intro 1Guide 2b1 2b2 "},
      {u"b1", nullptr, nullptr, "0b1 "},
      {u"Guide", u"Guide", nullptr, "0Guide "},
  };
  for (const auto& each : cases) {
    const CSiteNode* root = SiteNodeNamed(document, each.root);
    ASSERT_NE(root, nullptr);
    std::string seen;
    VisitSitePreorder(*root, [&](const CSiteNode& node, int depth) {
      const Text name = document.GetAttribute(&node, u"name");
      seen += std::to_string(depth) + text::ToUtf8(name) + " ";
      if (each.skipChildren && name == each.skipChildren) return SiteWalk::SkipChildren;
      return each.stop && name == each.stop ? SiteWalk::Stop : SiteWalk::IntoChildren;
    });
    EXPECT_EQ(seen, each.seen) << each.seen;
  }
}

TEST(SiteStructureAttributes, MissingAttributeIsEmptyAndNamesAreExact) {
  CSiteStructure document;
  document.Parse(u"<page name=\"Home\" empty=\"\">");
  const CSiteNode* page = &document.m_Root;
  EXPECT_EQ(document.GetAttribute(page, u"name"), u"Home");
  EXPECT_EQ(document.GetAttribute(page, u"Name"), u"");
  EXPECT_EQ(document.GetAttribute(page, u"url"), u"");
  EXPECT_EQ(document.GetAttribute(page, u"empty"), u"");
  EXPECT_NE(page->m_Attributes.Find(u"empty"), nullptr);
  EXPECT_EQ(page->m_Attributes.Find(u"url"), nullptr);
}

// The dialogs lower-case the names of the nodes they show in place; no other node changes.
TEST(SiteStructureNames, LowerCasingANameChangesThatNodeAlone) {
  CSiteStructure document;
  document.Parse(u"<site><Folder name=\"a\"/><Folder name=\"b\"/></site>");
  CSiteNode* first = document.GetFirstChild(&document.m_Root);
  ASSERT_NE(first, nullptr);
  text::ToLowerInPlace(first->m_strName);
  EXPECT_EQ(TreeOf(document), "[site]\n  [folder] name=\"a\"\n  [Folder] name=\"b\"\n");
}

TEST(SiteStructureReplace, SecondParseLeavesNothingOfTheFirstTree) {
  const struct {
    const char16_t* second;
    const char* tree;
  } cases[] = {
      {u"<other x=\"1\"><page/></other>", "[other] x=\"1\"\n  [page]\n"},
      {u"<other>", "[other]\n"},
      {u"", "[]\n"},
  };
  for (const auto& each : cases) {
    CSiteStructure document;
    document.Parse(kSmallSite);
    document.GetFirstChild(&document.m_Root);
    document.Parse(each.second);
    EXPECT_EQ(TreeOf(document), each.tree) << text::ToUtf8(each.second);
    EXPECT_EQ(Parsed(each.second), each.tree);
  }
}

TEST(SiteStructureReplace, ElementSetSiteStructureReplacesTheWholeTree) {
  CPavixExtension element;
  EXPECT_EQ(TreeOf(element.m_SiteStructure), "[]\n");
  element.SetSiteStructure(kSmallSite);
  EXPECT_EQ(element.m_SiteStructure.m_Root.m_Children.size(), 2u);
  element.SetSiteStructure(u"<site><page name=\"Only\"/></site>");
  EXPECT_EQ(TreeOf(element.m_SiteStructure), "[site]\n  [page] name=\"Only\"\n");
  element.SetSiteStructure(nullptr);
  EXPECT_EQ(TreeOf(element.m_SiteStructure), "[]\n");
}

// A tag alike the one before but for a character anywhere, changed or added, outside its values
// or in them, reads as it does without the one before; one cut short by the end of the text is
// dropped; a value of any length is kept whole.

std::string Indented(const std::string& tree) {
  std::string out;
  for (size_t line = 0; line < tree.size();) {
    const size_t next = tree.find('\n', line) + 1;
    out += "  " + tree.substr(line, next - line);
    line = next;
  }
  return out;
}

const Text kShapedTag = u"<page name=\"Home\" url=\"index.html\" title=\"A title of more than sixteen characters\"/>";

// Expects `shaped`, self-closing, changed or added to anywhere by each of `changes`, to read after
// `shaped` as it does alone: with the site ending the text, and with blanks after it that keep
// the second tag from the end of the text, near which it is read in full.
void ExpectUnlikeTheOneBeforeReadsAsAlone(const Text& shaped, std::initializer_list<char16_t> changes) {
  // From the third character on: the first two choose the shape a tag is compared with.
  for (size_t at = 2; at < shaped.size(); ++at) {
    for (const char16_t c : changes) {
      Text changed = shaped;
      changed[at] = c;
      Text added = shaped;
      added.insert(at, 1, c);
      for (const Text& second : {changed, added}) {
        // The tag before, self-closing, leaves the site the current element, as if it were not there.
        const std::string alone = Parsed(u"<site>" + second + u"</site>");
        const std::string expected =
            "[site]\n" + Indented(Parsed(shaped)) + alone.substr(std::string("[site]\n").size());
        for (const Text& after : {Text(), Text(100, u' ')})
          EXPECT_EQ(Parsed(u"<site>" + shaped + second + u"</site>" + after), expected) << text::ToUtf8(second);
      }
    }
  }
}

TEST(SiteStructureShapes, ATagUnlikeTheOneBeforeReadsAsAlone) {
  ExpectUnlikeTheOneBeforeReadsAsAlone(kShapedTag, {u'x', u'"', u'=', u' ', u'/', u'\t', u'<', u'>', u'\u4E2D'});
}

// The same for names and pieces between the values of about a step, the most a shape compares
// and copies without a loop, and longer.
TEST(SiteStructureShapes, ATagUnlikeTheOneBeforeReadsAsAloneAroundAStep) {
  for (const size_t length : {12, 13, 14, 15, 16, 17, 18, 31, 32, 33}) {
    // The first piece four characters longer than the name, the second as long as `length`.
    const Text shaped = u"<" + Text(length, u'n') + u" a=\"1\" " + Text(length - 4, u'b') + u"=\"2\"/>";
    ExpectUnlikeTheOneBeforeReadsAsAlone(shaped, {u'x', u'"', u'>'});
  }
}

// The same after tags alike on lines alike, from which the reader guesses the next tag's shape
// and where it starts: a guess proved wrong anywhere leaves the tag read as if alone.
TEST(SiteStructureShapes, ATagUnlikeTheGuessedOneReadsAsAlone) {
  const char16_t changes[] = {u'x', u'"', u' ', u'/', u'<', u'>'};
  Text lines;
  std::string tree = "[site]\n";
  for (int i = 0; i < 4; ++i) {
    lines += u"\r\n  " + kShapedTag;
    tree += Indented(Parsed(kShapedTag));
  }
  for (size_t at = 0; at < kShapedTag.size(); ++at) {
    for (const char16_t c : changes) {
      Text changed = kShapedTag;
      changed[at] = c;
      const std::string alone = Parsed(u"<site>" + changed + u"</site>");
      EXPECT_EQ(Parsed(u"<site>" + lines + u"\r\n  " + changed + u"</site>"),
                tree + alone.substr(std::string("[site]\n").size()))
          << text::ToUtf8(changed);
    }
  }
}

TEST(SiteStructureShapes, ATagCutShortByTheEndIsDropped) {
  const std::string one = "[site]\n" + Indented(Parsed(kShapedTag));
  for (size_t length = 0; length < kShapedTag.size(); ++length)
    EXPECT_EQ(Parsed(u"<site>" + kShapedTag + kShapedTag.substr(0, length)), one) << length;
  EXPECT_EQ(Parsed(u"<site>" + kShapedTag + kShapedTag), one + Indented(Parsed(kShapedTag)));
}

// A text that ends with a tag's ">", in an allocation of its own size, so that a read past it
// leaves the allocation: names and values copied in whole steps elsewhere are copied exactly here.
std::string ParsedAtTheEndOfItsBuffer(const Text& text) {
  const auto buffer = std::make_unique_for_overwrite<char16_t[]>(text.size());
  std::copy(text.begin(), text.end(), buffer.get());
  return Parsed(TextView(buffer.get(), text.size()));
}

TEST(SiteStructureShapes, TagsAlikeAtTheVeryEndOfTheText) {
  for (size_t length = 1; length <= 40; ++length) {
    const Text value(length, u'v');
    EXPECT_EQ(ParsedAtTheEndOfItsBuffer(u"<site><p a=\"1\" b=\"x\"/><p a=\"" + value + u"\" b=\"x\"/>"),
              "[site]\n  [p] a=\"1\" b=\"x\"\n  [p] a=\"" + text::ToUtf8(value) + "\" b=\"x\"\n")
        << length;
    EXPECT_EQ(ParsedAtTheEndOfItsBuffer(u"<site><" + value + u"/><" + value + u">"),
              "[site]\n  [" + text::ToUtf8(value) + "]\n  [" + text::ToUtf8(value) + "]\n")
        << length;
  }
}

TEST(SiteStructureShapes, ValuesOfEveryLengthInTagsAlike) {
  for (size_t length = 0; length <= 40; ++length) {
    const Text value(length, u'v');
    const std::string tree = "  [p] a=\"" + text::ToUtf8(value) + "\" b=\"x\"\n";
    EXPECT_EQ(Parsed(u"<site><p a=\"1\" b=\"x\"/><p a=\"" + value + u"\" b=\"x\"/></site>"),
              "[site]\n  [p] a=\"1\" b=\"x\"\n" + tree)
        << length;
  }
}

// Large texts, built here: each must parse and be destroyed without deep recursion and in time
// linear in its length.

Text Repeated(TextView piece, size_t times) {
  Text out;
  out.reserve(piece.size() * times);
  for (size_t i = 0; i < times; ++i) out += piece;
  return out;
}

constexpr size_t kMillion = 1000000;

TEST(SiteStructureLarge, MillionNestedElements) {
  auto document = std::make_unique<CSiteStructure>();
  document->Parse(u"<site>" + Repeated(u"<folder name=\"f\">", kMillion));
  size_t depth = 0;
  const CSiteNode* node = &document->m_Root;
  for (; !node->m_Children.empty(); ++depth) {
    ASSERT_EQ(node->m_Children.size(), 1u);
    ASSERT_EQ(node->m_Children.First()->m_pParent, node);
    node = node->m_Children.First();
  }
  EXPECT_EQ(depth, kMillion);
  size_t visited = 0;
  int deepest = 0;
  VisitSitePreorder(document->m_Root, [&](const CSiteNode&, int at) {
    ++visited;
    deepest = std::max(deepest, at);
  });
  EXPECT_EQ(visited, kMillion + 1);
  EXPECT_EQ(static_cast<size_t>(deepest), kMillion);
  EXPECT_EQ(node->m_strName, u"folder");
  EXPECT_EQ(document->GetAttribute(node, u"name"), u"f");
  // Parsing again and destroying free the deep tree.
  document->Parse(u"<site>" + Repeated(u"<a>", kMillion) + Repeated(u"</a>", kMillion) + u"<b/>");
  EXPECT_EQ(document->m_Root.m_Children.size(), 2u);
  document.reset();
}

TEST(SiteStructureLarge, MillionSiblings) {
  CSiteStructure document;
  document.Parse(u"<site>" + Repeated(u"<page name=\"p\" url=\"p.html\"/>\n", kMillion) + u"<page name=\"last\"/>");
  const auto& pages = document.m_Root.m_Children;
  ASSERT_EQ(pages.size(), kMillion + 1);
  EXPECT_EQ(text::ToUtf8(SiteTreeText(*pages.First())), "[page] name=\"p\" url=\"p.html\"\n");
  EXPECT_EQ(text::ToUtf8(SiteTreeText(*pages.Last())), "[page] name=\"last\"\n");
}

TEST(SiteStructureLarge, MillionAttributesInOneTag) {
  CSiteStructure document;
  Text tag = u"<site";
  for (size_t i = 0; i < kMillion; ++i) tag += u" a" + text::FromAscii(std::to_string(i % 1000)) + u"=\"v\"";
  document.Parse(tag + u" a7=\"last\">");
  EXPECT_EQ(document.m_Root.m_Attributes.size(), 1000u);
  EXPECT_EQ(document.GetAttribute(&document.m_Root, u"a7"), u"last");
  EXPECT_EQ(document.GetAttribute(&document.m_Root, u"a999"), u"v");
}

// Values from a few characters to the size kept apart from the blocks, first in a new
// document and then in one that parsed a text before, each value followed by a short one.
// Found by fuzzing: a value too large for the block in turn was written past its end.
TEST(SiteStructureLarge, ValuesOfEverySizeKeepTheirText) {
  constexpr size_t kLengths[] = {10, 497, 1000, 2100, 4000, 8000, 8191, 8192, 20000, 10};
  CSiteStructure reused;
  for (size_t length : kLengths) {
    const Text value = Repeated(u"v", length);
    const Text site = u"<site><page name=\"" + value + u"\"/><page name=\"short\"/></site>";
    CSiteStructure fresh;
    for (CSiteStructure* document : {&fresh, &reused}) {
      document->Parse(site);
      CSiteNode* page = document->GetFirstChild(&document->m_Root);
      ASSERT_NE(page, nullptr) << length;
      EXPECT_EQ(document->GetAttribute(page, u"name"), value) << length;
      page = document->GetNextChild(&document->m_Root);
      ASSERT_NE(page, nullptr) << length;
      EXPECT_EQ(document->GetAttribute(page, u"name"), u"short") << length;
    }
  }
}

TEST(SiteStructureLarge, HugeValuesAndBrackets) {
  const struct {
    const char* name;
    Text text;
    const char* tree;
  } cases[] = {
      {"nothing but opening brackets", Repeated(u"<", 8 * kMillion), "[]\n"},
      {"nothing but closing brackets", Repeated(u">", kMillion) + u"<x>", "[x]\n"},
      {"unterminated tag with a huge value", u"<site><page name=\"" + Repeated(u"v", 8 * kMillion), "[site]\n"},
      {"huge value full of equals signs", u"<site a=\"" + Repeated(u"=", 8 * kMillion) + u"\">", nullptr},
  };
  for (const auto& each : cases) {
    CSiteStructure document;
    document.Parse(each.text);
    if (each.tree)
      EXPECT_EQ(TreeOf(document), each.tree) << each.name;
    else
      EXPECT_EQ(document.GetAttribute(&document.m_Root, u"a").size(), 8 * kMillion) << each.name;
  }
}

}  // namespace
