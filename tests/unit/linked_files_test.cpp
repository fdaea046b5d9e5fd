#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/PavixExtension.h"
#include "output/FileLink.h"
#include "support/CaseName.h"
#include "support/FileBytes.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

Text U(const std::string& utf8) { return text::FromUtf8OrWindows1252(utf8); }

// One lookup: the list given to the element, the path whose extension is looked up in it, and the
// folder that must come back. An empty `expected` means the root itself, which is the answer both
// for no match and for a folder that is refused.
struct SubFolderCase {
  const char* name;
  TextList folders;
  Text path;
  const char16_t* expected;
};

class PublishSubFolder : public testing::TestWithParam<SubFolderCase> {};

TEST_P(PublishSubFolder, ChoosesTheFolderByExtension) {
  const SubFolderCase& c = GetParam();
  CPavixExtension element;
  element.SetPublishFolders(c.folders);
  EXPECT_EQ(text::ToUtf8(element.GetPublishSubFolder(c.path)), text::ToUtf8(c.expected));
}

// As long as the part of an extension that is read. The case using it has a 256-character
// extension, these 254 and then "yz": cut to 254 it equals the first entry's key and gives "long".
// Cut to 255 it would give "longer", and read whole it would match neither entry.
const Text kLongExtension(254, u'x');

// The last match decides, even when its folder is empty or refused: "pdf|docs" followed by "pdf"
// or by "pdf|../out" gives no folder, with no way back to "docs". An extension starts after the
// last dot of the file name, so "site.tar.gz" is looked up as "gz", and the dot in "old.site" must
// yield neither "site" nor "site\readme". "README" has no extension and matches nothing, but "b."
// has an empty one, which the entry "|loose" matches.
INSTANTIATE_TEST_SUITE_P(
    Cases, PublishSubFolder,
    testing::Values(
        SubFolderCase{"LaterMatchWinsInLowerCase", {u"pdf|docs", u"PDF|Files"}, u"file://C:\\a\\Report.PDF", u"files"},
        SubFolderCase{"NoExtension", {u"pdf|docs", u"|loose"}, u"file://C:\\a\\README", u""},
        SubFolderCase{"DotInAFolderOnly", {u"site\\readme|x", u"site|y"}, u"file://C:\\old.site\\README", u""},
        SubFolderCase{"DotInAForwardSlashFolder", {u"site/readme|x", u"site|y"}, u"/home/me/old.site/README", u""},
        SubFolderCase{"LinuxPath", {u"pdf|docs"}, u"file:///home/me/docs/report.pdf", u"docs"},
        SubFolderCase{"LastDotOnly", {u"tar.gz|a", u"gz|archives"}, u"/tmp/site.tar.gz", u"archives"},
        SubFolderCase{"EntryWithoutBar", {u"pdf|docs", u"pdf"}, u"C:\\a.pdf", u""},
        SubFolderCase{"ThirdFieldIgnored", {u"pdf|docs|more"}, u"C:\\a.pdf", u"docs"},
        SubFolderCase{"NoMatch", {u"pdf|docs"}, u"C:\\a.zip", u""}, SubFolderCase{"EmptyList", {}, u"C:\\a.pdf", u""},
        SubFolderCase{"TrailingDotMatchesAnEmptyExtension", {u"pdf|docs", u"|loose"}, u"/tmp/b.", u"loose"},
        SubFolderCase{"TrailingDotMatchesNoOtherExtension", {u"pdf|docs"}, u"/tmp/b.", u""},
        // A folder that would lead out of the root counts as none.
        SubFolderCase{"ParentFolderIsNone", {u"pdf|../out"}, u"C:\\a.pdf", u""},
        SubFolderCase{"ParentAfterBackslashIsNone", {u"pdf|docs\\..\\..\\out"}, u"C:\\a.pdf", u""},
        SubFolderCase{"ParentAloneIsNone", {u"pdf|.."}, u"C:\\a.pdf", u""},
        SubFolderCase{"AbsoluteFolderIsNone", {u"pdf|/srv/www"}, u"C:\\a.pdf", u""},
        SubFolderCase{"BackslashRootIsNone", {u"pdf|\\out"}, u"C:\\a.pdf", u""},
        SubFolderCase{"DriveIsNone", {u"pdf|D:docs"}, u"C:\\a.pdf", u""},
        SubFolderCase{"LaterUnsafeMatchIsNone", {u"pdf|docs", u"pdf|../out"}, u"C:\\a.pdf", u""},
        SubFolderCase{"DotsInsideANameAreSafe", {u"pdf|a..b/c.d"}, u"C:\\a.pdf", u"a..b/c.d"},
        SubFolderCase{"ColonLaterIsNoDrive", {u"pdf|docs:old"}, u"C:\\a.pdf", u"docs:old"},
        SubFolderCase{"ExtensionReadUpTo254Characters",
                      {kLongExtension + u"|long", kLongExtension + u"y|longer"},
                      u"/tmp/name." + kLongExtension + u"yz",
                      u"long"}),
    [](const auto& info) { return std::string(info.param.name); });

