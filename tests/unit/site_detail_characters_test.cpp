// The short comparisons, copies and searches the site structure parser makes of names, values and
// the runs between marks, for every length around their steps: a difference or a mark anywhere
// is found, a copy is exact, and nothing is read or written beyond what each may.
#include <gtest/gtest.h>

#include <algorithm>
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
    // Up to a step, the characters of `a` kept apart compare alike.
    KeptStep kept;
    std::copy_n(a.begin(), std::min(count, kStep), kept.characters);
    const bool inOneStep = count != 0 && count <= kStep;
    EXPECT_TRUE(Same(a.data(), b.data(), count)) << count;
    EXPECT_TRUE(SameInSteps(a.data(), b.data(), count)) << count;
    if (inOneStep) {
      EXPECT_TRUE(SameAsKept(b.data(), kept, count, LastStepBits(count))) << count;
    }
    for (size_t at = 0; at < count; ++at) {
      std::u16string other = b;
      other[at] = u'\u4E2D';
      EXPECT_FALSE(Same(a.data(), other.data(), count)) << count << " at " << at;
      EXPECT_FALSE(SameInSteps(a.data(), other.data(), count)) << count << " at " << at;
      if (inOneStep) {
        EXPECT_FALSE(SameAsKept(other.data(), kept, count, LastStepBits(count))) << count << " at " << at;
      }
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

// A piece of a text copies in steps only where the text goes on far enough, as StepsFit tells;
// near its end the copy reads nothing past it.
TEST(SiteDetailCharacters, CopyFromTextReadsNothingPastTheText) {
  for (size_t count = 0; count <= kLongest; ++count) {
    // Exactly as long as the piece, so that a read past it would leave the allocation.
    const std::u16string text = Characters(count).substr(0, count);
    std::u16string to(InSteps(count) + kStep, kUntouched);
    CopyFromText(to.data(), text, StepsFit(text.data(), count, text.data() + text.size()));
    EXPECT_EQ(to.substr(0, count), text) << count;
  }
}

// The first quote or bracket of a run: found at every place of runs around the sixteen
// characters a step looks at, the one looking at one character after the other alike, and
// nothing read past the run; characters that narrow to a byte like a mark's are none.
TEST(SiteDetailCharacters, FindOneOfFindsTheFirstMarkAnywhere) {
  const char16_t marks[] = {u'"', u'<', u'>'};
  const char16_t lookalikes[] = {u'a', u'=', u'\'', u'\u013C', u'\u3C3C', u'\u223E', u'\uFF22', u'\uFFFF', u'\0'};
  const auto find = [](const std::u16string& run) {
    return FindOneOf<u'"', u'<', u'>'>(run.data(), run.data() + run.size()) - run.data();
  };
  const auto findScalar = [](const std::u16string& run) {
    return FindOneOfScalar<u'"', u'<', u'>'>(run.data(), run.data() + run.size()) - run.data();
  };
  for (size_t length = 0; length <= kLongest; ++length) {
    for (const char16_t other : lookalikes) {
      // Exactly as long as the run, so that a read past it would leave the allocation.
      std::u16string run(length, other);
      EXPECT_EQ(find(run), static_cast<std::ptrdiff_t>(length)) << length;
      EXPECT_EQ(findScalar(run), static_cast<std::ptrdiff_t>(length)) << length;
      for (size_t at = 0; at < length; ++at) {
        for (const char16_t mark : marks) {
          std::u16string marked = run;
          marked[at] = mark;
          // A later mark does not count.
          if (at + 1 < length) marked[length - 1] = u'>';
          EXPECT_EQ(find(marked), static_cast<std::ptrdiff_t>(at)) << length << " at " << at;
          EXPECT_EQ(findScalar(marked), static_cast<std::ptrdiff_t>(at)) << length << " at " << at;
        }
      }
    }
  }
}

// Copying while looking: the first quote or bracket found where the room holds every step up to
// it, the characters before it copied, and nothing written past the room, at every place of the
// mark and for rooms around whole steps.
TEST(SiteDetailCharacters, FindOneOfCopyingStopsWhereTheRoomEnds) {
  constexpr char16_t kUntouched = u'#';
  for (const size_t room : {0, 1, 15, 16, 17, 31, 32, 33, 48}) {
    for (size_t at = 0; at <= kLongest; ++at) {
      // Exactly as long as the room or the mark asks, so that a read past it would leave the allocation.
      std::u16string run(std::max(room, at + 1), u'a');
      run[at] = u'"';
      // A step before the room, so that where the last step may start is in the buffer for
      // rooms of less than a step too.
      std::u16string buffer(kStep + room + kStep, kUntouched);
      char16_t* const to = buffer.data() + kStep;
      const char16_t* found = FindOneOfCopying<u'"', u'<', u'>'>(run.data(), to, to + room - kStep);
      if (InSteps(at + 1) <= room) {
        EXPECT_EQ(found, run.data() + at) << room << " at " << at;
        EXPECT_EQ(std::u16string(to, at), run.substr(0, at)) << room << " at " << at;
      } else {
        EXPECT_EQ(found, nullptr) << room << " at " << at;
      }
      EXPECT_EQ(buffer.substr(0, kStep) + buffer.substr(kStep + room), std::u16string(2 * kStep, kUntouched))
          << room << " at " << at;
    }
  }
}

}  // namespace
