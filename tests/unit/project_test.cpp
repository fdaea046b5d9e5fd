#include "host/project/Project.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace {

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

TEST(ProjectTest, SavesAtomicallyAndReportsUnwritablePlaces) {
  const auto folder = std::filesystem::temp_directory_path() / ("spokewise-project-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "p.swp").string();
  SaveProject(path, Sample());
  EXPECT_EQ(LoadProject(path).pages.size(), 2u);
  EXPECT_FALSE(std::filesystem::exists(path + ".saving"));
  EXPECT_THROW(SaveProject((folder / "no" / "such" / "p.swp").string(), Sample()), ProjectError);
  EXPECT_THROW(LoadProject((folder / "absent.swp").string()), ProjectError);
  std::filesystem::remove_all(folder);
}

}  // namespace
