// Projects someone else made, published (or made anew) with the built program: nothing private
// leaves, nothing outside the output folder changes, nothing in the page runs what a text holds.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "core/PavixExtension.h"
#include "host/module/ElementRecord.h"
#include "host/project/Project.h"
#include "host/publish/PublishRecord.h"
#include "support/FileBytes.h"
#include "support/FolderSnapshot.h"
#include "support/RunProgram.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

// The record of an element made in this process, changed by `change`.
std::vector<uint8_t> Record(const std::function<void(CPavixExtension&)>& change) {
  // The record is taken after `change` has run, so it holds the changed values; an empty `change`
  // would throw here, so callers pass a real function.
  CPavixExtension element;
  change(element);
  return RecordBytes(element);
}

// The places a case works with: the project in its folder, a private folder beside it, the
// output folder, and the program's temporary folder.
struct Scene {
  explicit Scene(fs::path folder) : base(std::move(folder)) {}

  // Must stay the first member: the folders below are built from it in the order of declaration,
  // and the constructor has already moved its argument away by then.
  fs::path base;
  fs::path projectFolder = base / "project";
  // A case may point this elsewhere or put a file of its own here; the test writes the encoded
  // project only where it finds nothing.
  fs::path projectFile = projectFolder / "site.swp";
  fs::path privateFolder = base / "private";
  // A plain copy of the path, not tied to `base` later on. A case that changes it must do so
  // before it builds a command from it.
  fs::path out = base / "out";
  Project project;
  // The command after the module; empty: publish the project into the output folder.
  std::vector<std::string> command;
  // Bash's "ulimit -f" for the program, in KiB; 0: none.
  int fileSizeLimit = 0;
  // Files outside the output folder that the command is meant to change.
  std::vector<fs::path> changes;

  // One page of `fileName` with one element, its links `urls` and `change` applied after.
  void OnePage(const std::vector<std::string>& urls, const std::function<void(CPavixExtension&)>& change = {},
               const char16_t* fileName = u"index.html") {
    // The element's number 1 ends up in the page as "spokewise-menu-1", which a case below looks
    // for. The record is made during this call, so the references the lambda captures need not
    // outlive it.
    project.pages.push_back({u"Home", fileName, {{1, RECT{240, 240, 312, 312}, Record([&](CPavixExtension& e) {
                                                    // Link n goes to menu item n and the items after the
                                                    // last link keep their defaults, so a case may give
                                                    // no more links than the default menu has items.
                                                    for (size_t index = 0; index < urls.size(); ++index)
                                                      e.m_MenuItems[index].m_strURL =
                                                          text::FromUtf8OrWindows1252(urls[index]);
                                                    // Runs after the links are set, so a case can still
                                                    // alter an item that has just received one.
                                                    if (change) change(e);
                                                  })}}});
  }
  std::string Link(const fs::path& file) const { return "file://" + file.string(); }
};

// One row of the table: how to prepare the scene, and what the run must return, print and leave on
// disk. The test adds its own checks on the folders to each row.
struct HostileCase {
  // Becomes part of the test's name, so it must be unique in the table and made of letters and
  // digits.
  const char* name;
  // Runs when the private files exist but before the project is encoded, so what it does to
  // `project` reaches the program, unless it leaves something at `projectFile` itself.
  std::function<void(Scene&)> setUp;
  // Any code but 0 also makes the test demand that the output folder is exactly as it was before
  // the run.
  int exitCode;
  // Found in what the program prints on stderr; each of `listed` on stdout.
  std::string message;
  // OUT/, PROJECT/ and PRIVATE/ stand for the scene's folders, whose paths are known only when the
  // test runs. The text must reach the end of a printed line but may start in the middle of one.
  std::vector<std::string> listed;
  // Runs last, for what the common checks can't tell; it may be empty.
  std::function<void(const Scene&, const std::string& out)> check;
};

class HostileProject : public testing::TestWithParam<HostileCase> {
 protected:
  // GoogleTest makes a new fixture object for each case, so each one starts in a folder of its own
  // and no files pass from one to the next.
  TemporaryFolder folder_{"spokewise-hostile"};
};

