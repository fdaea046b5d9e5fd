#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "output/DecimalCounter.h"
#include "output/PageWriter.h"

namespace {

Text Ascii(const std::string& ascii) { return text::FromAscii(ascii); }

TEST(Decimal, WritesPlainDecimalForEveryDigitCount) {
  const int32_t values[] = {0,    7,    -1,     -5,        9,          10,        99,       100,
                            -100, 1000, 199800, 999999999, 1000000000, INT32_MAX, INT32_MIN};
  for (int32_t value : values) {
    const Decimal decimal(value);
    EXPECT_EQ(Text(decimal.data(), decimal.size()), Ascii(std::to_string(value))) << value;
  }
}

// Every number up to a million, across each carry into a new digit, written as a piece: what
// it writes past its end is covered by the piece after it, or cut off at the end of the text.
TEST(DecimalCounter, CountsOnAsDecimalWritesEveryNumber) {
  DecimalCounter counter;
  PageWriter page;
  page.Write(counter);
  EXPECT_EQ(page.Take(), u"0");
  constexpr int32_t kNumbersATake = 1000;
  for (int32_t first = 1; first <= 1000000; first += kNumbersATake) {
    Text expected;
    for (int32_t number = first; number < first + kNumbersATake; ++number) {
      counter.CountOn();
      page.Write(u"|", counter);
      expected += u"|" + Ascii(std::to_string(number));
    }
    ASSERT_EQ(page.Take(), expected) << "from " << first;
  }
}

TEST(PageWriter, JoinsLiteralsTextsAndIntegersInOrder) {
  const Text caption = u"Item";
  const TextView easing = u"ease-in";
  const char16_t* zeroTerminated = u"z";
  const Decimal reused(-12);
  PageWriter page;
  page.Write(u"<", caption, u" ", 42, u">", easing, zeroTerminated, reused, u"", TextView());
  page.Line(reused, u"|", INT32_MIN);
  page.Line();
  EXPECT_EQ(page.Take(), u"<Item 42>ease-inz-12-12|-2147483648\r\n\r\n");
}

TEST(PageWriter, TakesNothingWhenNothingWasWritten) {
  PageWriter page;
  EXPECT_EQ(page.Take(), u"");
  page.Reserve(1000);
  EXPECT_EQ(page.Take(), u"");
}

// Each row writes the same lines, with room reserved for none, some or all of them, so the
// text grows many times, once, or not at all; a long piece needs more than one growth at once.
TEST(PageWriter, KeepsEverythingWrittenHoweverTheTextGrows) {
  const Text longPiece(100000, u'x');
  Text expected;
  for (int line = 0; line < 5000; ++line)
    expected += u"line " + Ascii(std::to_string(line)) + u": " + (line == 2500 ? longPiece : Text(u"-")) + u"\r\n";
  for (size_t reserved : {size_t{0}, size_t{10}, expected.size() / 2, expected.size()}) {
    PageWriter page;
    page.Reserve(reserved);
    for (int line = 0; line < 5000; ++line) page.Line(u"line ", line, u": ", line == 2500 ? TextView(longPiece) : u"-");
    EXPECT_EQ(page.Take(), expected) << "reserved " << reserved;
  }
}

TEST(PageWriter, StartsAfreshAfterTake) {
  PageWriter page;
  page.Line(u"first");
  EXPECT_EQ(page.Take(), u"first\r\n");
  page.Write(u"second", 2);
  EXPECT_EQ(page.Take(), u"second2");
}

}  // namespace
