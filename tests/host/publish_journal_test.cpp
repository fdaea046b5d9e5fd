// What a publish that put files in place one by one and was killed leaves for the next one: its
// journal, followed to put the old site back, or refused, with nothing touched, when it is not
// one this program wrote; and where the lock of a publish goes when the folder's parent cannot
// be written.
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/publish/PublishError.h"
#include "host/publish/PublishJournal.h"
#include "host/publish/PublishRecord.h"
#include "host/publish/SafeOutput.h"
#include "support/CaseName.h"
#include "support/FileBytes.h"
#include "support/FolderSnapshot.h"
#include "support/RunProgram.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

constexpr char kHeader[] = "spokewise publish journal 1\n";

class Journal : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(out_);
    fs::create_directories(outside_);
    Write(outside_ / "victim.html", "outside");
    Write(outside_ / ".spokewise-old-a-0", "outside, set aside");
    Write(out_ / "mine.txt", "the user's own");
    Write(out_ / "index.html", "the new index");
  }

  void WriteJournal(const std::string& steps) const { Write(out_ / PublishJournal::kFileName, kHeader + steps); }

  TemporaryFolder base_{"spokewise-journal"};
  fs::path out_ = base_.Path() / "site" / "out";
  fs::path outside_ = base_.Path() / "outside";
};

// A publish killed half-way: the index replaced, a new file not yet in place in a folder it
// made, a page it left out set aside.
const std::string kHalfWay =
    "folder\tdocs\n"
    "replace\tindex.html\t.spokewise-tmp-k-1\t.spokewise-old-k-1\n"
    "add\tdocs/guide.pdf\t.spokewise-tmp-k-2\n"
    "remove\tgone.html\t.spokewise-old-k-3\n";

TEST_F(Journal, TheNextPublishPutsTheOldFilesBack) {
  Write(out_ / ".spokewise-old-k-1", "the old index");
  fs::create_directory(out_ / "docs");
  Write(out_ / "docs" / ".spokewise-tmp-k-2", "%PDF half");
  Write(out_ / ".spokewise-old-k-3", "the gone page");
  WriteJournal(kHalfWay + "planned\n");

  EXPECT_EQ(SafeOutput::PutBackInterrupted(out_),
            "An earlier publish of " + out_.string() + " was interrupted; its files were put back.");
  EXPECT_EQ(Snapshot(out_), (std::map<std::string, std::string>{{"gone.html", "file the gone page"},
                                                                {"index.html", "file the old index"},
                                                                {"mine.txt", "file the user's own"}}));
  EXPECT_EQ(SafeOutput::PutBackInterrupted(out_), "");
}

// Killed after every file was in place, while removing what it had set aside: the new site
// stays and the rest goes.
TEST_F(Journal, APublishKilledAfterItsLastFileIsFinished) {
  Write(out_ / ".spokewise-old-k-1", "the old index");
  fs::create_directory(out_ / "docs");
  Write(out_ / "docs" / "guide.pdf", "%PDF new");
  WriteJournal(kHalfWay + "complete\n");

  EXPECT_EQ(SafeOutput::PutBackInterrupted(out_), "An earlier publish of " + out_.string() +
                                                      " was interrupted after its last file was in place; what it "
                                                      "set aside was removed.");
  EXPECT_EQ(Snapshot(out_), (std::map<std::string, std::string>{{"docs", "folder"},
                                                                {"docs/guide.pdf", "file %PDF new"},
                                                                {"index.html", "file the new index"},
                                                                {"mine.txt", "file the user's own"}}));
}

