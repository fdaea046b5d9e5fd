// Settings far outside any sensible range, as a record may hold them: the outputs are still
// whole texts, worked out in wrapping 32-bit integers. Each case is an input the fuzzers found.
#include <gtest/gtest.h>

#include <functional>

#include "core/PavixExtension.h"
#include "support/PageTextLines.h"

namespace {

struct ExtremeCase {
  const char* name;
  RECT rect;
  std::function<void(CPavixExtension&)> set;
  // The rule block that shows the value, and the declaration it holds.
  const char* selector;
  const char* declaration;
};

// 200 - 2 * 1179010630 leaves the 32-bit range and wraps to 1936946236.
const ExtremeCase kCases[] = {
    {"MainBorderWiderThanAnyPage",
     {20, 40, 320, 240},
     [](CPavixExtension& e) { e.m_nMainBorderWidth = 1179010630; },
     "#$ID$ .radialmenu-icon",
     "   line-height: 1936946236px;\r\n"},
};

class ExtremeValues : public testing::TestWithParam<ExtremeCase> {};

TEST_P(ExtremeValues, StylesheetStaysWholeAndWraps) {
  CPavixExtension element;
  element.Move(&GetParam().rect);
  GetParam().set(element);
  const std::vector<RuleBlock> blocks = SplitBlocks(text::ToUtf8(element.GetCSS()));
  const RuleBlock* shown = nullptr;
  for (const RuleBlock& block : blocks) {
    EXPECT_NE(block.selector, "(not a whole block)");
    if (block.selector == GetParam().selector) shown = &block;
  }
  ASSERT_NE(shown, nullptr) << GetParam().selector;
  EXPECT_NE(shown->text.find(GetParam().declaration), std::string::npos) << shown->text;
}

INSTANTIATE_TEST_SUITE_P(FuzzFindings, ExtremeValues, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ExtremeCase>& info) { return std::string(info.param.name); });

}  // namespace
