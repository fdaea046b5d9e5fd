#include "host/project/Project.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/project/PicturePaths.h"
#include "platform/Archive.h"
#include "support/FileBytes.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

Project Sample() {
  Project project;
  project.folders = {u"Docs", u"Shop"};
  project.publishFolders = {u"pdf|docs", u"jpg|images"};
  ProjectElement placedEverywhere{1, {RECT{10, 20, 82, 92}, RECT{5, 6, 77, 78}, RECT{1, 2, 41, 42}}, {1, 2, 3}};
  ProjectElement phoneOnly{2, {RECT{0, 0, 16, 16}, std::nullopt, RECT{3, 3, 19, 19}}, {}};
  project.pages.push_back(
      {u"Home", u"index.html", {placedEverywhere, phoneOnly}, u"", {{u"top", {0, 0}}, {u"news", {40, 600}}}});
  project.pages.push_back({u"Über", u"uber.html", {}, u"Docs", {}});
  project.pages[1].images = {{{RECT{0, 0, 320, 240}, std::nullopt, RECT{0, 0, 160, 120}},
                              u"pictures/wheel.svg",
                              u"A wheel",
                              false,
                              u"./index.html"},
                             {RECT{8, 8, 24, 24}, u"/home/me/dot.png", u"", true, u""},
                             {RECT{0, 0, 10, 10}, u"kept.svg", u"Kept", false, u"", {'<', 's', 'v', 'g', '/', '>'}}};
  project.pages[0].elements[0].layer = 2;
  project.pages[1].images[1].layer = -1;
  return project;
}