// Names with the characters the format uses itself come back as they were written.
TEST_F(Journal, NamesWithTabsLineEndsAndPercentSignsComeBackWhole) {
  const std::vector<PublishJournal::Step> steps = {
      {PublishJournal::Action::MakeFolder, "a\tb", "", ""},
      {PublishJournal::Action::Add, "a\tb/line\nend%41.pdf", ".spokewise-tmp-z-1", ""},
      {PublishJournal::Action::Replace, "caf\xC3\xA9 100%.html", ".spokewise-tmp-z-2", ".spokewise-old-z-2"},
      {PublishJournal::Action::Remove, "old page.html", "", ".spokewise-old-z-3"}};
  const PublishJournal journal(steps, true);
  std::string problem;
  const PublishJournal back = PublishJournal::Parse(journal.Text(), problem);
  EXPECT_EQ(problem, "");
  EXPECT_TRUE(back.Complete());
  ASSERT_EQ(back.Steps().size(), steps.size());
  for (size_t index = 0; index < steps.size(); ++index) {
    EXPECT_EQ(back.Steps()[index].action, steps[index].action);
    EXPECT_EQ(back.Steps()[index].name, steps[index].name);
    EXPECT_EQ(back.Steps()[index].temporary, steps[index].temporary);
    EXPECT_EQ(back.Steps()[index].aside, steps[index].aside);
  }
  EXPECT_EQ(journal.Text().find("a\tb/line\n"), std::string::npos);
}

struct HostileCase {
  const char* name;
  // The journal's text, or, with `setUp`, what it is given.
  std::function<std::string(const fs::path& out, const fs::path& outside)> text;
  std::function<void(const fs::path& out, const fs::path& outside)> setUp;
  const char* why;
};

class HostileJournal : public Journal, public testing::WithParamInterface<HostileCase> {};

// Refused with one message and nothing touched, inside the output folder or outside it.
TEST_P(HostileJournal, IsRefusedAndNothingIsTouched) {
  const HostileCase& row = GetParam();
  if (row.setUp) row.setUp(out_, outside_);
  if (row.text) WriteJournal(row.text(out_, outside_));
  const auto before = Snapshot(base_.Path());
  try {
    SafeOutput::PutBackInterrupted(out_);
    ADD_FAILURE() << "followed";
  } catch (const PublishError& error) {
    EXPECT_EQ(error.what(), (out_ / ".spokewise-journal").string() +
                                ", left by a publish that was interrupted, cannot be followed: " + row.why +
                                "; nothing in " + out_.string() + " was changed");
  }
  EXPECT_EQ(Snapshot(base_.Path()), before);
  // A publish is refused the same way.
  SafeOutput output(out_, false);
  output.AddBytes("index.html", "another", "page \"Home\"");
  EXPECT_THROW(output.Commit(), PublishError);
  EXPECT_EQ(Snapshot(base_.Path()), before);
}

