/*
 * Runs the parse-site command on small files written to a temporary folder and compares its output
 * with trees spelled out by hand. The table pairs a file's raw bytes with its expected tree, and
 * one parameterized test takes the pairs in turn. Two plain tests cover the refusals: exit 1 for a
 * path that cannot be read, exit 2 for wrong words.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/CaseName.h"
#include "support/RunProgram.h"
#include "support/TemporaryFolder.h"

namespace {

std::string Written(const TemporaryFolder& folder, const std::string& name, const std::string& bytes) {
  const std::string path = (folder.Path() / name).string();
  // The stream is a temporary, closed at the end of this statement, so the program started later
  // finds the whole file.
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

ProgramResult ParseSite(const std::vector<std::string>& arguments) {
  std::vector<std::string> words{"--module", SPOKEWISE_MODULE, "parse-site"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  return RunProgram(SPOKEWISE_PROGRAM, words);
}

struct SiteFileCase {
  const char* name;
  // A std::string because one case has a zero byte inside: its length is given as 21, for 13
  // characters, the zero and 7 more. A bare pointer would end at the zero.
  std::string bytes;
  const char* tree;
};

// Expected trees indent two spaces a level and sort attributes by name: url, name, current_page in
// the file prints as current_page, name, url. Byte E9 followed by j is not valid UTF-8, so that
// text is read as Windows-1252, where 80 is the euro sign, and printed as UTF-8.
const SiteFileCase kSiteFiles[] = {
    {"IndentedSite",
     "<?xml version=\"1.0\"?>\r\n<site>\r\n  <folder name=\"Docs\">\r\n    <page name=\"Intro\" "
     "url=\"intro.html\"/>\r\n"
     "  </folder>\r\n  <page url=\"index.html\" name=\"Home\" current_page=\"true\">\r\n    <bookmark "
     "name=\"top\"/>\r\n"
     "  </page>\r\n</site>\r\n",
     "[site]\n"
     "  [folder] name=\"Docs\"\n"
     "    [page] name=\"Intro\" url=\"intro.html\"\n"
     "  [page] current_page=\"true\" name=\"Home\" url=\"index.html\"\n"
     "    [bookmark] name=\"top\"\n"},
    {"Utf8InAndOut", "<site><page name=\"Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\"/></site>",
     "[site]\n  [page] name=\"Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\"\n"},
    {"NotUtf8IsReadAsWindows1252", "<site><page name=\"D\xE9j\xE0 \x80\"/></site>",
     "[site]\n  [page] name=\"D\xC3\xA9j\xC3\xA0 \xE2\x82\xAC\"\n"},
    {"ByteOrderMarkLiesOutsideTags", "\xEF\xBB\xBF<site/>", "[site]\n"},
    {"EmptyFile", "", "[]\n"},
    {"ZeroCharacterEndsTheText", std::string("<site><page/>\0<page/>", 21), "[site]\n  [page]\n"},
};

class ParseSiteFile : public testing::TestWithParam<SiteFileCase> {};

TEST_P(ParseSiteFile, PrintsOneNodeALine) {
  const TemporaryFolder folder("spokewise-parse-site");
  const ProgramResult result = ParseSite({Written(folder, "site.txt", GetParam().bytes)});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out, GetParam().tree);
}

INSTANTIATE_TEST_SUITE_P(ParseSiteCommand, ParseSiteFile, testing::ValuesIn(kSiteFiles),
                         [](const testing::TestParamInfo<SiteFileCase>& info) { return std::string(info.param.name); });

TEST(ParseSiteCommand, UnreadableFileFailsWithAMessage) {
  const TemporaryFolder folder("spokewise-parse-site");
  const struct {
    std::string path;
    const char* message;
  } cases[] = {
      {(folder.Path() / "missing.txt").string(), "missing.txt: No such file or directory"},
      {folder.Path().string(), ": Is a directory"},
  };
  for (const auto& each : cases) {
    const ProgramResult result = ParseSite({each.path});
    EXPECT_EQ(result.exitCode, 1) << each.path;
    EXPECT_NE(result.err.find(each.message), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
  }
}

TEST(ParseSiteCommand, WrongWordsAreUsageErrors) {
  const std::vector<std::string> cases[] = {{}, {"a.txt", "b.txt"}, {"--tree", "a.txt"}};
  for (const auto& words : cases) {
    const ProgramResult result = ParseSite(words);
    EXPECT_EQ(result.exitCode, 2);
    // Only the closing hint is looked for, so the three cases can share one check whatever the
    // first part of the message says.
    EXPECT_NE(result.err.find("(spokewise help parse-site shows its usage)"), std::string::npos) << result.err;
  }
}

}  // namespace