TEST(ProjectTest, RoundTripsEveryPart) {
  const Project project = Sample();
  const Project decoded = DecodeProject(EncodeProject(project));
  EXPECT_EQ(decoded.folders, project.folders);
  EXPECT_EQ(decoded.publishFolders, project.publishFolders);
  ASSERT_EQ(decoded.pages.size(), 2u);
  EXPECT_EQ(decoded.pages[1].title, u"Über");
  EXPECT_EQ(decoded.pages[1].folder, u"Docs");
  EXPECT_EQ(decoded.pages[0].bookmarks, project.pages[0].bookmarks);
  ASSERT_EQ(decoded.pages[0].elements.size(), 2u);
  EXPECT_EQ(decoded.pages[0].elements[0].rects, project.pages[0].elements[0].rects);
  EXPECT_EQ(decoded.pages[0].elements[1].rects, project.pages[0].elements[1].rects);
  EXPECT_EQ(decoded.pages[0].elements[0].record, (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(decoded.pages[0].elements[1].id, 2);
  EXPECT_EQ(decoded.pages[0].elements[0].layer, 2);
  EXPECT_EQ(decoded.pages[1].images, project.pages[1].images);
  EXPECT_EQ(EncodeProject(decoded), EncodeProject(project));
}

// A file of format 3, as the program wrote it before pages had pictures: the same bytes without
// the page's count of pictures, which comes right before its count of elements, the file's last.
TEST(ProjectTest, OpensTheThirdFormatWithoutPictures) {
  Project project;
  project.pages.push_back({u"Home", u"index.html", {}, u"", {}, u"About us", {{RECT{1, 2, 3, 4}, u"# Hi"}}});
  std::vector<uint8_t> bytes = EncodeProject(project);
  Archive header;
  header.WriteText(u"Spokewise project");
  bytes[header.Bytes().size()] = 3;
  // The text's layer, the file's last four bytes, then the count of pictures.
  bytes.erase(bytes.end() - 4, bytes.end());
  bytes.erase(bytes.end() - 4, bytes.end() - 2);
  const Project opened = DecodeProject(bytes);
  ASSERT_EQ(opened.pages.size(), 1u);
  EXPECT_EQ(opened.pages[0].texts, project.pages[0].texts);
  EXPECT_TRUE(opened.pages[0].images.empty());
  EXPECT_EQ(EncodeProject(opened), EncodeProject(project));
}

// A file of format 4, as the program wrote it before a page's objects had layers: the same bytes
// without the layers, which end each page (here a text's and an element's). Every object opens in layer 0, so that the
// page paints as it did.
TEST(ProjectTest, OpensTheFourthFormatWithEveryObjectInLayerZero) {
  Project project;
  project.pages.push_back({u"About", u"about.html", {}});
  project.pages.push_back(
      {u"Home", u"index.html", {{1, RECT{0, 0, 16, 16}, {1}}}, u"", {}, u"", {{RECT{1, 2, 3, 4}, u"# Hi"}}});
  std::vector<uint8_t> bytes = EncodeProject(project);
  Archive header;
  header.WriteText(u"Spokewise project");
  bytes[header.Bytes().size()] = 4;
  bytes.erase(bytes.end() - 2 * 4, bytes.end());
  const Project opened = DecodeProject(bytes);
  ASSERT_EQ(opened.pages.size(), 2u);
  EXPECT_EQ(opened.pages[1].texts, project.pages[1].texts);
  EXPECT_EQ(opened.pages[1].elements[0].layer, 0);
  EXPECT_EQ(EncodeProject(opened), EncodeProject(project));
}

// A file of format 4, as the program wrote it before pictures could be kept in the project: the
// same bytes without the picture's layer, the file's last four bytes, and its count of kept
// bytes, which comes right before the page's count of elements.
TEST(ProjectTest, OpensTheFourthFormatWithPicturesReadFromTheirFiles) {
  Project project;
  project.pages.push_back({u"Home", u"index.html", {}});
  project.pages[0].images = {{RECT{0, 0, 64, 48}, u"wheel.png", u"A wheel", false, u"./index.html"}};
  std::vector<uint8_t> bytes = EncodeProject(project);
  Archive header;
  header.WriteText(u"Spokewise project");
  bytes[header.Bytes().size()] = 4;
  bytes.erase(bytes.end() - 4, bytes.end());
  bytes.erase(bytes.end() - 4, bytes.end() - 2);
  const Project opened = DecodeProject(bytes);
  ASSERT_EQ(opened.pages.size(), 1u);
  EXPECT_EQ(opened.pages[0].images, project.pages[0].images);
  EXPECT_TRUE(opened.pages[0].images[0].bytes.empty());
  EXPECT_EQ(EncodeProject(opened), EncodeProject(project));
}

TEST(ProjectTest, RefusesAnythingButAWholeProject) {
  const std::vector<uint8_t> bytes = EncodeProject(Sample());
  // Tries every beginning of the file, from no bytes at all to one byte short of the whole.
  for (size_t cut = 0; cut < bytes.size(); ++cut)
    EXPECT_THROW(DecodeProject(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(cut))),
                 ProjectError)
        << cut;
  std::vector<uint8_t> longer = bytes;
  // One byte too many is refused as well: the decoder has to use up its input exactly.
  longer.push_back(0);
  EXPECT_THROW(DecodeProject(longer), ProjectError);
  EXPECT_THROW(DecodeProject({'h', 'e', 'l', 'l', 'o'}), ProjectError);
}

// A file of the first format, as that version of the program wrote it: the site structure text
// typed by hand, then pages with a name, a file and their elements.
std::vector<uint8_t> FirstFormatFile(int32_t pages) {
  Archive ar;
  ar.WriteText(u"Spokewise project");
  // The format number, which follows the signature text.
  ar.WriteInt(1);
  ar.WriteText(u"<site><page name=\"Home\" url=\"./index.html\"/></site>");
  ar.WriteCount(1);
  ar.WriteText(u"pdf|docs");
  ar.WriteCount(static_cast<uint32_t>(pages));
  for (int32_t page = 0; page < pages; ++page) {
    ar.WriteText(u"Home");
    ar.WriteText(u"index.html");
    ar.WriteCount(1);
    // The element's id, 7, and then the four edges of its single rectangle.
    for (int32_t edge : {7, 240, 240, 312, 312}) ar.WriteInt(edge);
    ar.WriteBlob({9, 8, 7});
  }
  return ar.TakeBytes();
}

TEST(ProjectTest, OpensTheFirstFormatAndSavesItAsTheCurrentOne) {
  const Project opened = DecodeProject(FirstFormatFile(1));
  EXPECT_TRUE(opened.folders.empty());
  EXPECT_EQ(opened.publishFolders, TextList{u"pdf|docs"});
  ASSERT_EQ(opened.pages.size(), 1u);
  EXPECT_EQ(opened.pages[0].title, u"Home");
  EXPECT_EQ(opened.pages[0].fileName, u"index.html");
  EXPECT_TRUE(opened.pages[0].folder.empty());
  ASSERT_EQ(opened.pages[0].elements.size(), 1u);
  EXPECT_EQ(opened.pages[0].elements[0].id, 7);
  EXPECT_EQ(opened.pages[0].elements[0].rects, LayoutRects(RECT{240, 240, 312, 312}));
  EXPECT_EQ(opened.pages[0].elements[0].record, (std::vector<uint8_t>{9, 8, 7}));

  const std::vector<uint8_t> saved = EncodeProject(opened);
  EXPECT_NE(saved, FirstFormatFile(1));
  Archive ar(saved.data(), saved.size());
  ar.ReadText();
  EXPECT_EQ(ar.ReadInt(), 5);
  const std::vector<uint8_t> old = FirstFormatFile(1);
  for (size_t cut = 0; cut < old.size(); ++cut)
    EXPECT_THROW(DecodeProject(std::vector<uint8_t>(old.begin(), old.begin() + static_cast<long>(cut))), ProjectError);
}

TEST(ProjectTest, RefusesUnknownFormatsAndLayouts) {
  std::vector<uint8_t> future = EncodeProject(Sample());
  Archive header;
  header.WriteText(u"Spokewise project");
  future[header.Bytes().size()] = 6;
  EXPECT_THROW(DecodeProject(future), ProjectError);

  Project one;
  one.pages.push_back({u"Home", u"index.html", {{1, RECT{0, 0, 16, 16}, {}}}});
  std::vector<uint8_t> bytes = EncodeProject(one);
  // The layout bits come after the id and the Desktop rectangle, four bytes before the record's
  // count, which the element's layer follows.
  const size_t layoutBits = bytes.size() - 4 - 2 - 4;
  ASSERT_EQ(bytes[layoutBits], 0);
  bytes[layoutBits] = 4;
  EXPECT_THROW(DecodeProject(bytes), ProjectError);
}

// The project file names its pictures inside its folder relative to it, so that they move with
// the folder; the editor holds them absolute.
TEST(ProjectTest, NamesPicturesInItsFolderRelativeToIt) {
  struct Case {
    const char16_t* held;      // as the editor holds it
    const char16_t* stored;    // as the project file in /studio names it
    const char16_t* reopened;  // as the editor holds it once the file is opened again
  };
  const Case cases[] = {
      {u"/studio/wheel.png", u"wheel.png", u"/studio/wheel.png"},
      {u"/studio/pictures/../pictures/wheel.png", u"pictures/wheel.png", u"/studio/pictures/wheel.png"},
      {u"/studio-old/wheel.png", u"/studio-old/wheel.png", u"/studio-old/wheel.png"},
      {u"/home/me/wheel.png", u"/home/me/wheel.png", u"/home/me/wheel.png"},
      {u"", u"", u""},
  };
  for (const Case& entry : cases) {
    Project project;
    project.pages.push_back({u"Home", u"index.html", {}});
    project.pages[0].images = {{RECT{0, 0, 8, 8}, entry.held}};
    RelatePicturePaths(project, "/studio");
    EXPECT_EQ(project.pages[0].images[0].file, entry.stored);
    ResolvePicturePaths(project, "/studio");
    EXPECT_EQ(project.pages[0].images[0].file, entry.reopened);
  }
  // A file named relative to the folder, as an import may give it, is read against the folder.
  Project imported;
  imported.pages.push_back({u"Home", u"index.html", {}});
  imported.pages[0].images = {{RECT{0, 0, 8, 8}, u"../shared/logo.svg"}, {RECT{0, 0, 8, 8}, u"./wheel.png"}};
  ResolvePicturePaths(imported, "/work/studio");
  EXPECT_EQ(imported.pages[0].images[0].file, u"/work/shared/logo.svg");
  EXPECT_EQ(imported.pages[0].images[1].file, u"/work/studio/wheel.png");
}

// A folder for saves, with the bytes of any file in it at hand.
class ProjectSave : public testing::Test {
 protected:
  static void Write(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
  // The names in the folder, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Has to be declared before the two paths, which are initialised from it in this order.
  TemporaryFolder temporary_{"spokewise-project"};
  const fs::path folder_ = temporary_.Path();
  const fs::path path_ = folder_ / "p.swp";
};

TEST_F(ProjectSave, LeavesTheProjectAloneAndReportsUnwritablePlaces) {
  SaveProject(path_.string(), Sample());
  EXPECT_EQ(LoadProject(path_.string()).pages.size(), 2u);
  // No temporary file may remain beside the project after a save.
  EXPECT_EQ(Names(), (std::vector<std::string>{"p.swp"}));
  // Missing folders are reported, not created.
  EXPECT_THROW(SaveProject((folder_ / "no" / "such" / "p.swp").string(), Sample()), ProjectError);
  EXPECT_THROW(LoadProject((folder_ / "absent.swp").string()), ProjectError);
}

TEST_F(ProjectSave, KeepsTheModeOfTheFileItReplaces) {
  Write(path_, "old");
  // A file newly put in the old one's place would get the default permissions, so the save has to
  // carry these over.
  fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write);
  SaveProject(path_.string(), Sample());
  EXPECT_EQ(fs::status(path_).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(LoadProject(path_.string()).pages.size(), 2u);
}

TEST_F(ProjectSave, SavesThroughALinkToItsTarget) {
  fs::create_directories(folder_ / "real");
  Write(folder_ / "real" / "p.swp", "old");
  // The target is relative to the folder of the link, not to the working directory. Unless the
  // save follows the link first, it would put a plain file in the link's place and leave the
  // target old.
  fs::create_symlink("real/p.swp", path_);
  SaveProject(path_.string(), Sample());
  EXPECT_TRUE(fs::is_symlink(path_));
  EXPECT_EQ(LoadProject((folder_ / "real" / "p.swp").string()).pages.size(), 2u);
  EXPECT_EQ(Names(), (std::vector<std::string>{"p.swp", "real"}));
}

// What an earlier save or someone else left beside the project is never written to.
TEST_F(ProjectSave, IgnoresStaleTemporaryFilesAndLinks) {
  Write(folder_ / "victim", "victim");
  fs::create_symlink(folder_ / "victim", folder_ / "p.swp.saving");
  Write(folder_ / ".p.swp.saving-stale", "stale");
  SaveProject(path_.string(), Sample());
  EXPECT_EQ(ReadFile(folder_ / "victim"), "victim");
  EXPECT_EQ(ReadFile(folder_ / ".p.swp.saving-stale"), "stale");
  EXPECT_EQ(Names(), (std::vector<std::string>{".p.swp.saving-stale", "p.swp", "p.swp.saving", "victim"}));
  EXPECT_EQ(LoadProject(path_.string()).pages.size(), 2u);
}

TEST_F(ProjectSave, ANewProjectReplacesNothing) {
  Write(path_, "old");
  EXPECT_THROW(SaveProject(path_.string(), Sample(), SaveMode::CreateOnly), ProjectExistsError);
  EXPECT_EQ(ReadFile(path_), "old");
  fs::create_symlink(folder_ / "nowhere", folder_ / "dangling.swp");
  EXPECT_THROW(SaveProject((folder_ / "dangling.swp").string(), Sample(), SaveMode::CreateOnly), ProjectExistsError);
  EXPECT_FALSE(fs::exists(folder_ / "nowhere"));
  SaveProject((folder_ / "new.swp").string(), Sample(), SaveMode::CreateOnly);
  EXPECT_EQ(Names(), (std::vector<std::string>{"dangling.swp", "new.swp", "p.swp"}));
}

}  // namespace