std::string Steps(const std::string& steps) { return steps + "planned\n"; }

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileJournal,
    testing::Values(
        HostileCase{"DotDot",
                    [](auto&, auto&) {
                      return Steps("replace\t../outside/victim.html\t.spokewise-tmp-a-0\t.spokewise-old-a-0\n");
                    },
                    nullptr, "line 2 names \"../outside/victim.html\", which goes through \"..\""},
        HostileCase{
            "LinkOnTheWay",
            [](auto&, auto&) { return Steps("replace\tdocs/victim.html\t.spokewise-tmp-a-0\t.spokewise-old-a-0\n"); },
            [](const fs::path& out, const fs::path& outside) { fs::create_directory_symlink(outside, out / "docs"); },
            "\"docs\" on the way is a symbolic link"},
        HostileCase{"FileOnTheWay", [](auto&, auto&) { return Steps("add\tmine.txt/x.html\t.spokewise-tmp-a-0\n"); },
                    nullptr, "\"mine.txt\" on the way cannot be opened: Not a directory"},
        HostileCase{"Truncated", [](auto&, auto&) { return std::string("remove\tindex.html\t.spokewise-old-a-0\n"); },
                    nullptr, "it ends early"},
        HostileCase{"CutInALine", [](auto&, auto&) { return std::string("remove\tindex.ht"); }, nullptr,
                    "it ends early"},
        HostileCase{"AsideNotOfThisProgram",
                    [](auto&, auto&) { return Steps("replace\tindex.html\t.spokewise-tmp-a-0\tmine.txt\n"); }, nullptr,
                    "line 2 names \"mine.txt\", which is not a name beginning with \".spokewise-old-\""},
        HostileCase{"TemporaryInAnotherFolder",
                    [](auto&, auto&) { return Steps("add\tindex.html\t../.spokewise-tmp-a-0\n"); }, nullptr,
                    "line 2 names \"../.spokewise-tmp-a-0\", which is not a name beginning with "
                    "\".spokewise-tmp-\""},
        HostileCase{"UnknownStep", [](auto&, auto&) { return Steps("move\tindex.html\tmine.txt\n"); }, nullptr,
                    "line 2 is not a step"},
        HostileCase{"FieldMissing", [](auto&, auto&) { return Steps("replace\tindex.html\t.spokewise-tmp-a-0\n"); },
                    nullptr, "line 2 does not have the fields of a \"replace\" step"},
        HostileCase{"BrokenEscape", [](auto&, auto&) { return Steps("add\tx%4\t.spokewise-tmp-a-0\n"); }, nullptr,
                    "line 2 holds a \"%\" that is not followed by two hex digits"},
        HostileCase{"ZeroCharacter", [](auto&, auto&) { return Steps("add\tx%00y\t.spokewise-tmp-a-0\n"); }, nullptr,
                    "line 2 names \"x%00y\", which holds a zero character"},
        HostileCase{"NotAJournal", nullptr,
                    [](const fs::path& out, auto&) { Write(out / ".spokewise-journal", "hello\n"); },
                    "it does not begin with \"spokewise publish journal 1\""},
        HostileCase{"JournalIsALink", nullptr,
                    [](const fs::path& out, const fs::path& outside) {
                      Write(outside / "journal",
                            std::string(kHeader) + "remove\tindex.html\t.spokewise-old-a-0\nplanned\n");
                      fs::create_symlink(outside / "journal", out / ".spokewise-journal");
                    },
                    "it is a symbolic link"},
        HostileCase{"JournalIsAFolder", nullptr,
                    [](const fs::path& out, auto&) { fs::create_directory(out / ".spokewise-journal"); },
                    "it is not a regular file"}),
    [](const auto& info) { return std::string(info.param.name); });

// The absolute case's message names the path it was given; the table cannot know it.
TEST_F(Journal, AnAbsoluteNameIsRefused) {
  WriteJournal(Steps("remove\t" + (outside_ / "victim.html").string() + "\t.spokewise-old-a-0\n"));
  const auto before = Snapshot(base_.Path());
  try {
    SafeOutput::PutBackInterrupted(out_);
    ADD_FAILURE() << "followed";
  } catch (const PublishError& error) {
    EXPECT_NE(
        std::string(error.what()).find("names \"" + (outside_ / "victim.html").string() + "\", which is absolute"),
        std::string::npos)
        << error.what();
  }
  EXPECT_EQ(Snapshot(base_.Path()), before);
}

// The command says, in one line, that it put an earlier publish's files back, then publishes;
// and it refuses a journal it cannot follow, in one line, exit 1.
TEST_F(Journal, ThePublishCommandSaysWhatItPutBack) {
  const std::string project = (base_.Path() / "demo.swp").string();
  ASSERT_EQ(RunProgram(SPOKEWISE_PROGRAM, {"--module", SPOKEWISE_MODULE, "new", "--demo", project}).exitCode, 0);
  const std::vector<std::string> publish = {"--module", SPOKEWISE_MODULE, "publish", project, out_.string()};
  Write(out_ / ".spokewise-old-k-3", "the gone page");
  WriteJournal(Steps("remove\tgone.html\t.spokewise-old-k-3\n"));
  const ProgramResult result = RunProgram(SPOKEWISE_PROGRAM, publish);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err,
            "spokewise: An earlier publish of " + out_.string() + " was interrupted; its files were put back.\n");
  EXPECT_EQ(ReadFile(out_ / "gone.html"), "the gone page");

  WriteJournal(Steps("remove\t../outside/victim.html\t.spokewise-old-a-0\n"));
  const ProgramResult refused = RunProgram(SPOKEWISE_PROGRAM, publish);
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(refused.err, "spokewise: " + out_.string() +
                             "/.spokewise-journal, left by a publish that was interrupted, cannot be followed: line 2 "
                             "names \"../outside/victim.html\", which goes through \"..\"; nothing in " +
                             out_.string() + " was changed\n");
  EXPECT_EQ(ReadFile(outside_ / ".spokewise-old-a-0"), "outside, set aside");
}