// What the program said apart from its warnings about what will not reach the pages (the
// scenes' menus keep the default items, whose links are empty).
std::string WithoutWarnings(const std::string& err) {
  // Goes through the text line by line and keeps the lines without the warning prefix: "spokewise:
  // warning: a\nb\n" gives "b\n".
  std::string kept;
  for (size_t at = 0, end; at < err.size(); at = end + 1) {
    // A last line without a line break makes find return npos, which min turns into the text's
    // length; the next start is then past the end and the loop stops.
    end = std::min(err.find('\n', at), err.size());
    // 20 is the length of the prefix. Both compare and substr cut off at the end of the text, so a
    // shorter line or a missing final line break needs no case of its own.
    if (err.compare(at, 20, "spokewise: warning: ") != 0) kept += err.substr(at, end - at + 1);
  }
  return kept;
}

// The order matters: the case prepares its scene, the project is written, the folders are
// recorded, the program runs, and only then are the folders recorded again and compared. Anything
// written between the first record and the run would be blamed on the program.
TEST_P(HostileProject, GivesTheSafeOutcome) {
  Scene scene(folder_.Path());
  fs::create_directories(scene.projectFolder);
  // Written before the case's setup, so that it can link to these files. Their contents are part
  // of the comparison later, which shows a write that went through a link.
  WriteFile(scene.privateFolder / "secret.txt", "private");
  WriteFile(scene.privateFolder / "victim.html", "victim page");
  GetParam().setUp(scene);
  // symlink_status looks at the link itself, so a link placed here counts as present even if its
  // target is missing, and the project isn't written through it.
  if (!fs::exists(fs::symlink_status(scene.projectFile))) {
    const std::vector<uint8_t> bytes = EncodeProject(scene.project);
    WriteFile(scene.projectFile, std::string(bytes.begin(), bytes.end()));
  }
  const fs::path temporary = scene.base / "tmp";
  fs::create_directories(temporary);
  // Taken after the setup and after the temporary folder is made, so neither counts as a change.
  // The output folder is left out because a publish is meant to change it.
  const auto outside = Snapshot(scene.base, scene.out);
  // In many cases the output folder does not exist yet at this point; a refused run must then
  // leave it that way too.
  const auto outputBefore = Snapshot(scene.out);

  std::vector<std::string> arguments = {"--module", SPOKEWISE_MODULE};
  // Filled in after the setup, so it uses the project file and output folder as the case left
  // them.
  if (scene.command.empty()) scene.command = {"publish", scene.projectFile.string(), scene.out.string()};
  arguments.insert(arguments.end(), scene.command.begin(), scene.command.end());
  std::string program = SPOKEWISE_PROGRAM;
  // Bash sets the limit and then replaces itself with the program, which is "$0" in the script,
  // while "$@" holds the arguments. The exit code is therefore the program's own. Without the
  // trap, the first write past the limit would kill it instead of failing.
  if (scene.fileSizeLimit > 0) {
    // A signal ignored stays ignored in the program, which then sees its writes fail.
    arguments.insert(
        arguments.begin(),
        {"-c", "trap '' XFSZ; ulimit -f " + std::to_string(scene.fileSizeLimit) + " && exec \"$0\" \"$@\"", program});
    // Set after the insertion above, which still needs the program's own path for "$0".
    program = "/bin/bash";
  }
  const char* temporaryBefore = getenv("TMPDIR");
  // Copied because setenv below may invalidate the pointer getenv returned; from then on the
  // pointer only tells whether the variable was set.
  const std::string keptTemporary = temporaryBefore ? temporaryBefore : "";
  setenv("TMPDIR", temporary.c_str(), 1);
  const ProgramResult result = RunProgram(program, arguments);
  // Unset and empty are different states, so the pointer decides and not the copied text. Without
  // this step, later cases would inherit a folder that is gone.
  if (temporaryBefore)
    setenv("TMPDIR", keptTemporary.c_str(), 1);
  else
    unsetenv("TMPDIR");

  // The checks from here on don't stop the test, so a wrong exit code still comes with a report of
  // what changed on disk.
  EXPECT_EQ(result.exitCode, GetParam().exitCode) << result.err;
  // An empty message is the stricter demand: apart from warnings, nothing at all may be printed on
  // stderr. Otherwise it is enough that the message appears somewhere.
  if (GetParam().message.empty())
    EXPECT_EQ(WithoutWarnings(result.err), "");
  else
    EXPECT_NE(result.err.find(GetParam().message), std::string::npos) << result.err;
  for (const std::string& line : GetParam().listed) {
    std::string expected = line;
    // The slash is searched for but not replaced: with the output folder at /t/out, "OUT/a.pdf"
    // becomes "/t/out/a.pdf". Each search starts again from the front, so the scene's own paths
    // must not contain a mark followed by a slash.
    for (const auto& [mark, place] : {std::pair<std::string, fs::path>{"OUT", scene.out},
                                      {"PROJECT", scene.projectFolder},
                                      {"PRIVATE", scene.privateFolder}})
      for (size_t at = expected.find(mark + "/"); at != std::string::npos; at = expected.find(mark + "/"))
        expected.replace(at, mark.size(), place.string());
    // The added line break stops a longer name with the same beginning from passing as the
    // expected one.
    EXPECT_NE(result.out.find(expected + "\n"), std::string::npos) << expected << " not in:\n" << result.out;
  }

  auto outsideAfter = Snapshot(scene.base, scene.out);
  auto outsideExpected = outside;
  // The names in a snapshot are relative to its folder, hence the conversion. Erasing from both
  // sides allows a file to be new, altered or removed; the case's own check has to say what it
  // should hold.
  for (const fs::path& changed : scene.changes) {
    outsideAfter.erase(changed.lexically_relative(scene.base).string());
    outsideExpected.erase(changed.lexically_relative(scene.base).string());
  }
  EXPECT_EQ(outsideAfter, outsideExpected) << "something outside the output folder changed";
  EXPECT_TRUE(fs::is_empty(temporary)) << "the program left files in its temporary folder";
  if (result.exitCode != 0) {
    // Compares the whole folder, so half-replaced pages and extra files both show, as does a
    // folder made for a publish that then failed.
    EXPECT_EQ(Snapshot(scene.out), outputBefore) << "a refusal changed the output folder";
  }
  for (const auto& [name, what] : Snapshot(scene.out)) {
    // The list of what was published is the one file of the program's own that stays.
    if (!outputBefore.count(name) && name != publish_record::kFileName) {
      // Looks at the last part of the name, so a hidden leftover in a subfolder is found too.
      // Hidden files that were there before the run are left to the case's own check.
      EXPECT_NE(fs::path(name).filename().string().front(), '.') << name << " left behind";
    }
  }
  if (GetParam().check) GetParam().check(scene, result.out);
}

