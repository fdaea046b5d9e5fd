// Every way of marking a block of the site structure text that this build has, on this
// processor, finds the same marks: brackets, equals signs and quotes as events, blanks and
// brackets as name ends, nothing else.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "site/SiteMarks.h"

namespace {

using Block = std::array<char16_t, 64>;

Block Filled(char16_t c) {
  Block block;
  block.fill(c);
  return block;
}

// Runs `check` with every marker the processor supports, named in failures.
template <typename Check>
void ForEachMarker(Check check) {
  for (const SiteBlockMarker& marker : SiteBlockMarkers()) {
    if (!marker.supported()) continue;
    SCOPED_TRACE(marker.name);
    check(marker);
  }
}

TEST(SiteMarks, TheWidestSupportedMarkerIsUsedAndTheLastNeedsNothing) {
  EXPECT_TRUE(SiteBlockMarkers().back().supported());
  const SiteBlockMarker* widest = nullptr;
  for (const SiteBlockMarker& marker : SiteBlockMarkers())
    if (!widest && marker.supported()) widest = &marker;
  EXPECT_EQ(WidestSiteBlockMark(), widest->mark);
}

TEST(SiteMarks, EachMarkIsFoundAtEveryPlace) {
  const struct {
    char16_t c;
    bool event;
    bool nameEnd;
  } cases[] = {
      {u'<', true, true}, {u'>', true, true}, {u'=', true, false}, {u'"', true, false}, {u' ', false, true},
  };
  ForEachMarker([&](const SiteBlockMarker& marker) {
    for (const auto& each : cases) {
      for (int place = 0; place < 64; ++place) {
        Block block = Filled(u'a');
        block[place] = each.c;
        const SiteBlockMarks marks = marker.mark(block.data());
        const uint64_t bit = uint64_t{1} << place;
        EXPECT_EQ(marks.events, each.event ? bit : 0) << static_cast<char>(each.c) << " at " << place;
        EXPECT_EQ(marks.nameEnds, each.nameEnd ? bit : 0) << static_cast<char>(each.c) << " at " << place;
      }
    }
  });
}

// Characters one of whose bytes is that of a mark, or that a narrowing to bytes could take for
// one: tabs and line ends, which end no name either.
TEST(SiteMarks, LookalikesAreNoMarks) {
  const char16_t lookalikes[] = {u'\u013C', u'\u3C00', u'\u3C3C', u'\uFF3E', u'\u203D', u'\u2022', u'\u8020',
                                 u'\uFFFF', u'\0',     u'\t',     u'\r',     u'\n',     u'\'',    u'\u00A0'};
  ForEachMarker([&](const SiteBlockMarker& marker) {
    for (const char16_t c : lookalikes) {
      const Block block = Filled(c);
      const SiteBlockMarks marks = marker.mark(block.data());
      EXPECT_EQ(marks.events, 0u) << std::hex << static_cast<int>(c);
      EXPECT_EQ(marks.nameEnds, 0u) << std::hex << static_cast<int>(c);
    }
  });
}

TEST(SiteMarks, MixedBlocksAreMarkedAlikeByAll) {
  const char16_t alphabet[] = {u'<', u'>', u'=', u'"', u' ', u'a', u'\u3C3C', u'\u013E', u'\t', u'/'};
  std::mt19937 random(7);
  std::uniform_int_distribution<size_t> pick(0, std::size(alphabet) - 1);
  for (int round = 0; round < 200; ++round) {
    Block block;
    for (char16_t& c : block) c = alphabet[pick(random)];
    const SiteBlockMarks expected = SiteBlockMarkers().back().mark(block.data());
    ForEachMarker([&](const SiteBlockMarker& marker) {
      const SiteBlockMarks marks = marker.mark(block.data());
      EXPECT_EQ(marks.events, expected.events) << "round " << round;
      EXPECT_EQ(marks.nameEnds, expected.nameEnds) << "round " << round;
    });
  }
}

}  // namespace
