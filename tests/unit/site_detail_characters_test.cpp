// The short comparisons and copies the site structure parser makes of names and values, for every
// length around their steps: a difference anywhere is found, a copy is exact, and nothing is
// written beyond what each may write.
#include <gtest/gtest.h>

#include <string>

#include "site/detail/Characters.h"

namespace {

using namespace site::detail::characters;

constexpr size_t kLongest = 40;
constexpr char16_t kUntouched = u'#';

// `count` characters that differ from one to the next, followed by room for whole steps.
std::u16string Characters(size_t count) {
  std::u16string text(InSteps(count) + kStep, kUntouched);
  for (size_t i = 0; i < count; ++i) text[i] = static_cast<char16_t>(u'a' + i % 26);
  return text;
}

TEST(SiteDetailCharacters, SameFindsADifferenceAnywhere) {
  for (size_t count = 0; count <= kLongest; ++count) {
    const std::u16string a = Characters(count);
    std::u16string b = a;
    // What lies past `count` does not count.
    std::fill(b.begin() + static_cast<std::ptrdiff_t>(count), b.end(), u'?');
    EXPECT_TRUE(Same(a.data(), b.data(), count)) << count;
    EXPECT_TRUE(SameInSteps(a.data(), b.data(), count)) << count;
    for (size_t at = 0; at < count; ++at) {
      std::u16string other = b;
      other[at] = u'\u4E2D';
      EXPECT_FALSE(Same(a.data(), other.data(), count)) << count << " at " << at;
      EXPECT_FALSE(SameInSteps(a.data(), other.data(), count)) << count << " at " << at;
    }
  }
}

TEST(SiteDetailCharacters, CopiesAreExactAndStayInTheirRoom) {
  for (size_t count = 0; count <= kLongest; ++count) {
    const std::u16string from = Characters(count);
    std::u16string exact(from.size(), kUntouched);
    Copy(exact.data(), from.data(), count);
    EXPECT_EQ(exact.substr(0, count), from.substr(0, count)) << count;
    EXPECT_EQ(exact.find_first_not_of(kUntouched, count), std::u16string::npos) << count;

    std::u16string stepped(from.size(), kUntouched);
    CopyInSteps(stepped.data(), from.data(), count);
    EXPECT_EQ(stepped.substr(0, count), from.substr(0, count)) << count;
    EXPECT_EQ(stepped.find_first_not_of(kUntouched, InSteps(count)), std::u16string::npos) << count;
  }
}

// A piece of a text copies in steps only where the text goes on far enough; near its end the copy
// reads nothing past it.
TEST(SiteDetailCharacters, CopyFromTextReadsNothingPastTheText) {
  for (size_t count = 0; count <= kLongest; ++count) {
    // Exactly as long as the piece, so that a read past it would leave the allocation.
    const std::u16string text = Characters(count).substr(0, count);
    std::u16string to(InSteps(count) + kStep, kUntouched);
    CopyFromText(to.data(), text, text.data() + text.size());
    EXPECT_EQ(to.substr(0, count), text) << count;
  }
}

}  // namespace
