// The icon table against what is known of it: its size, its code points, its ends, its order
// and which of an icon's names it carries.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ui/controls/IconTable.h"

namespace {

// Returns the names in table order as a new vector, so a test may sort them without touching the
// table. The views still point at the table's own characters.
std::vector<std::u16string_view> Names() {
  std::vector<std::u16string_view> names;
  for (const IconTableEntry& entry : IconTable) names.push_back(entry.name);
  return names;
}

// Compares whole names exactly and returns null for a name the table lacks, which the checks on
// dropped names rely on.
const IconTableEntry* Find(std::u16string_view name) {
  for (const IconTableEntry& entry : IconTable)
    if (entry.name == name) return &entry;
  return nullptr;
}

// Narrows each character to one byte, which keeps only ASCII names intact; it serves the failure
// messages alone.
std::string Ascii(std::u16string_view name) { return std::string(name.begin(), name.end()); }

}  // namespace

// The two counts belong together: 636 entries over 633 code points leave three entries over, which
// are the three pairs in the next test. A new entry changes the first number, and the second only
// if its code point is new.
TEST(IconTable, Has636EntriesOver633CodePointsOfThePrivateUseRange) {
  EXPECT_EQ(IconTable.size(), 636u);
  std::set<char16_t> codePoints;
  for (const IconTableEntry& entry : IconTable) {
    EXPECT_GE(entry.codePoint, 0xF000) << Ascii(entry.name);
    EXPECT_LE(entry.codePoint, 0xF2B4) << Ascii(entry.name);
    codePoints.insert(entry.codePoint);
  }
  EXPECT_EQ(codePoints.size(), 633u);
}

TEST(IconTable, ThreeCodePointsCarryTwoNamesEach) {
  std::map<char16_t, std::set<std::u16string>> namesByCodePoint;
  for (const IconTableEntry& entry : IconTable) namesByCodePoint[entry.codePoint].insert(std::u16string(entry.name));
  std::map<char16_t, std::set<std::u16string>> shared;
  // Keeps just the code points with more than one name. Comparing the whole map then fails for an
  // unexpected pair as well as for a missing one.
  for (const auto& [codePoint, names] : namesByCodePoint)
    if (names.size() > 1) shared[codePoint] = names;
  const std::map<char16_t, std::set<std::u16string>> expected = {
      {0xF09A, {u"facebook", u"facebook-f"}},
      {0xF156, {u"inr", u"rupee"}},
      {0xF1DB, {u"circle-thin", u"genderless"}},
  };
  EXPECT_EQ(shared, expected);
}