// A file of the site may not take a name of the program's own files, which a journal could
// then not be told from.
TEST_F(Journal, NoFileOfTheSiteTakesANameOfTheProgramsOwn) {
  for (const char* name : {".spokewise-journal", "docs/.spokewise-old-a-1", ".spokewise-lock"}) {
    SafeOutput output(out_, false);
    output.AddBytes("about.html", "about", "page \"About\"");
    output.AddBytes(name, "a user's file", "the linked file x");
    const auto before = Snapshot(out_);
    try {
      output.Commit();
      ADD_FAILURE() << name << " published";
    } catch (const PublishError& error) {
      EXPECT_EQ(error.what(), "the linked file x would be \"" + std::string(name) + "\" in " + out_.string() +
                                  ", but names beginning with \".spokewise-\" are this program's own");
    }
    EXPECT_EQ(Snapshot(out_), before);
  }
}

TEST(LockPlace, InsideTheFolderWhereItsParentCannotBeWrittenOrItIsTheRoot) {
  EXPECT_EQ(LockPlaceFor("/srv/www/site", true), LockPlace::Beside);
  EXPECT_EQ(LockPlaceFor("/srv/www/site", false), LockPlace::Inside);
  EXPECT_EQ(LockPlaceFor("/", true), LockPlace::Inside);
  EXPECT_EQ(LockPlaceFor("/", false), LockPlace::Inside);
}

// A user who owns the output folder but not the folder it is in publishes into it: the lock
// goes inside it and is gone at the end, in neither the site nor the list of what was published.
// As root, the publish runs without the capabilities that pass over a folder's permissions.
TEST_F(Journal, AFolderWhoseParentCannotBeWrittenIsPublished) {
  const std::string project = (base_.Path() / "demo.swp").string();
  ASSERT_EQ(RunProgram(SPOKEWISE_PROGRAM, {"--module", SPOKEWISE_MODULE, "new", "--demo", project}).exitCode, 0);
  const fs::path parent = out_.parent_path();
  fs::permissions(parent, fs::perms::owner_read | fs::perms::owner_exec);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Dropped from the bounding set, they stay off in the program it runs.
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
      if (::geteuid() == 0 && ::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) != 0) _exit(77);
    ::execl(SPOKEWISE_PROGRAM, SPOKEWISE_PROGRAM, "--module", SPOKEWISE_MODULE, "publish", project.c_str(),
            out_.c_str(), static_cast<char*>(nullptr));
    _exit(3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  fs::permissions(parent, fs::perms::owner_all);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "this root cannot give up its capabilities";
  ASSERT_EQ(WEXITSTATUS(status), 0);
  EXPECT_NE(ReadFile(out_ / "index.html"), "the new index");
  EXPECT_EQ(ReadFile(out_ / "mine.txt"), "the user's own");
  EXPECT_FALSE(fs::exists(fs::symlink_status(out_ / ".spokewise-lock")));
  EXPECT_EQ(Snapshot(parent).size(), Snapshot(out_).size() + 1);  // nothing beside the folder
  const auto listed = publish_record::Read(out_);
  ASSERT_TRUE(listed);
  for (const std::string& name : *listed) EXPECT_FALSE(name.starts_with(".spokewise-")) << name;
}

}  // namespace
