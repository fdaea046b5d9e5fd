// A publish as whoever reads the output folder sees it: killed at any moment, or run twice at
// once, it leaves the old site whole or the new one whole, the user's own files in place, and
// nothing of its own that a later publish does not remove.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/PavixExtension.h"
#include "host/module/ElementRecord.h"
#include "host/project/Project.h"
#include "host/publish/PublishError.h"
#include "host/publish/SafeOutput.h"
#include "support/FileBytes.h"
#include "support/FolderSnapshot.h"
#include "support/RunProgram.h"
#include "support/TemporaryFolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kPages = 150;

// A site of `kPages` pages titled `title`, each with a menu.
void WriteSite(const fs::path& file, const std::u16string& title) {
  CPavixExtension element;
  for (CMenuItem& item : element.m_MenuItems) item.m_strURL = u"https://example.com/";
  Project project;
  for (int page = 0; page < kPages; ++page) {
    char name[32];
    std::snprintf(name, sizeof name, "p%03d.html", page);
    project.pages.push_back({title, text::FromAscii(name), {{1, RECT{240, 240, 312, 312}, RecordBytes(element)}}});
  }
  const std::vector<uint8_t> bytes = EncodeProject(project);
  WriteFile(file, std::string(bytes.begin(), bytes.end()));
}

std::vector<std::string> PublishCommand(const fs::path& project, const fs::path& out) {
  return {SPOKEWISE_PROGRAM, "--module", SPOKEWISE_MODULE, "publish", project.string(), out.string()};
}

// Starts the program, its output into `log`; returns its process.
pid_t Start(const std::vector<std::string>& command, const fs::path& log) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<char*> argv;
  for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? pid : -1;
}

int ExitCode(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Which site the output folder holds whole: the title all its pages have, after checking that
// every page is there, the user's file too and none of the program's own files; empty, after
// saying why, when it is no one site.
std::string WholeSite(const fs::path& out) {
  std::string title;
  int pages = 0;
  for (const auto& entry : fs::directory_iterator(out)) {
    const std::string name = entry.path().filename().string();
    EXPECT_NE(name.rfind(".spokewise-", 0), 0u) << name << " left in the output folder";
    if (entry.path().extension() != ".html") continue;
    const std::string page = ReadFile(entry.path());
    const size_t at = page.find("<title>");
    const std::string shown = at == std::string::npos ? "" : page.substr(at + 7, 3);
    if (title.empty()) title = shown;
    if (shown != title) {
      ADD_FAILURE() << "a mixed site: " << name << " is " << shown << ", another " << title;
      return {};
    }
    ++pages;
  }
  EXPECT_EQ(ReadFile(out / "mine.txt"), "the user's own");
  if (pages != kPages) {
    ADD_FAILURE() << pages << " pages of the " << title << " site, not " << kPages;
    return {};
  }
  return title;
}

// What the program made beside the output folder and left there.
std::vector<std::string> LeftBeside(const fs::path& out) {
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(out.parent_path()))
    if (entry.path().filename().string().find(".spokewise-") != std::string::npos)
      left.push_back(entry.path().filename());
  return left;
}

// The folders named as publishes name their private folders in the temporary folder `temporary`,
// sorted.
std::vector<std::string> StagingFolders(const fs::path& temporary) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(temporary))
    if (entry.path().filename().string().starts_with("spokewise-publish-")) found.push_back(entry.path().filename());
  std::sort(found.begin(), found.end());
  return found;
}

class PublishInterrupted : public testing::Test {
 protected:
  // The publishes' temporary folder is the test's own, restored after it.
  void SetUp() override {
    if (const char* before = getenv("TMPDIR")) temporaryBefore_ = before;
    fs::create_directories(temporary_);
    setenv("TMPDIR", temporary_.c_str(), 1);
    fs::create_directories(out_);
    WriteFile(out_ / "mine.txt", "the user's own");
    WriteSite(oldSite_, u"Old");
    WriteSite(newSite_, u"New");
  }

  int Publish(const fs::path& project) {
    return ExitCode(Start(PublishCommand(project, out_), folder_.Path() / "log"));
  }

  void TearDown() override {
    if (temporaryBefore_.empty())
      unsetenv("TMPDIR");
    else
      setenv("TMPDIR", temporaryBefore_.c_str(), 1);
  }

  TemporaryFolder folder_{"spokewise-interrupted"};
  std::string temporaryBefore_;
  fs::path temporary_ = folder_.Path() / "tmp";
  fs::path out_ = folder_.Path() / "site" / "out";
  fs::path oldSite_ = folder_.Path() / "old.swp";
  fs::path newSite_ = folder_.Path() / "new.swp";
};

