// The built program loading the built module, driven as a user or a script drives it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "host/project/Project.h"
#include "host/project/SiteNames.h"
#include "support/RunProgram.h"

namespace {

namespace fs = std::filesystem;

// Runs the built program once, as a separate process, and hands back its exit code and what it
// wrote to each stream. A crash in the program thus shows as a failed expectation, not as the end
// of the test run.
ProgramResult Host(const std::vector<std::string>& arguments) { return RunProgram(SPOKEWISE_PROGRAM, arguments); }

class HostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs going on at the same time apart, and the test's name keeps
    // tests within one run apart.
    folder_ = fs::temp_directory_path() / ("spokewise-host-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A process id can come round again, so files left by an earlier run that was cut short are
    // cleared first.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::string path = (folder_ / name).string();
    // The stream is a temporary that closes at the end of this statement, so the bytes are in the
    // file before a caller passes its path to the program. Writing to a name again replaces the
    // old content.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  fs::path folder_;
};

TEST_F(HostTest, InfoNamesTheModule) {
  const ProgramResult result = Host({"info"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // The line end is part of each match: "Version: 10\n" does not accept version 100.
  EXPECT_NE(result.out.find("Toolbar text: Spokewise\n"), std::string::npos);
  EXPECT_NE(result.out.find("Description: An animated radial menu with text.\n"), std::string::npos);
  EXPECT_NE(result.out.find("Version: 10\n"), std::string::npos);
  EXPECT_NE(result.out.find("Toolbar bitmap: 16 x 16, 24-bit\n"), std::string::npos);
}

TEST_F(HostTest, RendersTheDefaultRecordAndLinks) {
  const ProgramResult record = Host({"render", "--record", "-"});
  EXPECT_EQ(record.exitCode, 0) << record.err;
  EXPECT_EQ(record.out.size(), 352u);
  const ProgramResult urls = Host({"render", "--urls", "-"});
  // The first line is the number of links, then comes one line per link. The default record has
  // five items with empty links, hence six line ends.
  EXPECT_EQ(urls.out, "5\n\n\n\n\n\n");
}

TEST_F(HostTest, RecordsRoundTripThroughTheProgram) {
  const std::string original = Host({"render", "--record", "-"}).out;
  const std::string file = Write("default.rec", original);
  EXPECT_EQ(Host({"render", "--record", file}).out, original);
}

TEST_F(HostTest, EveryTruncatedRecordFailsWithOneLine) {
  const std::string record = Host({"render", "--record", "-"}).out;
  ASSERT_EQ(record.size(), 352u);
  // Cuts run from 0, an empty file, to 351, one byte short of the whole record.
  for (size_t cut = 0; cut < record.size(); cut += 1) {
    const std::string file = Write("cut.rec", record.substr(0, cut));
    const ProgramResult result = Host({"render", "--urls", file});
    ASSERT_EQ(result.exitCode, 1) << "cut at " << cut;
    EXPECT_TRUE(result.out.empty()) << "cut at " << cut;
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // message begins with the program's name and the file's path.
    EXPECT_EQ(result.err.rfind("spokewise: " + file + ": ", 0), 0u) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  }
}

TEST_F(HostTest, AMillionLevelRecordIsHandled) {
  // The lengths are given because these strings hold zero bytes, which would otherwise end them
  // early.
  std::string record("\x65\0\0\0\0\0\0\0", 8);
  // Each level: a count of one, then an item of five empty texts and its flag.
  const std::string level = std::string("\x01\0", 2) + std::string(5, '\0') + std::string("\x01\0\0\0", 4);
  // Each level is 2 + 5 + 4 = 11 bytes and its item's sub-items follow at once, so the levels nest
  // a million deep in about 11 MB. Code that recursed once per level could run out of stack here.
  for (int i = 0; i < 1000000; ++i) record += level;
  // The deepest item has no sub-items; then the style fields and an empty map.
  record += std::string(2, '\0') + std::string(1, '\0') + std::string(4 * 27, '\0') + std::string(2, '\0');
  const std::string file = Write("deep.rec", record);
  const ProgramResult result = Host({"render", "--urls", file});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  // Seven digits and the line end make the eight characters compared.
  EXPECT_EQ(result.out.substr(0, 8), "1000000\n");
  // Writing the record back walks the same depth through the storing side as well.
  const ProgramResult stored = Host({"render", "--record", file});
  EXPECT_EQ(stored.exitCode, 0) << stored.err;
}

TEST_F(HostTest, UsageErrorsExitWithTwo) {
  // In order: no command, an unknown one, no output chosen, two outputs, three numbers for a
  // rectangle, a breakpoint that is no number, no record, no project path, and an option without
  // its value.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"no-such-command"},
      {"render", "-"},
      {"render", "--html", "--css", "-"},
      {"render", "--rect", "1,2,3", "--html", "-"},
      {"render", "--load-breakpoint", "x", "--html", "-"},
      {"render", "--html"},
      {"new"},
      {"--module"},
  };
  for (const auto& arguments : cases) {
    const ProgramResult result = Host(arguments);
    // Exit code 2 is for a wrong command line; failures in the work itself, such as an unreadable
    // record, give 1.
    EXPECT_EQ(result.exitCode, 2) << testing::PrintToString(arguments);
    // Where the usage is, or with no command at all the list of commands.
    EXPECT_NE(result.err.find("help"), std::string::npos) << result.err;
    EXPECT_TRUE(result.out.empty());
  }
}

TEST_F(HostTest, RefusesAModuleItCannotDrive) {
  const std::string notAModule = Write("fake.pvx", "not a shared object");
  ProgramResult result = Host({"--module", notAModule, "info"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("cannot load the module"), std::string::npos) << result.err;
  // A real shared object without the entry points.
  result = Host({"--module", "libc.so.6", "info"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("lacks GetToolbarBitmap"), std::string::npos) << result.err;
}

TEST_F(HostTest, NewWritesABlankProject) {
  const std::string path = (folder_ / "site.spokewise").string();
  const ProgramResult result = Host({"new", path});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // Joining both streams checks in one go that success prints nothing.
  EXPECT_EQ(result.out + result.err, "");
  const Project project = LoadProject(path);
  ASSERT_EQ(project.pages.size(), 1u);
  EXPECT_EQ(project.pages[0].title, u"Home");
  EXPECT_EQ(project.pages[0].fileName, u"index.html");
  EXPECT_TRUE(project.pages[0].elements.empty());
  EXPECT_TRUE(project.folders.empty());
  EXPECT_NO_THROW(CheckSite(project));
}

TEST_F(HostTest, NewDemoWritesTheDemoSiteWithOneMenuAPage) {
  const std::string path = (folder_ / "demo.spokewise").string();
  const ProgramResult result = Host({"new", "--demo", path});
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const Project project = LoadProject(path);
  ASSERT_EQ(project.pages.size(), 3u);
  for (const ProjectPage& page : project.pages) ASSERT_EQ(page.elements.size(), 1u) << text::ToUtf8(page.fileName);
  EXPECT_NO_THROW(CheckSite(project));
  // No file with the suffix ".saving" may stay beside the project once the program has ended.
  EXPECT_FALSE(fs::exists(path + ".saving"));
}

TEST_F(HostTest, MissingRecordFileIsReported) {
  const ProgramResult result = Host({"render", "--html", (folder_ / "absent.rec").string()});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("absent.rec"), std::string::npos);
}

}  // namespace
