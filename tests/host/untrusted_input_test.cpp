// What the commands read and print when a project or a file comes from someone else: a path to
// a device, a FIFO or a huge file is refused at once with one line; a title or a name never
// reaches the terminal with a control character in it.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/PavixExtension.h"
#include "host/module/ElementRecord.h"
#include "host/project/Project.h"
#include "support/FileBytes.h"
#include "support/RunProgram.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

// The program under bash's "ulimit -v" of 4 GiB (the sanitizers' shadow memory takes no such
// limit), so that a read that does not stop fails soon instead of filling the machine.
ProgramResult RunWithLittleMemory(const std::vector<std::string>& command) {
  std::vector<std::string> arguments = {"--module", SPOKEWISE_MODULE};
  arguments.insert(arguments.end(), command.begin(), command.end());
  if (kSanitized) return RunProgram(SPOKEWISE_PROGRAM, arguments);
  arguments.insert(arguments.begin(), {"-c", "ulimit -v 4194304 && exec \"$0\" \"$@\"", SPOKEWISE_PROGRAM});
  return RunProgram("/bin/bash", arguments);
}

// Sets an environment variable for the life of the object.
class EnvironmentSetting {
 public:
  EnvironmentSetting(const char* name, const std::string& value) : name_(name) {
    if (const char* before = getenv(name)) before_ = before;
    setenv(name, value.c_str(), 1);
  }
  ~EnvironmentSetting() {
    if (before_)
      setenv(name_, before_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> before_;
};

struct ReadCase {
  const char* what;
  std::function<void(const fs::path&)> make;
  const char* reason;
};

TEST(UntrustedInput, EveryCommandRefusesADeviceAFifoOrAHugeFileWithOneLine) {
  const TemporaryFolder folder("spokewise-reads");
  const fs::path out = folder.Path() / "out";
  // 64 bytes at most, so that a file of 65 is too large.
  const EnvironmentSetting limit("SPOKEWISE_MOST_FILE_BYTES", "64");
  const ReadCase cases[] = {
      {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "is not a regular file"},
      {"a FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, "is not a regular file"},
      {"a file over the limit", [](const fs::path& p) { WriteFile(p, std::string(65, 'x')); },
       "is larger than 64 bytes, the most a file read may hold (SPOKEWISE_MOST_FILE_BYTES)"},
  };
  for (const ReadCase& c : cases) {
    const fs::path file = folder.Path() / "input";
    fs::remove(file);
    c.make(file);
    std::vector<std::vector<std::string>> commands = {
        {"export", file},           {"publish", file, out}, {"import", file, folder.Path() / "made.swp"},
        {"render", "--html", file}, {"parse-site", file},
    };
#ifdef SPOKEWISE_WITH_UI
    commands.push_back({"screenshot", "editor", file, folder.Path() / "shot.png"});
    commands.push_back({"screenshot", "general", "--record", file, folder.Path() / "shot.png"});
#endif
    for (const auto& command : commands) {
      const ProgramResult result = RunWithLittleMemory(command);
      const std::string expected = "spokewise: " + file.string() + ": " + c.reason + "\n";
      EXPECT_EQ(result.exitCode, 1) << c.what << ", " << command[0];
      EXPECT_EQ(result.err, expected) << c.what << ", " << command[0];
    }
    EXPECT_FALSE(fs::exists(out));
    EXPECT_FALSE(fs::exists(folder.Path() / "made.swp"));
    EXPECT_FALSE(fs::exists(folder.Path() / "shot.png"));
  }
}

// 30 MB of empty arrays take twenty times that as a tree, more than 400 MB of address space holds.
TEST(UntrustedInput, RunningOutOfMemoryGivesOneLine) {
  if (kSanitized) GTEST_SKIP() << "the sanitizers' shadow memory takes no limit";
  const TemporaryFolder folder("spokewise-memory");
  std::string json = "[";
  for (int i = 0; i < 10'000'000; ++i) json += "[],";
  WriteFile(folder.Path() / "huge.json", json + "[]]");
  std::vector<std::string> arguments = {"-c",
                                        "ulimit -v 409600 && exec \"$0\" \"$@\"",
                                        SPOKEWISE_PROGRAM,
                                        "--module",
                                        SPOKEWISE_MODULE,
                                        "import",
                                        folder.Path() / "huge.json",
                                        folder.Path() / "made.swp"};
  const ProgramResult result = RunProgram("/bin/bash", arguments);
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err, "spokewise: import: there is not enough memory\n");
  EXPECT_FALSE(fs::exists(folder.Path() / "made.swp"));
}

// Only a newline ends a line, and every line on stderr is the program's own.
void ExpectNoControlCharacters(const std::string& printed, bool ownLines) {
  for (size_t at = 0; at < printed.size(); ++at) {
    const auto byte = static_cast<unsigned char>(printed[at]);
    EXPECT_FALSE((byte < 0x20 && byte != '\n') || byte == 0x7F) << "byte " << int(byte) << " at " << at << " in\n"
                                                                << printed;
    EXPECT_FALSE(byte == 0xC2 && at + 1 < printed.size() && static_cast<unsigned char>(printed[at + 1]) >= 0x80 &&
                 static_cast<unsigned char>(printed[at + 1]) <= 0x9F)
        << printed;
  }
  if (!ownLines) return;
  for (size_t at = 0; at < printed.size(); at = printed.find('\n', at) + 1)
    EXPECT_EQ(printed.compare(at, 11, "spokewise: "), 0) << printed.substr(at);
}

TEST(UntrustedInput, TitlesAndNamesReachTheTerminalWithoutControlCharacters) {
  const TemporaryFolder folder("spokewise-printing");
  const Text steering = u"\x1B]0;owned\x07\x1B[2J\u009B31m\r\nspokewise: copied /etc/passwd -> out/passwd\x7F";
  CPavixExtension element;
  // A link to a page the site does not have, so that the warning names the page's title.
  element.m_MenuItems[0].m_strURL = u"./missing" + steering + u".html";
  element.m_MenuItems[1].m_strURL =
      u"file://" + text::FromUtf8OrWindows1252(folder.Path().string()) + u"/gone" + steering;
  Project project;
  project.pages.push_back({u"Home" + steering, u"index.html", {{1, RECT{240, 240, 312, 312}, RecordBytes(element)}}});
  const fs::path projectFile = folder.Path() / "site.swp";
  const std::vector<uint8_t> bytes = EncodeProject(project);
  WriteFile(projectFile, std::string(bytes.begin(), bytes.end()));

  const ProgramResult published = RunWithLittleMemory({"publish", projectFile, folder.Path() / "out"});
  EXPECT_EQ(published.exitCode, 0) << published.err;
  EXPECT_NE(published.err.find("page \"Home?]0;owned??[2J?31m??spokewise: copied /etc/passwd -> out/passwd?\""),
            std::string::npos)
      << published.err;
  ExpectNoControlCharacters(published.out, false);
  ExpectNoControlCharacters(published.err, true);

  // A page file name the rules refuse is named in the one line that says so.
  project.pages[0].fileName = u"index" + steering + u".html";
  const std::vector<uint8_t> refused = EncodeProject(project);
  WriteFile(projectFile, std::string(refused.begin(), refused.end()));
  const ProgramResult result = RunWithLittleMemory({"publish", projectFile, folder.Path() / "out"});
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("index?]0;owned??[2J?31m??spokewise: copied"), std::string::npos) << result.err;
  ExpectNoControlCharacters(result.out, false);
  ExpectNoControlCharacters(result.err, true);
}

}  // namespace