// The lookup changes the element: it lowers the case of whole entries, folder names included, even
// for a path without an extension. That is why "PDF|Files" leads to "files" above. Code that needs
// the list as the user typed it must read it before the first lookup.
TEST(PublishSubFolder, LowerCasesTheFolderListInPlace) {
  CPavixExtension element;
  element.SetPublishFolders({u"PDF|Docs", u"Zip|ARCHIVE"});
  element.GetPublishSubFolder(u"README");
  EXPECT_EQ(element.m_PublishFolders, (TextList{u"pdf|docs", u"zip|archive"}));
}

// A link as an item holds it and the address the page must use instead. Where the two are equal,
// the link must come through untouched.
struct RealUrlCase {
  const char* name;
  const char16_t* url;
  const char16_t* expected;
};

class RealUrl : public testing::TestWithParam<RealUrlCase> {};

TEST_P(RealUrl, RewritesLocalFilesToTheirPublishedCopies) {
  CPavixExtension element;
  element.SetPublishFolders({u"pdf|docs", u"png|images\\icons"});
  EXPECT_EQ(text::ToUtf8(element.GetRealURL(GetParam().url)), text::ToUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RealUrl,
    testing::Values(RealUrlCase{"WindowsPathWithFolder", u"file://C:\\My Files\\report.pdf", u"./docs/report.pdf"},
                    RealUrlCase{"WindowsPathWithoutFolder", u"file://C:\\a\\b.txt", u"./b.txt"},
                    RealUrlCase{"LinuxPath", u"file:///home/me/docs/report.pdf", u"./docs/report.pdf"},
                    RealUrlCase{"MixedSeparators", u"file://C:/a\\b/c.pdf", u"./docs/c.pdf"},
                    RealUrlCase{"NestedFolderKeptAsWritten", u"file:///x/logo.png", u"./images\\icons/logo.png"},
                    RealUrlCase{"MarkerSlashesAreNotSeparators", u"file://README", u"file://README"},
                    RealUrlCase{"TextBeforeTheMarkerKept", u"see file:///home/a.pdf", u"see ./docs/a.pdf"},
                    RealUrlCase{"SeparatorOnlyBeforeTheMarker", u"a/b file://README", u"a/b file://README"},
                    RealUrlCase{"MarkerIsCaseSensitive", u"FILE:///home/a.pdf", u"FILE:///home/a.pdf"},
                    RealUrlCase{"WebAddress", u"http://example.com/a.pdf", u"http://example.com/a.pdf"},
                    RealUrlCase{"Empty", u"", u""}),
    [](const auto& info) { return std::string(info.param.name); });

// `text` one byte further on in memory, between two bytes "x": its bytes then start inside the
// characters of the result.
Text ShiftedByOneByte(TextView text) {
  // One byte on each side keeps the count even, so the bytes fill whole characters: a text of
  // seven characters gives 1 + 14 + 1 = 16 bytes, which are eight characters. The copy therefore
  // fits `shifted` exactly.
  std::string bytes = "x";
  bytes.append(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t));
  // Without this closing byte the count would be odd, the division below would drop the remainder,
  // and the copy would run one byte past the end of `shifted`.
  bytes += "x";
  Text shifted(bytes.size() / sizeof(char16_t), u'\0');
  std::memcpy(shifted.data(), bytes.data(), bytes.size());
  return shifted;
}

// A link to search. The expected place is not stored, since the test takes it from an ordinary
// search of the same text.
struct FileMarkerCase {
  const char* name;
  Text url;
};

class FileMarker : public testing::TestWithParam<FileMarkerCase> {};

TEST_P(FileMarker, FoundWhereTheLinkHoldsIt) {
  const Text& url = GetParam().url;
  EXPECT_EQ(FindFileMarker(url), url.find(kFileMarker));
  EXPECT_EQ(LinksToLocalFile(url), url.find(kFileMarker) != Text::npos);
}

