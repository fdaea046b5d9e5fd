// Every mask kernel of the site structure parser that this build has, on this processor, finds
// the same marks: brackets, equals signs and quotes as events, blanks and
// brackets as name ends, nothing else.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "site/detail/MaskKernels.h"

namespace {

using namespace site::detail;

using Block = std::array<char16_t, 64>;

Block Filled(char16_t c) {
  Block block;
  block.fill(c);
  return block;
}

// Runs `check` with every kernel the processor supports, named in failures.
template <typename Check>
void ForEachKernel(Check check) {
  for (const MaskKernel& kernel : MaskKernels()) {
    if (!kernel.supported()) continue;
    SCOPED_TRACE(kernel.name);
    check(kernel);
  }
}

TEST(SiteDetailMaskKernels, TheWidestSupportedKernelIsUsedAndTheLastNeedsNothing) {
  EXPECT_TRUE(MaskKernels().back().supported());
  const MaskKernel* widest = nullptr;
  for (const MaskKernel& kernel : MaskKernels())
    if (!widest && kernel.supported()) widest = &kernel;
  EXPECT_EQ(WidestMaskFunction(), widest->mask);
}

TEST(SiteDetailMaskKernels, EachMarkIsFoundAtEveryPlace) {
  const struct {
    char16_t c;
    bool event;
    bool nameEnd;
  } cases[] = {
      {u'<', true, true}, {u'>', true, true}, {u'=', true, false}, {u'"', true, false}, {u' ', false, true},
  };
  ForEachKernel([&](const MaskKernel& kernel) {
    for (const auto& each : cases) {
      for (int place = 0; place < 64; ++place) {
        Block block = Filled(u'a');
        block[place] = each.c;
        const BlockMasks masks = kernel.mask(block.data());
        const uint64_t bit = uint64_t{1} << place;
        EXPECT_EQ(masks.events, each.event ? bit : 0) << static_cast<char>(each.c) << " at " << place;
        EXPECT_EQ(masks.nameEnds, each.nameEnd ? bit : 0) << static_cast<char>(each.c) << " at " << place;
      }
    }
  });
}

// Characters one of whose bytes is that of a mark, or that a narrowing to bytes could take for
// one: tabs and line ends, which end no name either.
TEST(SiteDetailMaskKernels, LookalikesAreNoMarks) {
  const char16_t lookalikes[] = {u'\u013C', u'\u3C00', u'\u3C3C', u'\uFF3E', u'\u203D', u'\u2022', u'\u8020',
                                 u'\uFFFF', u'\0',     u'\t',     u'\r',     u'\n',     u'\'',    u'\u00A0'};
  ForEachKernel([&](const MaskKernel& kernel) {
    for (const char16_t c : lookalikes) {
      const Block block = Filled(c);
      const BlockMasks masks = kernel.mask(block.data());
      EXPECT_EQ(masks.events, 0u) << std::hex << static_cast<int>(c);
      EXPECT_EQ(masks.nameEnds, 0u) << std::hex << static_cast<int>(c);
    }
  });
}

TEST(SiteDetailMaskKernels, MixedBlocksAreMarkedAlikeByAll) {
  const char16_t alphabet[] = {u'<', u'>', u'=', u'"', u' ', u'a', u'\u3C3C', u'\u013E', u'\t', u'/'};
  std::mt19937 random(7);
  std::uniform_int_distribution<size_t> pick(0, std::size(alphabet) - 1);
  for (int round = 0; round < 200; ++round) {
    Block block;
    for (char16_t& c : block) c = alphabet[pick(random)];
    const BlockMasks expected = MaskKernels().back().mask(block.data());
    ForEachKernel([&](const MaskKernel& kernel) {
      const BlockMasks masks = kernel.mask(block.data());
      EXPECT_EQ(masks.events, expected.events) << "round " << round;
      EXPECT_EQ(masks.nameEnds, expected.nameEnds) << "round " << round;
    });
  }
}

}  // namespace
