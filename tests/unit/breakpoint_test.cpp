/*
 * Checks the CSS rule an element writes for one breakpoint key. The text recorded in
 * m_BreakpointData under that key gives the size in points, m_nFontSize stands in where none is
 * recorded or it reads as zero, and the result appears in pixels. The parameterized cases cover
 * the reading of recorded texts. The plain tests cover a new element, the order of load, change
 * and store, and that asking for the rule leaves the element as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PavixExtension.h"
#include "support/CaseName.h"
#include "support/PageTextLines.h"

namespace {

// Takes the size as text with its unit, because some sizes are fractional: 7 points give "9.3px".
std::string FontSizeRule(const std::string& pixels) {
  return Lines({"#$ID$ .button", "{", "   font-size: " + pixels + ";", "}"});
}

// The key goes in as the third argument; ReadsOnlyTheThirdArgumentAndChangesNothing shows that the
// other three have no effect.
std::string BreakpointCss(CPavixExtension& element, int key) {
  return text::ToUtf8(element.GetBreakPointCSS(0, 0, key, 0));
}

// A recorded value, or the current size when there is none to read.
struct BreakpointCase {
  const char* name;
  const char16_t* recorded;  // under key 768; null: nothing recorded
  int currentFontSize;
  std::string pixels;
};

class BreakpointRule : public testing::TestWithParam<BreakpointCase> {};

TEST_P(BreakpointRule, SetsTheButtonsFontSizeOfTheLayout) {
  const BreakpointCase& c = GetParam();
  CPavixExtension element;
  if (c.recorded) element.m_BreakpointData.Set(u"768", c.recorded);
  // Set after construction, which leaves 10 here. The cases with 14 and 17 thereby prove that the
  // fallback is the current size and not that default.
  element.m_nFontSize = c.currentFontSize;
  EXPECT_EQ(BreakpointCss(element, 768), FontSizeRule(c.pixels));
}

INSTANTIATE_TEST_SUITE_P(Cases, BreakpointRule,
                         testing::Values(BreakpointCase{"NothingRecordedUsesTheCurrentSize", nullptr, 10, "13px"},
                                         BreakpointCase{"Recorded", u"14", 10, "19px"},
                                         BreakpointCase{"FurtherFieldsIgnored", u"12|bold", 10, "16px"},
                                         BreakpointCase{"LeadingBlanksSkipped", u"  7", 10, "9.3px"},
                                         BreakpointCase{"ZeroUsesTheCurrentSize", u"0", 14, "19px"},
                                         BreakpointCase{"NoDigitsUseTheCurrentSize", u"large", 17, "24px"},
                                         BreakpointCase{"NegativeIsTheSmallestSize", u"-3", 10, "8px"},
                                         BreakpointCase{"AboveTheTable", u"100", 10, "12px"},
                                         // 2^32 + 1 reads as the largest integer, not as 1.
                                         BreakpointCase{"BeyondTheIntegersIsTheLargest", u"4294967297", 10, "12px"},
                                         BreakpointCase{"BelowTheIntegersIsTheSmallest", u"-4294967297", 10, "8px"},
                                         BreakpointCase{"CurrentAboveTheTable", nullptr, 97, "12px"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A new element has only the entry "10" under -1. The other keys find nothing and fall back to
// m_nFontSize, also 10, so each way ends at 13px.
TEST(BreakpointRule, NewElementWritesItsFontSizeForEveryKey) {
  CPavixExtension element;
  for (int key : {-1, 0, 480, 768}) EXPECT_EQ(BreakpointCss(element, key), FontSizeRule("13px")) << "key " << key;
}

TEST(BreakpointRule, FollowsTheSizeConfirmedInALayout) {
  CPavixExtension element;
  // Nothing is recorded for 768, so the size stays 10, but 768 becomes the layout that
  // StoreBreakpointData writes to. Without this call the 14 would not land under 768.
  element.LoadBreakpointData(768, 0);
  element.m_nFontSize = 14;  // as the property sheet leaves it after OK
  element.StoreBreakpointData();
  EXPECT_EQ(BreakpointCss(element, 768), FontSizeRule("19px"));
  // The current size is 14 by now, yet -1 has its own entry of 10, and an entry goes before the
  // current size.
  EXPECT_EQ(BreakpointCss(element, -1), FontSizeRule("13px"));
  element.LoadBreakpointData(-1, 0);
  EXPECT_EQ(BreakpointCss(element, 768), FontSizeRule("19px"));
  // 480 has no entry, so it shows the current size, which loading -1 has just set back to 10.
  EXPECT_EQ(BreakpointCss(element, 480), FontSizeRule("13px"));
}

TEST(BreakpointRule, ReadsOnlyTheThirdArgumentAndChangesNothing) {
  CPavixExtension element;
  element.m_BreakpointData.Set(u"768", u"14");
  const TextMap before = element.m_BreakpointData;
  EXPECT_EQ(text::ToUtf8(element.GetBreakPointCSS(-1, 480, 768, 5)), FontSizeRule("19px"));
  // 768 stands in every place but the third. The key is therefore 480, which has no entry, and the
  // rule shows the current 10 points as 13px.
  EXPECT_EQ(text::ToUtf8(element.GetBreakPointCSS(768, 768, 480, 768)), FontSizeRule("13px"));
  EXPECT_EQ(element.m_nFontSize, 10);
  EXPECT_EQ(element.m_nCurrentBreakpoint, -1);
  EXPECT_EQ(element.m_BreakpointData, before);
}

}  // namespace