// The shifted cases hold the marker's bytes at an odd offset, where a search by bytes would find
// them but no character matches. In the last case the shifted text takes characters 0 to 7 and a
// slash is number 8, so the real marker is found at 9; a search that stopped at the false hit
// would miss it.
INSTANTIATE_TEST_SUITE_P(Cases, FileMarker,
                         testing::Values(FileMarkerCase{"Empty", u""}, FileMarkerCase{"MarkerAlone", u"file://"},
                                         FileMarkerCase{"CutShort", u"file:/"},
                                         FileMarkerCase{"AtTheStart", u"file:///home/a.pdf"},
                                         FileMarkerCase{"AfterText", u"see file:///home/a.pdf"},
                                         FileMarkerCase{"FirstOfTwo", u"a file://b file://c"},
                                         FileMarkerCase{"AtTheEnd", u"https://example.com/?next=file://"},
                                         FileMarkerCase{"NearMisses", u"https://fi.example/file:/ffile:x/file/:/"},
                                         FileMarkerCase{"WebAddress", u"https://example.com/page-123.html"},
                                         FileMarkerCase{"BytesStartInsideACharacter", ShiftedByOneByte(kFileMarker)},
                                         FileMarkerCase{"BytesInsideACharacterThenTheMarker",
                                                        ShiftedByOneByte(kFileMarker) + u"/file:///a.pdf"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A source folder with a few files and an empty publish root, both removed afterwards.
class LinkedFiles : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(base_ / "src" / "docs");
    fs::create_directories(base_ / "site");
    Write(base_ / "src" / "docs" / "a.pdf", "pdf one");
    Write(base_ / "src" / "notes.txt", "notes");
    Write(base_ / "src" / "logo.png", "png");
  }
  static void Write(const fs::path& path, const std::string& content) { std::ofstream(path) << content; }

  // A file link to `name` under the source folder.
  Text Link(const std::string& name) const { return U("file://" + (base_ / "src" / name).string()); }
  // The closing slash belongs to the root as the element takes it.
  Text Root() const { return U((base_ / "site").string() + "/"); }
  fs::path Site() const { return base_ / "site"; }

  // Every file and folder under the publish root, relative to it, sorted.
  std::vector<std::string> Published() const {
    // Folders are listed as well as files, so an empty folder left behind shows up. A directory
    // iterator promises no order, hence the sort before comparing.
    std::vector<std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(Site()))
      entries.push_back(fs::relative(entry.path(), Site()).string());
    std::sort(entries.begin(), entries.end());
    return entries;
  }

  // Everything in the folder holding the source and the root, so nothing can land beside them.
  std::vector<std::string> Base() const {
    // Looks one level deep only: the contents of the source and the root do not appear, just their
    // names and whatever has landed next to them.
    std::vector<std::string> entries;
    for (const auto& entry : fs::directory_iterator(base_)) entries.push_back(entry.path().filename().string());
    std::sort(entries.begin(), entries.end());
    return entries;
  }

  int CopyFiles(CPavixExtension& element) const { return element.CopyFiles(Root().c_str(), u"unused"); }

  // Must be declared before `base_`, which is initialised from it: members are initialised in the
  // order of their declaration.
  TemporaryFolder folder_{"spokewise-linked"};
  const fs::path base_ = folder_.Path();
};

// Items 0 to 3 are used without being added, so the test relies on a new element having them. The
// result of CopyFiles is no count: 1 is expected here for three copied files, and below when some
// could not be copied.
TEST_F(LinkedFiles, CopiesEachFileIntoTheFolderOfItsExtension) {
  CPavixExtension element;
  element.SetPublishFolders({u"pdf|docs", u"png|images\\icons"});
  element.m_MenuItems[0].m_strURL = Link("docs/a.pdf");
  element.m_MenuItems[1].m_strURL = Link("notes.txt");
  element.m_MenuItems[2].m_strURL = Link("logo.png");
  element.m_MenuItems[3].m_strURL = u"http://example.com/b.pdf";
  EXPECT_EQ(CopyFiles(element), 1);
  EXPECT_EQ(Published(), (std::vector<std::string>{"docs", "docs/a.pdf", "images", "images/icons",
                                                   "images/icons/logo.png", "notes.txt"}));
  EXPECT_EQ(ReadFile(Site() / "docs" / "a.pdf"), "pdf one");
  EXPECT_EQ(text::ToUtf8(element.GetRealURL(element.m_MenuItems[0].m_strURL)), "./docs/a.pdf");
}

