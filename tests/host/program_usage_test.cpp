// What the program says of itself and of a command line it cannot run: the help, the version,
// and one line for every mistake, with nothing written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "support/RunProgram.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

// Unlike the helpers of the other command tests, this adds no --module, so the help tests also
// show that help needs none named; tests that want the module pass it themselves.
ProgramResult Host(const std::vector<std::string>& arguments) { return RunProgram(SPOKEWISE_PROGRAM, arguments); }

// Gathers the paths of everything below the folder, at any depth. The set has a fixed order
// whatever order the folder is read in, so two listings can be compared directly. It holds names
// and not contents: it tells of entries made or removed.
std::set<fs::path> Listing(const fs::path& folder) {
  std::set<fs::path> paths;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) paths.insert(entry.path());
  return paths;
}

TEST(ProgramUsage, HelpSaysWhatEachCommandDoesAndWhereToStart) {
  // Five ways to ask for the same help. The first list spells out its type so that the compiler
  // can deduce the type of the whole; the others convert to it. Each has at least one word, which
  // the messages below rely on when they show words[0]; the empty command line is therefore tested
  // apart.
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"--help"}, {"-h"}, {"help"}, {"help", "help"}, {"help", "--help"}}) {
    const ProgramResult result = Host(words);
    EXPECT_EQ(result.exitCode, 0) << words[0];
    EXPECT_EQ(result.err, "") << words[0];
    for (const char* line : {"  new         make a blank project (one page, Home), or the demo site\n",
                             "  publish     write the site's pages, script library and linked files into OUTDIR\n",
                             "  export      print the project as JSON\n", "  parse-site  show a site structure text",
                             "start here:\n", "spokewise new --demo demo.spokewise"})
      EXPECT_NE(result.out.find(line), std::string::npos) << words[0] << " lacks " << line << ":\n" << result.out;
  }
  // A bare program is a usage error that still shows the same list.
  const ProgramResult bare = Host({});
  EXPECT_EQ(bare.exitCode, 2);
  EXPECT_EQ(bare.out, "");
  // The error and a blank line come first, then exactly the text that --help prints, here on
  // stderr. Taking that text from a second run keeps this check right when a command is added.
  EXPECT_EQ(bare.err, "spokewise: name a command\n\n" + Host({"--help"}).out);
}

TEST(ProgramUsage, HelpOfACommandGivesItsUsageAndOptions) {
  // These two commands have their help compared whole, so a changed word or column in it must be
  // changed here too. The second shows that a command without options or files ends after its
  // description.
  const struct {
    std::vector<std::string> words;
    std::string out;
  } cases[] = {
      {{"help", "import"},
       "usage: spokewise [--module PATH] import [--force] JSON PROJECT\n"
       "make a project from its JSON (as export prints it)\n\n"
       "  JSON      the JSON file to read\n"
       "  PROJECT   the project file to make\n"
       "  --force   replace a project already at PROJECT\n"},
      {{"info", "--help"}, "usage: spokewise [--module PATH] info\nshow the module's name, description and version\n"},
  };
  for (const auto& each : cases) {
    const ProgramResult result = Host(each.words);
    EXPECT_EQ(result.exitCode, 0) << each.words[0];
    EXPECT_EQ(result.out, each.out);
    EXPECT_EQ(result.err, "");
  }
  const ProgramResult publish = Host({"help", "publish"});
  // Only the first line is compared, cut at the first line break, so the rest of this longer help
  // can be reworded freely.
  EXPECT_EQ(publish.out.substr(0, publish.out.find('\n')),
            "usage: spokewise [--module PATH] publish [--allow-outside-files] PROJECT OUTDIR");
  // The two spaces before and after the option tell its row in the option list from the usage
  // line, where it stands in brackets.
  EXPECT_NE(publish.out.find("  --allow-outside-files  "), std::string::npos) << publish.out;
}

TEST(ProgramUsage, VersionNamesTheProgramTheModuleAndQt) {
  const ProgramResult result = Host({"--module", SPOKEWISE_MODULE, "--version"});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err, "");
  // Searching backwards from position 0 can match only at the very start, so this is a test for a
  // prefix: the program's own version must be the first line.
  EXPECT_EQ(result.out.rfind("spokewise " SPOKEWISE_VERSION "\n", 0), 0u) << result.out;
  EXPECT_NE(result.out.find(std::string("module ") + SPOKEWISE_MODULE + ", version "), std::string::npos) << result.out;
#ifdef SPOKEWISE_WITH_UI
  // Only a build with the user interface has this line. The line break in front makes sure that
  // Qt's version starts a line of its own.
  EXPECT_NE(result.out.find("\nQt 6."), std::string::npos) << result.out;
#endif
  // With a module that cannot be loaded the command exits 1, but the program's own version is
  // still printed first, so a user with a broken module can see which program is running.
  const ProgramResult broken = Host({"--module", "/no/such/module.pvx", "--version"});
  EXPECT_EQ(broken.exitCode, 1);
  EXPECT_EQ(broken.out.rfind("spokewise " SPOKEWISE_VERSION "\n", 0), 0u);
}

