#include "platform/Text.h"

#include <gtest/gtest.h>

#include "platform/TextScan.h"

namespace {

TEST(TextTest, ReadsUtf8AndFallsBackToWindows1252) {
  struct Case {
    std::string bytes;
    Text expected;
  } cases[] = {
      {"plain", u"plain"},
      {"caf\xC3\xA9", u"café"},
      {"\xF0\x9F\x98\x80", u"\U0001F600"},
      // Not UTF-8: every byte is a Windows-1252 character.
      {"caf\xE9", u"café"},
      {"\x80 \x9F", u"€ Ÿ"},
      {"\xC3", u"Ã"},
      // An encoded surrogate is not UTF-8 either.
      {"\xED\xA0\x80", u"í\u00A0\u20AC"},
  };
  for (const Case& c : cases) EXPECT_EQ(text::FromUtf8OrWindows1252(c.bytes), c.expected) << c.bytes;
}

TEST(TextTest, WritesUtf8WithUnpairedSurrogatesReplaced) {
  EXPECT_EQ(text::ToUtf8(u"a\U0001F600é"), "a\xF0\x9F\x98\x80\xC3\xA9");
  EXPECT_EQ(text::ToUtf8(Text(1, char16_t(0xD800)) + u"x"), "\xEF\xBF\xBDx");
  EXPECT_EQ(text::ToUtf8(Text(1, char16_t(0xDC00))), "\xEF\xBF\xBD");
}

TEST(TextTest, ParsesTheLeadingIntegerLikeTheCLibrary) {
  struct Case {
    Text input;
    int32_t expected;
  } cases[] = {
      {u"12", 12},
      {u"  -7px", -7},
      {u"+3", 3},
      {u"12|more", 12},
      {u"", 0},
      {u"abc", 0},
      {u"-", 0},
      {u"0", 0},
      {u"\t 9", 9},
      // Beyond the 32-bit range the value stays at the nearest end of it.
      {u"2147483647", INT32_MAX},
      {u"2147483648", INT32_MAX},
      {u"4294967297", INT32_MAX},
      {u"-2147483648", INT32_MIN},
      {u"-2147483649", INT32_MIN},
      {u"-99999999999999999999999", INT32_MIN},
      {u"00000000000000000000012", 12},
  };
  for (const Case& c : cases) EXPECT_EQ(text::ParseLeadingInt(c.input), c.expected) << text::ToUtf8(c.input);
}

TEST(TextTest, LowerCasesAsciiOnly) {
  EXPECT_EQ(text::ToLowerCopy(u"PDF|Files Ä"), u"pdf|files Ä");
  EXPECT_TRUE(text::EqualsNoCase(u"Page", u"pAGE"));
  EXPECT_FALSE(text::EqualsNoCase(u"Page", u"Pages"));
}

TEST(TextTest, BeginsWithIgnoringAsciiCase) {
  EXPECT_TRUE(text::StartsWithNoCase(u"bell-slash", u"BELL"));
  EXPECT_TRUE(text::StartsWithNoCase(u"bell", u"bell"));
  EXPECT_TRUE(text::StartsWithNoCase(u"bell", u""));
  EXPECT_FALSE(text::StartsWithNoCase(u"bel", u"bell"));
  EXPECT_FALSE(text::StartsWithNoCase(u"\u00C4rger", u"\u00E4r"));
}

TEST(TextTest, ReplacesEveryOccurrenceLeftToRight) {
  Text t = u"aXbXXc";
  text::ReplaceAll(t, u"X", u"--");
  EXPECT_EQ(t, u"a--b----c");
  Text overlapping = u"aaa";
  text::ReplaceAll(overlapping, u"aa", u"b");
  EXPECT_EQ(overlapping, u"ba");
  Text none = u"abc";
  text::ReplaceAll(none, u"z", u"y");
  EXPECT_EQ(none, u"abc");
}

// Every length up to past two blocks of eight, a sought character at every place: the blocks
// that overlap at the end and the short texts must see each one. A copy made while looking
// holds exactly the text, whatever the answer, with nothing written after it.
TEST(TextTest, HoldsNoneSeesASoughtCharacterAnywhere) {
  const auto holdsNone = [](const Text& text) {
    const Text after(8, u'#');
    Text copy = Text(text.size(), u'-') + after;
    const bool copied = text::CopyHoldingNone<u'"', u'f'>(text, copy.data());
    EXPECT_EQ(copy, text + after);
    const bool looked = text::HoldsNone<u'"', u'f'>(text);
    EXPECT_EQ(copied, looked) << text::ToUtf8(text);
    return looked;
  };
  for (size_t size = 0; size <= 40; ++size) {
    Text plain;
    for (size_t at = 0; at < size; ++at) plain += static_cast<char16_t>(u'g' + at % 16);
    EXPECT_TRUE(holdsNone(plain)) << size;
    for (size_t at = 0; at < size; ++at)
      for (const char16_t sought : {u'"', u'f'}) {
        Text holding = plain;
        holding[at] = sought;
        EXPECT_FALSE(holdsNone(holding)) << size << " " << at;
      }
  }
}

// Two blocks looked at together (packed into bytes where the processor can) see a sought
// character in every place of either, and nothing else: not a character of which one byte is
// one, nor one that packs into a byte of 0 or 255.
TEST(TextTest, BlocksLookedAtInPairsSeeEveryPlaceOfBoth) {
  namespace scan = text::scan;
  const char16_t characters[] = {u'"', u'f', u'a', 0x0122, 0x0166, 0x2200, 0x2266, 0x6622, 0x8022, 0xFF66, 0x00FF, 0};
  for (size_t place = 0; place < 16; ++place)
    for (const char16_t c : characters) {
      scan::Block8 blocks[2];
      for (scan::Block8& block : blocks)
        for (int lane = 0; lane < 8; ++lane) block[lane] = u'a';
      blocks[place / 8][place % 8] = c;
      const bool sought = c == u'"' || c == u'f';
      EXPECT_EQ(scan::AnyLane(scan::PairHits<u'"', u'f'>(blocks[0], blocks[1])), sought) << place << " " << int{c};
      EXPECT_EQ(scan::AnyLane(scan::PortablePairHits<u'"', u'f'>(blocks[0], blocks[1])), sought)
          << place << " " << int{c};
    }
}

// Only the characters themselves: each is a whole character, not a byte of one.
TEST(TextTest, HoldsNoneComparesWholeCharacters) {
  const Text near = {char16_t(0x2200),
                     char16_t(0x0066 + 0x100),
                     char16_t(0x2266),
                     char16_t(u'"' + 1),
                     u'F',
                     char16_t(0x6622),
                     u'e',
                     u'g',
                     u'!',
                     u'#'};
  EXPECT_TRUE((text::HoldsNone<u'"', u'f'>(near)));
}

}  // namespace