// The link lies 50 000 levels below item 0, so a walk that called itself for each level would need
// as many nested calls. Item 0 links to the web, which must not keep the walk from its sub-items,
// and the file under item 4 shows that the walk goes on after the deep branch.
TEST_F(LinkedFiles, CopiesTheFilesOfSubItemsToAnyDepth) {
  CPavixExtension element;
  element.SetPublishFolders({u"pdf|docs"});
  element.m_MenuItems[0].m_strURL = u"http://example.com/";
  CMenuItem* deepest = &element.m_MenuItems[0];
  for (int depth = 0; depth < 50000; ++depth) {
    deepest->m_SubItems.SetSize(1);
    // The pointer stays valid because the next round resizes only the list below this item, never
    // the one that holds it.
    deepest = &deepest->m_SubItems[0];
  }
  deepest->m_strURL = Link("docs/a.pdf");
  element.m_MenuItems[4].m_SubItems.Add(CMenuItem());
  element.m_MenuItems[4].m_SubItems[0].m_strURL = Link("notes.txt");
  EXPECT_EQ(CopyFiles(element), 1);
  EXPECT_EQ(Published(), (std::vector<std::string>{"docs", "docs/a.pdf", "notes.txt"}));
}

// The earlier copy is the longer one, so writing over it without cutting it off would leave its
// tail after "notes".
TEST_F(LinkedFiles, ReplacesAnEarlierCopy) {
  Write(Site() / "notes.txt", "old notes, longer than the new ones");
  CPavixExtension element;
  element.m_MenuItems[0].m_strURL = Link("notes.txt");
  CopyFiles(element);
  EXPECT_EQ(ReadFile(Site() / "notes.txt"), "notes");
}

// The three failures differ: no source, a file in the way of the folder to create, and a source
// that is a folder. The good link comes last, so it is copied only if none of them ends the run.
TEST_F(LinkedFiles, FilesThatCannotBeCopiedLeaveTheOthersAndNothingPartial) {
  Write(Site() / "docs", "a file where the docs folder would go");
  CPavixExtension element;
  element.SetPublishFolders({u"pdf|docs"});
  element.m_MenuItems[0].m_strURL = Link("missing.txt");
  element.m_MenuItems[1].m_strURL = Link("docs/a.pdf");
  element.m_MenuItems[2].m_strURL = Link("docs");  // a folder, not a file
  element.m_MenuItems[3].m_strURL = Link("notes.txt");
  EXPECT_EQ(CopyFiles(element), 1);
  EXPECT_EQ(Published(), (std::vector<std::string>{"docs", "notes.txt"}));
  EXPECT_EQ(ReadFile(Site() / "docs"), "a file where the docs folder would go");
}

// A copy goes through a temporary file of its own, so a file named like another's partial copy
// is no partial copy; a linked source is copied from the file it leads to, as the page links it,
// and a link at the destination is replaced, never written through.
TEST_F(LinkedFiles, CopiesThroughNoFixedNameAndWritesThroughNoLink) {
  Write(base_ / "src" / "x.pdf.partial", "the partial one");
  Write(base_ / "src" / "x.pdf", "the whole one");
  Write(base_ / "private", "private");
  fs::create_symlink(base_ / "private", base_ / "src" / "shortcut.txt");
  Write(base_ / "outside", "outside");
  fs::create_symlink(base_ / "outside", Site() / "notes.txt");
  CPavixExtension element;
  // This order matters: were "x.pdf" copied by way of "x.pdf.partial" in the root, it would
  // destroy the copy made just before.
  element.m_MenuItems[0].m_strURL = Link("x.pdf.partial");
  element.m_MenuItems[1].m_strURL = Link("x.pdf");
  element.m_MenuItems[2].m_strURL = Link("shortcut.txt");
  element.m_MenuItems[3].m_strURL = Link("notes.txt");
  EXPECT_EQ(CopyFiles(element), 1);
  EXPECT_EQ(Published(), (std::vector<std::string>{"notes.txt", "shortcut.txt", "x.pdf", "x.pdf.partial"}));
  EXPECT_FALSE(fs::is_symlink(Site() / "shortcut.txt"));
  EXPECT_EQ(ReadFile(Site() / "shortcut.txt"), "private");
  EXPECT_EQ(ReadFile(Site() / "x.pdf.partial"), "the partial one");
  EXPECT_EQ(ReadFile(Site() / "x.pdf"), "the whole one");
  EXPECT_FALSE(fs::is_symlink(Site() / "notes.txt"));
  EXPECT_EQ(ReadFile(Site() / "notes.txt"), "notes");
  EXPECT_EQ(ReadFile(base_ / "outside"), "outside");
}