// Each mistake says in one line what is wrong, exits 2 (the words) or 1 (a file), prints nothing
// on stdout and writes nothing.
TEST(ProgramUsage, BadCommandLinesSayWhatIsWrongInOneLine) {
  const TemporaryFolder folder("spokewise-usage");
  const fs::path base = folder.Path();
  // This folder stands where a file is expected: the cases that pass it to new, with and without
  // --force, and to edit must be refused.
  fs::create_directory(base / "site");
  const std::string project = (base / "site.spokewise").string();
  // The cases need a real project and its JSON, made by the program itself. Without the project
  // most of them would fail for the wrong reason, so the test stops here if it cannot be made.
  ASSERT_EQ(Host({"new", "--demo", project}).exitCode, 0);
  // The stream closes at the end of the statement, so the JSON is complete on disk before any case
  // names it.
  std::ofstream(base / "site.json") << Host({"export", project}).out;
  const auto at = [&](const char* name) { return (base / name).string(); };
  const struct {
    std::vector<std::string> words;
    int exitCode;
    // The whole expected line without its line break, which the comparison adds. It is compared in
    // full, so a second line or a stray warning on stderr fails the case.
    std::string err;
  } cases[] = {
      {{"frobnicate"}, 2, "spokewise: there is no command frobnicate (spokewise --help lists the commands)"},
      {{"--verbose"}, 2, "spokewise: unknown option --verbose (spokewise --help lists the commands)"},
      {{"--module", SPOKEWISE_MODULE, "--module"},
       2,
       "spokewise: unknown option --module (spokewise --help lists the commands)"},
      {{"help", "frobnicate"}, 2, "spokewise: there is no command frobnicate (spokewise --help lists the commands)"},
      {{"help", "new", "publish"},
       2,
       "spokewise: help takes one command: publish is one word too many (spokewise --help lists the commands)"},
      {{"new", at("a.spokewise"), at("b.spokewise")},
       2,
       "spokewise new: one word too many: " + at("b.spokewise") + " (spokewise help new shows its usage)"},
      {{"new"}, 2, "spokewise new: missing the project file to make (spokewise help new shows its usage)"},
      {{"new", "--blank", at("a.spokewise")},
       2,
       "spokewise new: unknown option --blank (spokewise help new shows its usage)"},
      {{"new", at("site")},
       1,
       "spokewise: " + at("site") + ": is a folder; name the project file to make in it, as " + at("site") +
           "/site.spokewise"},
      {{"new", "--force", at("site")},
       1,
       "spokewise: " + at("site") + ": is a folder; name the project file to make in it, as " + at("site") +
           "/site.spokewise"},
#ifdef SPOKEWISE_WITH_UI
      {{"edit", at("site")}, 1, "spokewise: " + at("site") + ": is a folder, not a project file"},
#endif
      {{"new", project}, 1, "spokewise: " + project + ": there is a file of that name already (--force replaces it)"},
      {{"publish", project},
       2,
       "spokewise publish: missing the output folder (spokewise help publish shows its usage)"},
      {{"publish", project, at("out"), at("more")},
       2,
       "spokewise publish: one word too many: " + at("more") + " (spokewise help publish shows its usage)"},
      {{"export"}, 2, "spokewise export: missing the project (spokewise help export shows its usage)"},
      {{"import", at("missing.json"), at("x.spokewise")},
       1,
       "spokewise: " + at("missing.json") + ": No such file or directory"},
      {{"import", at("site.json")},
       2,
       "spokewise import: missing the project file to make (spokewise help import shows its usage)"},
      {{"info", "extra"}, 2, "spokewise info: one word too many: extra (spokewise help info shows its usage)"},
      {{"render", "--html", project},
       1,
       "spokewise: " + project + ": is a project, not an element's record (export shows its records)"},
      {{"render", "--rect", "10,10,0,0", "--css", "-"},
       2,
       "spokewise render: --rect needs L <= R and T <= B (spokewise help render shows its usage)"},
      {{"render", "--html", "-", "-"},
       2,
       "spokewise render: one word too many: - (spokewise help render shows its usage)"},
      {{"parse-site", at("a.txt"), at("b.txt")},
       2,
       "spokewise parse-site: one word too many: " + at("b.txt") + " (spokewise help parse-site shows its usage)"},
  };
  // The cases share one folder. Because each must leave it as it was, they do not depend on their
  // order.
  for (const auto& each : cases) {
    // Taken anew for each case, so that a file one case wrongly leaves behind is reported there
    // and not again by those after it.
    const std::set<fs::path> before = Listing(base);
    // A valid module comes first in each run, so the error comes from the words under test. The
    // case that ends in a bare --module thus has two complete pairs before it, and the last one,
    // lacking its path, is reported as an unknown option.
    std::vector<std::string> words = {"--module", SPOKEWISE_MODULE};
    words.insert(words.end(), each.words.begin(), each.words.end());
    const ProgramResult result = Host(words);
    const std::string shown = testing::PrintToString(each.words);
    EXPECT_EQ(result.exitCode, each.exitCode) << shown;
    EXPECT_EQ(result.err, each.err + "\n") << shown;
    EXPECT_EQ(result.out, "") << shown;
    // Catches a command that makes its output before it has checked its input: import with a
    // missing JSON file, for example, must not leave x.spokewise behind.
    EXPECT_EQ(Listing(base), before) << shown;
  }
}

}  // namespace
