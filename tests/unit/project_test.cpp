#include "host/project/Project.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;

Project Sample() {
  Project project;
  project.siteStructure = u"<site><page name=\"Home\" url=\"index.html\"/></site>";
  project.publishFolders = {u"pdf|docs", u"jpg|images"};
  project.pages.push_back({u"Home", u"index.html", {{1, {10, 20, 82, 92}, {1, 2, 3}}, {2, {0, 0, 16, 16}, {}}}});
  project.pages.push_back({u"Über", u"uber.html", {}});
  return project;
}

TEST(ProjectTest, RoundTripsEveryPart) {
  const Project project = Sample();
  const Project decoded = DecodeProject(EncodeProject(project));
  EXPECT_EQ(decoded.siteStructure, project.siteStructure);
  EXPECT_EQ(decoded.publishFolders, project.publishFolders);
  ASSERT_EQ(decoded.pages.size(), 2u);
  EXPECT_EQ(decoded.pages[1].name, u"Über");
  ASSERT_EQ(decoded.pages[0].elements.size(), 2u);
  EXPECT_EQ(decoded.pages[0].elements[0].rect, (RECT{10, 20, 82, 92}));
  EXPECT_EQ(decoded.pages[0].elements[0].record, (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(decoded.pages[0].elements[1].id, 2);
}

TEST(ProjectTest, RefusesAnythingButAWholeProject) {
  const std::vector<uint8_t> bytes = EncodeProject(Sample());
  for (size_t cut = 0; cut < bytes.size(); ++cut)
    EXPECT_THROW(DecodeProject(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(cut))),
                 ProjectError)
        << cut;
  std::vector<uint8_t> longer = bytes;
  longer.push_back(0);
  EXPECT_THROW(DecodeProject(longer), ProjectError);
  EXPECT_THROW(DecodeProject({'h', 'e', 'l', 'l', 'o'}), ProjectError);
}

// A folder for saves, with the bytes of any file in it at hand.
class ProjectSave : public testing::Test {
 protected:
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  static void Write(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
  // The names in the folder, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  TemporaryFolder temporary_{"spokewise-project"};
  const fs::path folder_ = temporary_.Path();
  const fs::path path_ = folder_ / "p.swp";
};

TEST_F(ProjectSave, LeavesTheProjectAloneAndReportsUnwritablePlaces) {
  SaveProject(path_.string(), Sample());
  EXPECT_EQ(LoadProject(path_.string()).pages.size(), 2u);
  EXPECT_EQ(Names(), (std::vector<std::string>{"p.swp"}));
  EXPECT_THROW(SaveProject((folder_ / "no" / "such" / "p.swp").string(), Sample()), ProjectError);
  EXPECT_THROW(LoadProject((folder_ / "absent.swp").string()), ProjectError);
}

TEST_F(ProjectSave, KeepsTheModeOfTheFileItReplaces) {
  Write(path_, "old");
  fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write);
  SaveProject(path_.string(), Sample());
  EXPECT_EQ(fs::status(path_).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(LoadProject(path_.string()).pages.size(), 2u);
}

TEST_F(ProjectSave, SavesThroughALinkToItsTarget) {
  fs::create_directories(folder_ / "real");
  Write(folder_ / "real" / "p.swp", "old");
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
  EXPECT_EQ(Read(folder_ / "victim"), "victim");
  EXPECT_EQ(Read(folder_ / ".p.swp.saving-stale"), "stale");
  EXPECT_EQ(Names(), (std::vector<std::string>{".p.swp.saving-stale", "p.swp", "p.swp.saving", "victim"}));
  EXPECT_EQ(LoadProject(path_.string()).pages.size(), 2u);
}

TEST_F(ProjectSave, ANewProjectReplacesNothing) {
  Write(path_, "old");
  EXPECT_THROW(SaveProject(path_.string(), Sample(), SaveMode::CreateOnly), ProjectExistsError);
  EXPECT_EQ(Read(path_), "old");
  fs::create_symlink(folder_ / "nowhere", folder_ / "dangling.swp");
  EXPECT_THROW(SaveProject((folder_ / "dangling.swp").string(), Sample(), SaveMode::CreateOnly), ProjectExistsError);
  EXPECT_FALSE(fs::exists(folder_ / "nowhere"));
  SaveProject((folder_ / "new.swp").string(), Sample(), SaveMode::CreateOnly);
  EXPECT_EQ(Names(), (std::vector<std::string>{"dangling.swp", "new.swp", "p.swp"}));
}

}  // namespace