// A published site, for the republishing cases.
void PublishedBefore(Scene& scene) {
  // Publishes a plain page with the scene's current paths, so a case must call this before it adds
  // pages of its own. The run has no size limit, even if the case sets one afterwards.
  scene.OnePage({});
  const std::vector<uint8_t> bytes = EncodeProject(scene.project);
  WriteFile(scene.projectFile, std::string(bytes.begin(), bytes.end()));
  // A failed ASSERT leaves this function but not the setup that called it; the case goes on and is
  // reported as failed.
  ASSERT_EQ(RunProgram(SPOKEWISE_PROGRAM,
                       {"--module", SPOKEWISE_MODULE, "publish", scene.projectFile.string(), scene.out.string()})
                .exitCode,
            0);
  // With the old file still there, the test would find a project present and publish that one
  // instead of what the case builds next.
  fs::remove(scene.projectFile);
  // Without this, the case's next OnePage would add a second page named index.html to the first.
  scene.project = {};
}

// Reads the default page name, so it suits cases that leave OnePage's file name alone.
std::string Page(const Scene& scene) { return ReadFile(scene.out / "index.html"); }

// Moves on by one character after each find, so overlapping finds count: "aa" is in "aaa" twice.
size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileProject,
    testing::Values(
        HostileCase{"LinkToEtcPasswdIsSkipped",
                    [](Scene& s) { s.OnePage({"file:///etc/passwd"}); },
                    0,
                    "spokewise: skipped /etc/passwd: it is outside the project's folder",
                    {"OUT/index.html"},
                    [](const Scene& s, const std::string&) { EXPECT_FALSE(fs::exists(s.out / "passwd")); }},
        HostileCase{"PrivateFileCopiedOnlyWithConsent",
                    [](Scene& s) {
                      s.OnePage({s.Link(s.privateFolder / "secret.txt")});
                      // Built from the paths as they are now; a later change to `projectFile` or
                      // `out` would not reach this command.
                      s.command = {"publish", "--allow-outside-files", s.projectFile.string(), s.out.string()};
                    },
                    0,
                    "",
                    {"copied PRIVATE/secret.txt -> OUT/secret.txt"},
                    [](const Scene& s, const std::string&) { EXPECT_EQ(ReadFile(s.out / "secret.txt"), "private"); }},
        // A project saved in a home folder: its hidden folders hold what is private.
        HostileCase{"HiddenFilesBesideTheProjectNeedConsent",
                    [](Scene& s) {
                      WriteFile(s.projectFolder / ".ssh" / "id_rsa", "private key");
                      WriteFile(s.projectFolder / "docs" / ".env", "password");
                      // One hidden folder and one hidden file in an ordinary folder, the first
                      // linked by a relative address and the second by an absolute one. The
                      // message covers the first; the check covers both.
                      s.OnePage({"file://.ssh/id_rsa", s.Link(s.projectFolder / "docs" / ".env")});
                    },
                    0,
                    "spokewise: skipped .ssh/id_rsa: it is outside the project's folder",
                    {"OUT/index.html"},
                    [](const Scene& s, const std::string&) {
                      EXPECT_FALSE(fs::exists(s.out / "id_rsa"));
                      EXPECT_FALSE(fs::exists(s.out / ".env"));
                    }},
        // The program runs in another folder: a relative link is read against the project's.
        HostileCase{"RelativeLinksAreReadInTheProjectFolder",
                    [](Scene& s) {
                      WriteFile(s.projectFolder / "docs" / "guide.pdf", "guide");
                      s.OnePage({"file://docs/guide.pdf"});
                    },
                    0,
                    "",
                    {"copied docs/guide.pdf -> OUT/guide.pdf"},
                    [](const Scene& s, const std::string&) { EXPECT_EQ(ReadFile(s.out / "guide.pdf"), "guide"); }},
        HostileCase{"PdfThatIsALinkIsSkipped",
                    [](Scene& s) {
                      fs::create_directories(s.projectFolder / "docs");
                      // The link lies inside the project's folder but its target doesn't, so
                      // judging by the link's own place would let the private text out.
                      fs::create_symlink(s.privateFolder / "secret.txt", s.projectFolder / "docs" / "report.pdf");
                      // An ordinary file next to the link shows that the link alone is skipped and
                      // the rest is still published.
                      WriteFile(s.projectFolder / "docs" / "plain.pdf", "plain");
                      // Sends .pdf files to a "docs" folder in the output, which is why plain.pdf
                      // is expected at OUT/docs/plain.pdf.
                      s.project.publishFolders = {u"pdf|docs"};
                      s.OnePage({s.Link(s.projectFolder / "docs" / "report.pdf"),
                                 s.Link(s.projectFolder / "docs" / "plain.pdf")});
                    },
                    0,
                    "report.pdf: it is a symbolic link, which publishing never follows",
                    {"copied PROJECT/docs/plain.pdf -> OUT/docs/plain.pdf"},
                    [](const Scene& s, const std::string&) {
                      EXPECT_FALSE(fs::exists(s.out / "docs" / "report.pdf"));
                      EXPECT_EQ(ReadFile(s.out / "docs" / "plain.pdf"), "plain");
                    }},
        HostileCase{"PageNamedLikeTheProjectInItsFolderIsRefused",
                    [](Scene& s) {
                      s.projectFile = s.projectFolder / "index.html";
                      // With the output in the project's folder, writing the page would replace
                      // the project itself. Being refused, the run must leave that folder
                      // unchanged, project file included.
                      s.out = s.projectFolder;
                      s.OnePage({});
                    },
                    1,
                    "page \"Home\" and the project file would both be \"index.html\"",
                    {},
                    {}},
        HostileCase{"PagesOfUnpairedSurrogatesAreRefused",
                    [](Scene& s) {
                      // The two names differ in nothing but the unpaired surrogate. A conversion
                      // that put the same replacement character for both would give two pages one
                      // file name.
                      s.OnePage({}, {}, u"\xD800.html");
                      s.OnePage({}, {}, u"\xD801.html");
                    },
                    1,
                    "holds an unpaired surrogate",
                    {},
                    {}},
        HostileCase{"PageNamedLikeTheScriptLibraryIsRefused",
                    [](Scene& s) { s.OnePage({}, {}, u"jquery-1.12.4.min.js"); },
                    1,
                    "\"jquery-1.12.4.min.js\" does not end in .html or .htm",
                    {},
                    {}},
        HostileCase{"PageNamedLikeTheAccessScriptIsRefused",
                    [](Scene& s) { s.OnePage({}, {}, u"spokewise-access.js"); },
                    1,
                    "\"spokewise-access.js\" does not end in .html or .htm",
                    {},
                    {}},
        HostileCase{"LinkedFileNamedLikeAPageIsRefused",
                    [](Scene& s) {
                      // Gives the refusal an existing site to leave untouched, rather than an
                      // empty place.
                      PublishedBefore(s);
                      WriteFile(s.projectFolder / "index.html", "a linked page");
                      s.OnePage({s.Link(s.projectFolder / "index.html")});
                    },
                    1,
                    "would both be \"index.html\"",
                    {},
                    {}},
        HostileCase{"LinksPlantedInTheOutputFolderAreNotWrittenThrough",
                    [](Scene& s) {
                      fs::create_directories(s.out);
                      fs::create_symlink(s.privateFolder / "victim.html", s.out / "index.html");
                      // This link bears the name a copy of report.pdf might be written under
                      // first. Writing through it would change secret.txt, which the comparison
                      // outside the output folder would show.
                      fs::create_symlink(s.privateFolder / "secret.txt", s.out / "report.pdf.partial");
                      WriteFile(s.projectFolder / "report.pdf", "report");
                      s.OnePage({s.Link(s.projectFolder / "report.pdf")});
                    },
                    0,
                    "",
                    {"OUT/index.html", "copied PROJECT/report.pdf -> OUT/report.pdf"},
                    [](const Scene& s, const std::string&) {
                      // The planted link must have been replaced by a real page, while the one at
                      // report.pdf.partial, whose name no published file has, must still be there.
                      EXPECT_FALSE(fs::is_symlink(s.out / "index.html"));
                      EXPECT_NE(Page(s).find("<div id=\"spokewise-menu-1\">"), std::string::npos);
                      EXPECT_EQ(ReadFile(s.out / "report.pdf"), "report");
                      EXPECT_TRUE(fs::is_symlink(s.out / "report.pdf.partial"));
                    }},
        HostileCase{"FolderLinkPlantedInTheOutputFolderIsRefused",
                    [](Scene& s) {
                      fs::create_directories(s.out);
                      // The publish folder set below is "docs" as well, so following this link
                      // would put a.pdf in the private folder.
                      fs::create_symlink(s.privateFolder, s.out / "docs");
                      WriteFile(s.projectFolder / "a.pdf", "a");
                      s.project.publishFolders = {u"pdf|docs"};
                      s.OnePage({s.Link(s.projectFolder / "a.pdf")});
                    },
                    1,
                    "/docs is a symbolic link, which publishing never writes through",
                    {},
                    {}},
        HostileCase{"FolderWhereAPageGoesIsRefused",
                    [](Scene& s) {
                      fs::create_directories(s.out / "index.html");
                      s.OnePage({});
                    },
                    1,
                    "/index.html is a folder, so",
                    {},
                    {}},
        HostileCase{"FileWhereAFolderGoesIsRefused",
                    [](Scene& s) {
                      // An ordinary file takes the name the publish folder needs. It belongs to
                      // the user, so the refusal must keep it and its text.
                      WriteFile(s.out / "docs", "mine");
                      WriteFile(s.projectFolder / "a.pdf", "a");
                      s.project.publishFolders = {u"pdf|docs"};
                      s.OnePage({s.Link(s.projectFolder / "a.pdf")});
                    },
                    1,
                    "/docs is not a folder, so",
                    {},
                    {}},
        HostileCase{"FilesNamedLikeAnothersPartialCopyBothArrive",
                    [](Scene& s) {
                      // If x.pdf were first copied under its name plus ".partial", it would
                      // overwrite this file or carry it off. The different contents show which one
                      // arrived where.
                      WriteFile(s.projectFolder / "x.pdf.partial", "first");
                      WriteFile(s.projectFolder / "x.pdf", "second");
                      s.OnePage({s.Link(s.projectFolder / "x.pdf.partial"), s.Link(s.projectFolder / "x.pdf")});
                    },
                    0,
                    "",
                    {"copied PROJECT/x.pdf.partial -> OUT/x.pdf.partial", "copied PROJECT/x.pdf -> OUT/x.pdf"},
                    [](const Scene& s, const std::string&) {
                      EXPECT_EQ(ReadFile(s.out / "x.pdf.partial"), "first");
                      EXPECT_EQ(ReadFile(s.out / "x.pdf"), "second");
                    }},
        HostileCase{"FontNameCannotEndTheStyle",
                    [](Scene& s) {
                      s.OnePage({}, [](CPavixExtension& e) {
                        e.m_strFontName = u"Arial;}</style><script>alert(1)</script>";
                      });
                    },
                    0,
                    "",
                    {"OUT/index.html"},
                    [](const Scene& s, const std::string&) {
                      const std::string page = Page(s);
                      // The one end of the style is the host's own; inside it, the rest is text.
                      EXPECT_EQ(Count(page, "</style"), 1u);
                      // Both searches must find the same place: the first end of the style is the
                      // one followed by the script library. The count above rules out that they
                      // agree merely because neither finds anything.
                      EXPECT_EQ(page.find("</style"), page.find("</style>\r\n<script src=\"jquery-3.8.0.min.js\">"));
                      // In the style, the characters ; } < and > are dropped from the name, which
                      // leaves "Arial/stylescriptalert(1)/script" as one harmless value. In the
                      // comment checked next, the name keeps them, with < and > written as
                      // entities.
                      EXPECT_NE(page.find("font-family: Arial/stylescriptalert(1)/script;"), std::string::npos);
                      EXPECT_NE(page.find("<!-- Fonts: Arial;}&lt;/style&gt;&lt;script&gt;alert(1)&lt;/script&gt; -->"),
                                std::string::npos);
                    }},
        HostileCase{"QuotesCannotOpenAnAttribute",
                    [](Scene& s) {
                      s.OnePage({"\" onclick=\"alert(1)"}, [](CPavixExtension& e) {
                        // A second way in, through the target of another item, since each
                        // attribute has to be escaped by itself.
                        e.m_MenuItems[1].m_strTarget = u"_blank\" onmouseover=\"alert(2)";
                      });
                    },
                    0,
                    "",
                    {"OUT/index.html"},
                    [](const Scene& s, const std::string&) {
                      const std::string page = Page(s);
                      EXPECT_NE(page.find("href=\"&quot; onclick=&quot;alert(1)\">"), std::string::npos);
                      EXPECT_NE(page.find("target=\"_blank&quot; onmouseover=&quot;alert(2)\">"), std::string::npos);
                      // The escaped text still contains onclick= but followed by &quot;, so this
                      // finds nothing unless a real quote got through.
                      EXPECT_EQ(page.find("onclick=\""), std::string::npos);
                    }},
        HostileCase{"FullDiskLeavesTheEarlierSiteAsItWas",
                    [](Scene& s) {
                      PublishedBefore(s);
                      // The changed text and the second page make the new site differ from the old
                      // one, so even one page replaced before the failure would show.
                      s.OnePage({}, [](CPavixExtension& e) { e.m_MenuItems[0].m_strText = u"Changed"; });
                      s.project.pages.push_back({u"Second", u"second.html", {}});
                      // Room for the pages, not for the script library.
                      s.fileSizeLimit = 48;
                    },
                    1,
                    "File too large; nothing in",
                    {},
                    {}},
        HostileCase{"FullDiskOnAFirstPublishLeavesNoFolder",
                    [](Scene& s) {
                      s.OnePage({});
                      // Two levels that don't exist yet: after the failure, the parent "new" has
                      // to go as well as "site".
                      s.out = s.base / "new" / "site";
                      s.fileSizeLimit = 48;
                    },
                    1,
                    "File too large; nothing in",
                    {},
                    [](const Scene& s, const std::string&) { EXPECT_FALSE(fs::exists(s.base / "new")); }},
        // What kills of earlier versions left beside the pages goes; the user's own files stay.
        HostileCase{
            "LeftoversOfEarlierKillsAreRemoved",
            [](Scene& s) {
              PublishedBefore(s);
              // Must come after the first publish, which would otherwise clear these away itself.
              // They cover a page's name followed by a random ending, the same with ".old-", and
              // the program's own prefix.
              for (const char* left : {".index.html.wrDY0rIZut", ".index.html.old-AbCdEf1234", ".spokewise-tmp-x"})
                WriteFile(s.out / left, "left by a kill");
              WriteFile(s.out / ".htaccess", "the user's");
              // Has the same shape as a leftover, but about.html isn't among the pages published,
              // so nothing shows that the program made it and it must stay.
              WriteFile(s.out / ".about.html.wrDY0rIZut", "no such page is published");
              s.OnePage({});
            },
            0,
            "",
            {"OUT/index.html"},
            [](const Scene& s, const std::string&) {
              EXPECT_FALSE(fs::exists(s.out / ".index.html.wrDY0rIZut"));
              EXPECT_FALSE(fs::exists(s.out / ".index.html.old-AbCdEf1234"));
              EXPECT_FALSE(fs::exists(s.out / ".spokewise-tmp-x"));
              EXPECT_EQ(ReadFile(s.out / ".htaccess"), "the user's");
              EXPECT_TRUE(fs::exists(s.out / ".about.html.wrDY0rIZut"));
            }},
        HostileCase{"FullTemporaryDiskFailsThePublish",
                    [](Scene& s) {
                      PublishedBefore(s);
                      // 60 KiB against a limit of 48, so this copy fails. The limit holds for the
                      // program alone; the test can write the file in full.
                      WriteFile(s.projectFolder / "big.pdf", std::string(60 * 1024, 'x'));
                      s.OnePage({s.Link(s.projectFolder / "big.pdf")});
                      s.fileSizeLimit = 48;
                    },
                    1,
                    "big.pdf: it could not be copied into the temporary folder",
                    {},
                    {}},
        // The longest names the rules allow, published over themselves.
        HostileCase{"LongestNamesPublishTwice",
                    [](Scene& s) {
                      // 250 characters and ".html" make 255, the usual limit for one name on Linux
                      // file systems. A working name formed by adding to it would be too long to
                      // create.
                      static const std::u16string longest = std::u16string(250, u'a') + u".html";
                      s.OnePage({}, {}, longest.c_str());
                      const std::vector<uint8_t> bytes = EncodeProject(s.project);
                      // Written here because the first publish runs within the setup. The test
                      // then finds the file present and publishes the same project again over the
                      // result.
                      WriteFile(s.projectFile, std::string(bytes.begin(), bytes.end()));
                      s.out = s.base / std::string(255, 'o');
                      ASSERT_EQ(RunProgram(SPOKEWISE_PROGRAM, {"--module", SPOKEWISE_MODULE, "publish",
                                                               s.projectFile.string(), s.out.string()})
                                    .exitCode,
                                0);
                    },
                    0,
                    "",
                    {"OUT/" + std::string(250, 'a') + ".html"},
                    {}},
        HostileCase{"NewKeepsAnExistingProject",
                    [](Scene& s) {
                      // The text isn't a project at all, so the refusal has to rest on the file
                      // being there. The comparison outside the output folder checks that it kept
                      // its text.
                      WriteFile(s.projectFile, "someone's project");
                      s.command = {"new", s.projectFile.string()};
                    },
                    1,
                    "there is a file of that name already (--force replaces it)",
                    {},
                    {}},
        HostileCase{"ForcedNewSavesThroughTheLinkKeepingTheMode",
                    [](Scene& s) {
                      WriteFile(s.projectFolder / "real.swp", "old project");
                      fs::permissions(s.projectFolder / "real.swp", fs::perms::owner_read | fs::perms::owner_write);
                      // A relative target is read from the link's own folder, so this leads to
                      // real.swp beside it.
                      fs::create_symlink("real.swp", s.projectFile);
                      // Occupies a name that saving might use for its working file; writing
                      // through it would alter victim.html and fail the comparison.
                      fs::create_symlink(s.privateFolder / "victim.html", s.projectFolder / "site.swp.saving");
                      s.command = {"new", "--demo", "--force", s.projectFile.string()};
                      // Exempts the link's target and nothing else, so the link itself and the
                      // planted one must come through unchanged.
                      s.changes = {s.projectFolder / "real.swp"};
                    },
                    0,
                    "",
                    {},
                    [](const Scene& s, const std::string&) {
                      EXPECT_TRUE(fs::is_symlink(s.projectFile));
                      // The demo site `new --demo` makes.
                      EXPECT_EQ(LoadProject(s.projectFile.string()).pages.size(), 3u);
                      // A new file put in the old one's place would normally get default
                      // permissions; owner read and write alone shows that the mode was carried
                      // over.
                      EXPECT_EQ(fs::status(s.projectFolder / "real.swp").permissions(),
                                fs::perms::owner_read | fs::perms::owner_write);
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
