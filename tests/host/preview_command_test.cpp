/*
 * Runs the preview command to draw an element into a PNG file, then loads the image and probes its
 * size and chosen pixels. The successful cases come from a table of options and probes; a case may
 * also ask for a record file, which the test encodes from an element and writes just before the
 * run. The remaining tests look at failures and at the streams: exit 1 for files, exit 2 for wrong
 * words, an existing image left as it was, and no output on success.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/PavixExtension.h"
#include "host/commands/CommandSupport.h"
#include "host/module/ElementRecord.h"
#include "support/CaseName.h"
#include "support/FileBytes.h"
#include "support/PixelProbe.h"
#include "support/RunProgram.h"
#include "support/TemporaryFolder.h"

namespace {

std::string InFolder(const TemporaryFolder& folder, const std::string& name) { return (folder.Path() / name).string(); }

std::string Written(const TemporaryFolder& folder, const std::string& name, const std::string& bytes) {
  const std::string path = InFolder(folder, name);
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// A COLORREF holds blue, green and red from the high byte down, so red is 0x0000FF and not
// 0xFF0000. White and grey read the same either way.
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kGrey = 0x424242;
constexpr COLORREF kRed = 0x0000FF;

ProgramResult Preview(const std::vector<std::string>& arguments) {
  std::vector<std::string> words{"--module", SPOKEWISE_MODULE, "preview"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  return RunProgram(SPOKEWISE_PROGRAM, words);
}

// The record of an element with a 3-pixel red border and an icon of 5.
std::string BorderedRecord() {
  CPavixExtension element;
  element.m_nMainBorderWidth = 3;
  element.m_clrMainBorder = kRed;
  element.m_nIconSize = 5;
  const std::vector<uint8_t> bytes = RecordBytes(element);
  // The bytes become a string only because Written takes one; the iterator pair keeps any zero
  // bytes in the record.
  return std::string(bytes.begin(), bytes.end());
}

struct PreviewCase {
  const char* name;
  std::vector<std::string> options;
  // Asks the test to add --record with the bordered element. The table cannot hold that option
  // itself, since the file's path is known only once the test has its temporary folder.
  bool bordered;
  // The image spans from 0,0 to the rectangle's right and bottom, so 10,20,110,100 gives 110 by
  // 100, not the rectangle's own 100 by 80.
  int width;
  int height;
  std::vector<PixelProbe> probes;
};

class PreviewImage : public testing::TestWithParam<PreviewCase> {};

TEST_P(PreviewImage, ShowsTheElementOnWhite) {
  const PreviewCase& each = GetParam();
  const TemporaryFolder folder("spokewise-preview");
  std::vector<std::string> words = each.options;
  if (each.bordered) words.insert(words.end(), {"--record", Written(folder, "bordered.rec", BorderedRecord())});
  // The image file is the one word that is not an option, and it goes after all of them.
  words.push_back(InFolder(folder, "out.png"));
  const ProgramResult result = Preview(words);
  // Stops here on failure, as without an image the checks below would only repeat the same fault;
  // the next assertion does so for a file that does not load.
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const QImage image(QString::fromStdString(InFolder(folder, "out.png")), "PNG");
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), each.width);
  EXPECT_EQ(image.height(), each.height);
  // The helper returns a text about the pixels that differ, so an empty string means that all
  // probes matched.
  const std::string mismatches = MismatchedPixels(image, each.probes);
  EXPECT_TRUE(mismatches.empty()) << mismatches;
}

// The probe positions follow from the rectangle. In 100 by 80 the element is a square of the
// shorter side, 80, at the left, and columns 80 to 100 stay white. Its icon is three bars 32 wide,
// centred: 24 + 32 + 24 = 80. They are 6 high and start 12 apart, at 24, 36 and 48. A rectangle
// starting at 10,20 shifts them all, so the first bar starts at 34,44. With an icon of 5 in 72 by
// 72, the bars run from 33 to 38.
const PreviewCase kPreviews[] = {
    {"DefaultElement100x80",
     {"--rect", "0,0,100,80"},
     false,
     100,
     80,
     Joined({RingProbes({0, 0, 80, 80}, 1, kGrey, kGrey, kWhite), AreaProbes({80, 0, 100, 80}, kWhite),
             EdgeProbes({24, 24, 56, 30}, kWhite, kGrey), EdgeProbes({24, 36, 56, 42}, kWhite, kGrey),
             EdgeProbes({24, 48, 56, 54}, kWhite, kGrey)})},
    {"DefaultRectangle", {}, false, 72, 72, EdgeProbes({20, 20, 52, 26}, kWhite, kGrey)},
    {"ImageReachesTheRectangle",
     {"--rect", "10,20,110,100"},
     false,
     110,
     100,
     Joined({AreaProbes({0, 0, 110, 20}, kWhite), RingProbes({10, 20, 90, 100}, 1, kGrey, kGrey, kWhite),
             EdgeProbes({34, 44, 66, 50}, kWhite, kGrey)})},
    {"RecordSettingsAreDrawn",
     {"--rect", "0,0,72,72"},
     true,
     72,
     72,
     Joined({RingProbes({0, 0, 72, 72}, 3, kRed, kGrey, kWhite), EdgeProbes({33, 33, 38, 34}, kWhite, kGrey),
             EdgeProbes({33, 37, 38, 38}, kWhite, kGrey)})},
};

INSTANTIATE_TEST_SUITE_P(PreviewCommand, PreviewImage, testing::ValuesIn(kPreviews),
                         [](const testing::TestParamInfo<PreviewCase>& info) { return std::string(info.param.name); });

TEST(PreviewCommand, FailureWritesNoImage) {
  const TemporaryFolder folder("spokewise-preview");
  const std::string record = BorderedRecord();
  // Half of a valid record, so loading starts on good data and runs out of bytes.
  const std::string truncated = Written(folder, "truncated.rec", record.substr(0, record.size() / 2));
  const struct {
    const char* name;
    std::vector<std::string> words;
    int exitCode;
    const char* message;
  } cases[] = {
      {"record that ends early", {"--record", truncated}, 1, "truncated.rec: the record cannot be loaded"},
      {"missing record", {"--record", InFolder(folder, "missing.rec")}, 1, "missing.rec: No such file or directory"},
      {"bad rectangle", {"--rect", "0,0,100"}, 2, "--rect needs L,T,R,B"},
      {"inverted rectangle", {"--rect", "50,0,10,80"}, 2, "--rect needs L <= R and T <= B"},
      {"empty image", {"--rect", "-10,-10,0,0"}, 2, "--rect needs R and B from 1 to 4096"},
      {"huge image", {"--rect", "0,0,100000,100000"}, 2, "--rect needs R and B from 1 to 4096"},
      {"unknown option", {"--size", "3"}, 2, "unknown option --size"},
  };
  for (const auto& each : cases) {
    // Written afresh for each case, so that one case which spoils the file cannot make the next
    // ones fail too.
    const std::string out = Written(folder, "kept.png", "what was there");
    std::vector<std::string> words = each.words;
    words.push_back(out);
    const ProgramResult result = Preview(words);
    EXPECT_EQ(result.exitCode, each.exitCode) << each.name;
    EXPECT_NE(result.err.find(each.message), std::string::npos) << each.name << ": " << result.err;
    EXPECT_EQ(ReadFile(out), "what was there") << each.name;
  }
}

// Qt's own notes at start-up (no runtime folder, the offscreen plugin's limits) stay off stderr.
TEST(PreviewCommand, SucceedsSilently) {
  const TemporaryFolder folder("spokewise-preview");
  unsetenv("XDG_RUNTIME_DIR");
  const ProgramResult result = Preview({InFolder(folder, "out.png")});
  EXPECT_EQ(result.exitCode, 0);
  // Joining the two streams checks both at once, and a failure shows whatever was printed on
  // either.
  EXPECT_EQ(result.out + result.err, "");
}

TEST(PreviewCommand, UnwritableImageFailsWithAMessage) {
  const TemporaryFolder folder("spokewise-preview");
  // The folder in this path is never made, so the element can be drawn but its image has nowhere
  // to go.
  const std::string out = InFolder(folder, "no-such-folder/out.png");
  const ProgramResult result = Preview({out});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "spokewise: " + out + ": the image cannot be written: No such file or directory\n");
  EXPECT_FALSE(std::filesystem::exists(out));
}

TEST(PreviewCommand, NeedsExactlyOneImageFile) {
  // No image, one image too many, and an option with neither its value nor an image after it.
  const std::vector<std::string> cases[] = {{}, {"a.png", "b.png"}, {"--rect"}};
  for (const auto& words : cases) {
    const ProgramResult result = Preview(words);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("(spokewise help preview shows its usage)"), std::string::npos) << result.err;
  }
}

}  // namespace