// Killed at a moment drawn at random within one publish's time, again and again. The number
// of kills is SPOKEWISE_KILLS, 40 unless set.
TEST_F(PublishInterrupted, AKillLeavesTheOldSiteOrTheNewOneWhole) {
  const char* setting = getenv("SPOKEWISE_KILLS");
  const int kills = setting ? std::atoi(setting) : 40;
  ASSERT_EQ(Publish(oldSite_), 0);
  const auto started = std::chrono::steady_clock::now();
  ASSERT_EQ(Publish(newSite_), 0);
  const auto publishTime = std::chrono::steady_clock::now() - started;
  std::mt19937 random(27);
  std::uniform_int_distribution<long> moment(
      0, std::chrono::duration_cast<std::chrono::microseconds>(publishTime).count());
  int sawOld = 0, sawNew = 0;
  size_t staging = 0;
  for (int kill = 0; kill < kills; ++kill) {
    ASSERT_EQ(Publish(oldSite_), 0) << ReadFile(folder_.Path() / "log");
    EXPECT_EQ(LeftBeside(out_), std::vector<std::string>{});
    EXPECT_EQ(StagingFolders(temporary_), std::vector<std::string>{});
    const pid_t publishing = Start(PublishCommand(newSite_, out_), folder_.Path() / "log");
    ASSERT_GT(publishing, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
    ::kill(publishing, SIGKILL);
    ExitCode(publishing);
    const std::string site = WholeSite(out_);
    ASSERT_FALSE(site.empty()) << "after kill " << kill;
    ++(site == "Old" ? sawOld : sawNew);
    staging += StagingFolders(temporary_).size();
  }
  // The next publish clears what the killed ones left.
  ASSERT_EQ(Publish(newSite_), 0);
  EXPECT_EQ(WholeSite(out_), "New");
  EXPECT_EQ(LeftBeside(out_), std::vector<std::string>{});
  EXPECT_EQ(StagingFolders(temporary_), std::vector<std::string>{});
  std::cout << kills << " kills: " << sawOld << " left the old site, " << sawNew << " the new one; " << staging
            << " left a private folder in the temporary folder\n";
}

// A site written through SafeOutput itself, as Snapshot gives it: a file's bytes after "file ",
// a folder as "folder".
using Tree = std::map<std::string, std::string>;

// The site `title` of `kPages` pages: "Old" also has a page "gone.html", which "New" leaves out,
// and "New" a page "fresh.html" and a file in two folders of its own.
Tree OneByOneSite(const std::string& title) {
  Tree tree;
  for (int page = 0; page < kPages; ++page) {
    char name[32];
    std::snprintf(name, sizeof name, "p%03d.html", page);
    tree[name] = "file <title>" + title + "</title>" + std::string(size_t(1000 + page), title[0]);
  }
  if (title == "Old") {
    tree["gone.html"] = "file <title>Old</title>";
  } else {
    tree["fresh.html"] = "file <title>New</title>";
    tree["docs"] = tree["docs/guide"] = "folder";
    tree["docs/guide/intro.pdf"] = "file %PDF new";
  }
  return tree;
}

// Everything in the output folder `out` but the user's own file, without following links.
Tree TreeIn(const fs::path& out) { return Snapshot(out, out / "mine.txt"); }

// The names in `tree`, with the first bytes of each file, for a message.
std::string Listing(const Tree& tree) {
  std::string listing;
  for (const auto& [name, bytes] : tree) listing += name + " " + bytes.substr(0, 23) + "\n";
  return listing;
}

// Publishes `site` into `out` one file at a time, over `before` (whose pages it lacks go).
void PublishOneByOne(const fs::path& out, const Tree& site, const Tree& before) {
  SafeOutput output(out, false, SafeOutput::Placing::OneByOne);
  for (const auto& [name, what] : site)
    if (what.starts_with("file ")) output.AddBytes(name, what.substr(5), name);
  for (const auto& [name, bytes] : before)
    if (!site.count(name)) output.Remove(name);
  output.Commit();
}

// Killed at moments drawn at random within one publish's time, where files go in place one
// by one: the next publish's recovery leaves the old site or the new one, byte for byte.
TEST_F(PublishInterrupted, AKillWhileFilesGoInOneByOneIsUndoneByTheNextPublish) {
  const char* setting = getenv("SPOKEWISE_KILLS");
  const int kills = setting ? std::atoi(setting) : 40;
  const Tree oldSite = OneByOneSite("Old"), newSite = OneByOneSite("New");
  PublishOneByOne(out_, oldSite, {});
  const auto started = std::chrono::steady_clock::now();
  PublishOneByOne(out_, newSite, oldSite);
  const auto publishTime = std::chrono::steady_clock::now() - started;
  ASSERT_TRUE(TreeIn(out_) == newSite) << Listing(TreeIn(out_));
  std::mt19937 random(28);
  std::uniform_int_distribution<long> moment(
      0, std::chrono::duration_cast<std::chrono::microseconds>(publishTime).count());
  int sawOld = 0, sawNew = 0, putBack = 0;
  for (int kill = 0; kill < kills; ++kill) {
    // The old site again, without the folders the new one made (a publish leaves folders).
    PublishOneByOne(out_, oldSite, newSite);
    fs::remove_all(out_ / "docs");
    ASSERT_TRUE(TreeIn(out_) == oldSite) << Listing(TreeIn(out_));
    const pid_t publishing = fork();
    ASSERT_GE(publishing, 0);
    if (publishing == 0) {
      try {
        PublishOneByOne(out_, newSite, oldSite);
      } catch (...) {
        _exit(1);
      }
      _exit(0);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
    ::kill(publishing, SIGKILL);
    ExitCode(publishing);
    putBack += !SafeOutput::PutBackInterrupted(out_).empty();
    const Tree after = TreeIn(out_);
    ASSERT_TRUE(after == oldSite || after == newSite) << "after kill " << kill << ", a mix:\n" << Listing(after);
    ++(after == oldSite ? sawOld : sawNew);
    EXPECT_EQ(ReadFile(out_ / "mine.txt"), "the user's own");
    EXPECT_EQ(LeftBeside(out_), std::vector<std::string>{});
  }
  std::cout << kills << " kills: " << sawOld << " left the old site, " << sawNew << " the new one; " << putBack
            << " found a journal\n";
}

// A publish removes the private folders of publishes that died, and only those: one a running
// publish holds (locked) stays, and so do folders of others whose names merely begin the same
// way (a test program's scratch folder with its files, a user's notes).
TEST_F(PublishInterrupted, APublishRemovesThePrivateFoldersOfDeadOnes) {
  fs::create_directories(temporary_ / "spokewise-publish-dead01/0");
  WriteFile(temporary_ / "spokewise-publish-dead01/0/guide.pdf", "copied");
  fs::create_directories(temporary_ / "spokewise-publish-alive1");
  const int held = ::open((temporary_ / "spokewise-publish-alive1").c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  fs::create_directories(temporary_ / "spokewise-preview-other");
  const std::vector<std::string> others = {"spokewise-publish-", "spokewise-publish-a.b-c_",
                                           "spokewise-publish-fuzz-i3nJjh", "spokewise-publish-notes"};
  for (const std::string& other : others) WriteFile(temporary_ / other / "tmp" / "kept.txt", other);

  ASSERT_EQ(Publish(newSite_), 0);
  EXPECT_EQ(StagingFolders(temporary_),
            (std::vector<std::string>{"spokewise-publish-", "spokewise-publish-a.b-c_", "spokewise-publish-alive1",
                                      "spokewise-publish-fuzz-i3nJjh", "spokewise-publish-notes"}));
  for (const std::string& other : others) EXPECT_EQ(ReadFile(temporary_ / other / "tmp" / "kept.txt"), other);
  EXPECT_TRUE(fs::exists(temporary_ / "spokewise-preview-other"));
  ::close(held);
}

// Two publishes of two sites into one folder at once: one waits for nothing and the other is
// refused in one line, or they come one after the other; the folder holds one site whole.
TEST_F(PublishInterrupted, TwoPublishesAtOnceNeverMixTheSites) {
  for (int round = 0; round < 20; ++round) {
    const pid_t first = Start(PublishCommand(oldSite_, out_), folder_.Path() / "first.log");
    const pid_t second = Start(PublishCommand(newSite_, out_), folder_.Path() / "second.log");
    const int firstExit = ExitCode(first), secondExit = ExitCode(second);
    for (const auto& [exit, log] : {std::pair{firstExit, "first.log"}, std::pair{secondExit, "second.log"}}) {
      const std::string said = ReadFile(folder_.Path() / log);
      if (exit == 0) continue;
      EXPECT_EQ(exit, 1);
      // Warnings about the pages may come first; the refusal is the last line.
      const std::string refusal = "spokewise: " + out_.string() +
                                  " is being published by another run of this program; nothing in it was changed\n";
      EXPECT_TRUE(said.ends_with(refusal)) << said;
    }
    EXPECT_TRUE(firstExit == 0 || secondExit == 0);
    const std::string site = WholeSite(out_);
    if (firstExit != 0) {
      EXPECT_EQ(site, "New");
    }
    if (secondExit != 0) {
      EXPECT_EQ(site, "Old");
    }
    EXPECT_EQ(LeftBeside(out_), std::vector<std::string>{});
  }
}

}  // namespace