// Folder entries that would put a copy outside the root count as none: the file goes into the
// root, where its link points. File names that name no file are skipped.
struct EscapeCase {
  // `linkedName` is relative to the source folder, and `published` is the complete listing
  // expected under the root, with the file of the second link in it.
  const char* name;
  TextList folders;
  std::string linkedName;
  std::vector<std::string> published;
};

// Takes the parameter through WithParamInterface because LinkedFiles is already a testing::Test;
// TestWithParam would bring in a second one.
class LinkedFilesOutsideTheRoot : public LinkedFiles, public testing::WithParamInterface<EscapeCase> {};

TEST_P(LinkedFilesOutsideTheRoot, StayInsideItWhileTheOthersAreCopied) {
  CPavixExtension element;
  element.SetPublishFolders(GetParam().folders);
  element.m_MenuItems[0].m_strURL = Link(GetParam().linkedName);
  element.m_MenuItems[1].m_strURL = Link("notes.txt");
  EXPECT_EQ(CopyFiles(element), 1);
  EXPECT_EQ(Published(), GetParam().published);
  // A folder such as "docs/../../out", followed from the root, ends beside it, and would be listed
  // here as "out".
  EXPECT_EQ(Base(), (std::vector<std::string>{"site", "src"}));
  // Two entries mean that the linked file was copied, so its address must lead to the root as
  // well. With one entry it was skipped and there is no copy to point to.
  if (GetParam().published.size() > 1) {
    EXPECT_EQ(text::ToUtf8(element.GetRealURL(element.m_MenuItems[0].m_strURL)), "./a.pdf");
  }
}

const std::vector<std::string> kIntoTheRoot = {"a.pdf", "notes.txt"};
const std::vector<std::string> kSkipped = {"notes.txt"};

INSTANTIATE_TEST_SUITE_P(
    Cases, LinkedFilesOutsideTheRoot,
    testing::Values(EscapeCase{"ParentFolder", {u"pdf|.."}, "docs/a.pdf", kIntoTheRoot},
                    EscapeCase{"ParentInsideTheFolder", {u"pdf|docs/../../out"}, "docs/a.pdf", kIntoTheRoot},
                    EscapeCase{"ParentWithBackslashes", {u"pdf|docs\\..\\..\\out"}, "docs/a.pdf", kIntoTheRoot},
                    EscapeCase{"AbsoluteFolder",
                               {U("pdf|" + fs::temp_directory_path().string() + "/out")},
                               "docs/a.pdf",
                               kIntoTheRoot},
                    EscapeCase{"AbsoluteWithBackslash", {u"pdf|\\out"}, "docs/a.pdf", kIntoTheRoot},
                    EscapeCase{"Drive", {u"pdf|c:out"}, "docs/a.pdf", kIntoTheRoot},
                    EscapeCase{"NameIsParent", {}, "docs/..", kSkipped},
                    EscapeCase{"NameIsDot", {}, "docs/.", kSkipped}, EscapeCase{"NoName", {}, "docs/", kSkipped}),
    [](const auto& info) { return std::string(info.param.name); });

// The name comes back relative to the root, with forward slashes and a closing one, ready for a
// file name to be added. GetRealURL, by contrast, keeps a backslash of the list as written. The
// refused "../out" is treated like an extension without an entry: an empty name and no new folder.
TEST_F(LinkedFiles, PrepareImagesFolderCreatesTheSubFolderAndNamesIt) {
  CPavixExtension element;
  element.SetPublishFolders({u"pdf|docs\\papers", u"zip|../out"});
  EXPECT_EQ(text::ToUtf8(element.PrepareImagesFolder(Root(), u"C:\\a\\b.pdf")), "docs/papers/");
  EXPECT_EQ(text::ToUtf8(element.PrepareImagesFolder(Root(), u"C:\\a\\b.txt")), "");
  EXPECT_EQ(text::ToUtf8(element.PrepareImagesFolder(Root(), u"C:\\a\\b.zip")), "");
  EXPECT_EQ(Published(), (std::vector<std::string>{"docs", "docs/papers"}));
  EXPECT_EQ(Base(), (std::vector<std::string>{"site", "src"}));
}

// Both "new" and "root" are missing, so more than one level has to be created. The empty result
// stands for the root itself and is no sign of failure.
TEST_F(LinkedFiles, PrepareImagesFolderCreatesAMissingRoot) {
  CPavixExtension element;
  const Text root = U((base_ / "new" / "root").string() + "/");
  EXPECT_EQ(element.PrepareImagesFolder(root, u"/x/a.txt"), u"");
  EXPECT_TRUE(fs::is_directory(base_ / "new" / "root"));
}

}  // namespace