TEST(IconTable, NamesAreUnique) {
  std::vector<std::u16string_view> names = Names();
  std::sort(names.begin(), names.end());
  // Sorting brings equal names side by side, so looking at neighbours is enough to find a
  // duplicate.
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

struct PlacedIcon {
  int index;  // from the end when negative
  const char16_t* name;
  char16_t codePoint;
};

class IconTableEnds : public testing::TestWithParam<PlacedIcon> {};

TEST_P(IconTableEnds, EntryStandsInItsPlace) {
  const PlacedIcon& icon = GetParam();
  // A negative index is converted to the unsigned type of size() and the sum wraps back into
  // range: with 636 entries, -3 gives 633, the third from the end.
  const IconTableEntry& entry = IconTable[icon.index < 0 ? IconTable.size() + icon.index : icon.index];
  EXPECT_EQ(entry.name, icon.name);
  EXPECT_EQ(entry.codePoint, icon.codePoint);
}

INSTANTIATE_TEST_SUITE_P(FirstAndLast, IconTableEnds,
                         testing::Values(PlacedIcon{0, u"500px", 0xF26E}, PlacedIcon{1, u"adjust", 0xF042},
                                         PlacedIcon{2, u"adn", 0xF170}, PlacedIcon{-3, u"youtube", 0xF167},
                                         PlacedIcon{-2, u"youtube-play", 0xF16A},
                                         PlacedIcon{-1, u"youtube-square", 0xF166}));

// The runs that stand out of plain character order, each in table order.
const std::vector<std::vector<std::u16string_view>> kOrderRuns = {
    {u"comments", u"comments-o", u"commenting", u"commenting-o"},
    {u"edit", u"edge"},
    {u"font", u"fonticons", u"forumbee", u"font-awesome", u"fort-awesome", u"forward"},
    {u"hourglass", u"hourglass-o", u"hourglass-start", u"hourglass-half", u"hourglass-end"},
    {u"opera", u"openid"},
    {u"registered", u"refresh"},
    {u"sign-out", u"sign-language"},
};

// Works on a copy of the names: each listed run is checked where it stands and then sorted in
// place, after which one pass over neighbours covers the whole table. A new icon out of plain
// order needs a run of its own in kOrderRuns.
TEST(IconTable, OrderIsPlainCharacterOrderOutsideTheListedRuns) {
  std::vector<std::u16string_view> names = Names();
  // Each listed run stands together in its order; put back into plain order, it must leave the
  // whole table in plain order.
  for (const auto& run : kOrderRuns) {
    const auto first = std::find(names.begin(), names.end(), run.front());
    // Must come before the comparison, which would otherwise read past the end. It also catches a
    // first name that is not found, since the distance is then 0.
    ASSERT_GE(names.end() - first, static_cast<std::ptrdiff_t>(run.size())) << Ascii(run.front());
    ASSERT_TRUE(std::equal(run.begin(), run.end(), first, first + run.size())) << Ascii(run.front());
    // Sorts only this run's places, so "edit", "edge" becomes "edge", "edit". The runs share no
    // names, so no sort disturbs another run.
    std::sort(first, first + run.size());
  }
  // Strictly less, so two equal names side by side would fail as well.
  for (size_t i = 1; i < names.size(); ++i)
    EXPECT_LT(names[i - 1], names[i]) << Ascii(names[i - 1]) << " before " << Ascii(names[i]);
}

// An icon with several names of which the table carries one: kept must be there with this code
// point, and the names in dropped must not be in the table at all, whatever their code point.
struct IconNames {
  const char16_t* kept;
  char16_t codePoint;
  std::vector<const char16_t*> dropped;
};

class IconTableNames : public testing::TestWithParam<IconNames> {};

TEST_P(IconTableNames, CarriesOneNameOfTheIcon) {
  const IconNames& icon = GetParam();
  const IconTableEntry* entry = Find(icon.kept);
  // Has to stop the test on failure, because the next line reads through the pointer.
  ASSERT_NE(entry, nullptr) << Ascii(icon.kept);
  EXPECT_EQ(entry->codePoint, icon.codePoint);
  for (const char16_t* alias : icon.dropped) EXPECT_EQ(Find(alias), nullptr) << Ascii(alias);
}

// In the first case "bars" must stand at 0xF0C9, while looking up "navicon" and "reorder" must
// find nothing. Adding one of the dropped names to the table as a convenience would fail here.
INSTANTIATE_TEST_SUITE_P(
    ChosenAliases, IconTableNames,
    testing::Values(IconNames{u"bars", 0xF0C9, {u"navicon", u"reorder"}},
                    IconNames{u"edit", 0xF044, {u"pencil-square-o"}}, IconNames{u"save", 0xF0C7, {u"floppy-o"}},
                    IconNames{u"gear", 0xF013, {u"cog"}}, IconNames{u"gears", 0xF085, {u"cogs"}},
                    IconNames{u"copy", 0xF0C5, {u"files-o"}}, IconNames{u"cut", 0xF0C4, {u"scissors"}},
                    IconNames{u"paste", 0xF0EA, {u"clipboard"}}, IconNames{u"unlink", 0xF127, {u"chain-broken"}},
                    IconNames{u"bitcoin", 0xF15A, {u"btc"}}, IconNames{u"dollar", 0xF155, {u"usd"}},
                    IconNames{u"euro", 0xF153, {u"eur"}}, IconNames{u"yen", 0xF157, {u"cny", u"rmb", u"jpy"}},
                    IconNames{u"won", 0xF159, {u"krw"}}, IconNames{u"rouble", 0xF158, {u"ruble", u"rub"}},
                    IconNames{u"sheqel", 0xF20B, {u"shekel", u"ils"}}, IconNames{u"turkish-lira", 0xF195, {u"try"}}));

// Icons whose names the facts leave open keep their own name, the stylesheet's last.
INSTANTIATE_TEST_SUITE_P(
    OwnNames, IconTableNames,
    testing::Values(IconNames{u"times", 0xF00D, {u"remove", u"close"}},
                    IconNames{u"exclamation-triangle", 0xF071, {u"warning"}},
                    IconNames{u"picture-o", 0xF03E, {u"photo", u"image"}}, IconNames{u"font-awesome", 0xF2B4, {u"fa"}},
                    IconNames{u"hourglass-start", 0xF251, {u"hourglass-1"}},
                    IconNames{u"sign-language", 0xF2A7, {u"signing"}},
                    IconNames{u"life-ring", 0xF1CD, {u"life-bouy", u"life-buoy", u"life-saver", u"support"}}));
