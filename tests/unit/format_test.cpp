/*
 * Checks the small helpers that turn numbers, colors and sizes into output text and take lists and
 * paths apart. Most are pure functions compared with tables of expected texts. CreateFolderPath
 * works on the real file system, so its fixture gives each test a folder under the temporary
 * directory and removes it afterwards.
 */
#include "output/Format.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/FileSystem.h"
#include "platform/TextFormat.h"

namespace {

TEST(FormatTest, IntToStringWritesPlainDecimal) {
  EXPECT_EQ(IntToString(-5), u"-5");
  EXPECT_EQ(IntToString(0), u"0");
  EXPECT_EQ(IntToString(768), u"768");
  // The smallest integer has no positive counterpart in 32 bits, so a conversion that negates
  // first would overflow here.
  EXPECT_EQ(IntToString(INT32_MIN), u"-2147483648");
}

TEST(FormatTest, ColorToHexWritesRedGreenBlue) {
  // Red sits in the lowest byte and blue in the third, so 0x000000FF is written as #FF0000. The
  // top byte is dropped, as 0xFFA9A9A9 shows.
  struct Case {
    uint32_t color;
    Text expected;
  } cases[] = {
      {0x00424242, u"#424242"}, {0x000000FF, u"#FF0000"}, {0x00FF0000, u"#0000FF"},
      {0x0000FF00, u"#00FF00"}, {0xFFA9A9A9, u"#A9A9A9"}, {0x00000000, u"#000000"},
  };
  for (const Case& c : cases) EXPECT_EQ(ColorToHex(c.color), c.expected) << c.color;
}

TEST(FormatTest, FloatToStringTrimsTheFractionOnly) {
  // Zeros go only after the decimal point: 10.0 gives "10", not "1". The sign survives rounding,
  // so -0.001 becomes -0.00 and then "-0".
  struct Case {
    float value;
    int decimals;
    Text expected;
  } cases[] = {
      {6.4f, 2, u"6.4"},
      {12.8f, 2, u"12.8"},
      {8.0f, 2, u"8"},
      {0.05f, 2, u"0.05"},
      {0.5f, 2, u"0.5"},
      {3.0f, 0, u"3"},
      {10.0f, 2, u"10"},
      {-2.5f, 2, u"-2.5"},
      {-0.001f, 2, u"-0"},
      {100.0f, 2, u"100"},
      {1.4f, 2, u"1.4"},
      {2.8f, 2, u"2.8"},
      // 32 times the single-precision 0.2, as the icon bars are sized.
      {32 * 0.2f, 2, u"6.4"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FloatToString(c.value, c.decimals), c.expected) << c.value << " with " << c.decimals;
}

TEST(FormatTest, PointsToPixelsTakesTheNextListedSizeUp) {
  // Sizes between two entries take the upper one: 29 gives 43 like 32. Everything up to 6 gives 8,
  // and above 96 the answer drops to 12.
  struct Case {
    int points;
    Text expected;
  } cases[] = {
      {-3, u"8"},  {0, u"8"},    {6, u"8"},    {7, u"9.3"},  {8, u"11"},  {9, u"12"},    {10, u"13"},
      {11, u"15"}, {12, u"16"},  {13, u"17"},  {14, u"19"},  {15, u"20"}, {16, u"21"},   {17, u"24"},
      {18, u"24"}, {19, u"27"},  {20, u"27"},  {22, u"29"},  {24, u"32"}, {26, u"35"},   {28, u"37"},
      {29, u"43"}, {32, u"43"},  {36, u"48"},  {40, u"53"},  {48, u"64"}, {56, u"75"},   {64, u"85"},
      {72, u"96"}, {80, u"107"}, {81, u"128"}, {96, u"128"}, {97, u"12"}, {1000, u"12"},
  };
  for (const Case& c : cases) EXPECT_EQ(PointsToPixels(c.points), c.expected) << c.points;
}

// Fields count from 0. A field past the end and an empty field both come back empty, so a caller
// cannot tell them apart.
TEST(FormatTest, ExtractFieldSplitsAtEverySeparator) {
  EXPECT_EQ(ExtractField(u"a|b", 1, u'|'), u"b");
  EXPECT_EQ(ExtractField(u"12", 0, u'|'), u"12");
  EXPECT_EQ(ExtractField(u"12", 1, u'|'), u"");
  EXPECT_EQ(ExtractField(u"a||c", 1, u'|'), u"");
  EXPECT_EQ(ExtractField(u"a||c", 2, u'|'), u"c");
  EXPECT_EQ(ExtractField(u"|", 0, u'|'), u"");
  EXPECT_EQ(ExtractField(u"", 0, u'|'), u"");
}

TEST(FormatTest, AddUniqueComparesExactly) {
  TextList fonts;
  AddUnique(fonts, u"Arial");
  AddUnique(fonts, u"Arial");
  AddUnique(fonts, u"arial");
  EXPECT_EQ(fonts, (TextList{u"Arial", u"arial"}));
}

// Both kinds of slash count, whichever comes last, and a path that ends in one has an empty file
// name.
TEST(FormatTest, FileNameFromPathTakesWhatFollowsTheLastSeparator) {
  EXPECT_EQ(FileNameFromPath(u"C:\\My Files\\report.pdf"), u"report.pdf");
  EXPECT_EQ(FileNameFromPath(u"C:\\docs\\"), u"");
  EXPECT_EQ(FileNameFromPath(u"report.pdf"), u"report.pdf");
  EXPECT_EQ(FileNameFromPath(u"/home/me/docs/report.pdf"), u"report.pdf");
  EXPECT_EQ(FileNameFromPath(u"/home/me\\mixed/name.txt"), u"name.txt");
}

class CreateFolderPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            ("spokewise-folders-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an interrupted run would make CreateFolderPath return false where the tests
    // expect true. The root is not created again, so the first call has to make it too.
    std::filesystem::remove_all(root_);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  Text Path(const std::string& tail) const { return text::FromUtf8OrWindows1252((root_ / tail).string()); }
  std::filesystem::path root_;
};

TEST_F(CreateFolderPathTest, CreatesEveryFolderAlongThePath) {
  // The mixed separators are deliberate: where the backslash is an ordinary character in names,
  // only CreateFolderPath itself can split "b\c" into two folders.
  EXPECT_TRUE(CreateFolderPath(Path("a/b\\c")));
  EXPECT_TRUE(std::filesystem::is_directory(root_ / "a" / "b" / "c"));
}

TEST_F(CreateFolderPathTest, ReportsFalseWhenTheFolderExists) {
  ASSERT_TRUE(CreateFolderPath(Path("a")));
  // False means that nothing was created, not that the folder is missing.
  EXPECT_FALSE(CreateFolderPath(Path("a")));
  EXPECT_TRUE(std::filesystem::is_directory(root_ / "a"));
}

}  // namespace
