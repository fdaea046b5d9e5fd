// The project as JSON: the same project through JSON and back, and malformed files refused
// with the place named.
#include <gtest/gtest.h>

#include "host/project/Base64.h"
#include "host/project/ProjectJson.h"

namespace {

// Fills the parts a reader could lose: text beyond ASCII, an absent rectangle, an empty record, a
// negative layer. The order matters as well, since the refusal cases change the first match in the
// JSON and expect the error to name that very object.
Project Sample() {
  Project project;
  project.folders = {u"Help & Support"};
  project.publishFolders = {u"pdf|docs"};
  // The record holds both ends of the byte range, 0 and 255, so it cannot pass through JSON as
  // plain text and is written as base64.
  ProjectElement everywhere{
      7, {RECT{440, 260, 512, 332}, RECT{348, 240, 420, 312}, RECT{-5, 0, 67, 72}}, {0, 1, 254, 255}};
  ProjectElement phoneOnly{8, {RECT{0, 0, 16, 16}, std::nullopt, RECT{1, 1, 17, 17}}, {}};
  project.pages.push_back({u"Home — ünïcode", u"index.html", {everywhere, phoneOnly}, u"", {{u"news", {40, 640}}}});
  project.pages.push_back({u"Guide",
                           u"guide.html",
                           {},
                           u"Help & Support",
                           {},
                           u"How to — a guide",
                           {{{RECT{10, 20, 300, 200}, std::nullopt, RECT{0, 0, 100, 50}}, u"# Guide\n\nSee *this*."}}});
  // The first picture's alternative text has quotes that JSON must escape. The second has empty
  // texts, which are still written as keys. The third carries seven bytes, whose base64 ends in
  // two padding signs that a refusal case cuts off.
  project.pages[1].images = {
      {{RECT{0, 0, 320, 240}, std::nullopt, RECT{0, 0, 160, 120}},
       u"pictures/wheel.svg",
       u"A wheel <b>\"six\"</b>",
       false,
       u"./index.html"},
      {RECT{8, 8, 24, 24}, u"/home/me/dot.png", u"", true, u""},
      {RECT{0, 0, 10, 10}, u"kept.svg", u"Kept", false, u"", {'<', 's', 'v', 'g', ' ', '/', '>'}}};
  // Layers where the page was reordered; 0, which most objects have, is written as no key.
  project.pages[0].elements[1].layer = 4;
  project.pages[1].texts[0].layer = 1;
  project.pages[1].images[1].layer = -3;
  project.language = u"de-CH";
  project.iconFile = u"favicon.svg";
  project.icon = {'<', 's', 'v', 'g', '/', '>'};
  return project;
}

// Compares the projects through their binary encoding, which takes in the whole project at once,
// and then writes the JSON again to show that reading and writing settle on the same text.
TEST(ProjectJsonTest, TheSameProjectComesBackByteForByte) {
  const std::string json = ProjectToJson(Sample());
  const Project back = ProjectFromJson(json);
  EXPECT_EQ(EncodeProject(back), EncodeProject(Sample()));
  EXPECT_EQ(ProjectToJson(back), json);
  EXPECT_EQ(json.back(), '\n');
  EXPECT_NE(json.find("\"layer\": 4"), std::string::npos);
  EXPECT_EQ(json.find("\"layer\": 0"), std::string::npos);
}

// A file of version 2 reads with the site's and the pages' new settings at their defaults.
TEST(ProjectJsonTest, ReadsTheSecondVersion) {
  // Makes a version 2 text out of the current one: first empties what that version cannot hold,
  // then cuts the keys themselves out of the JSON.
  Project project = Sample();
  project.pages[1].description.clear();
  project.pages[1].texts.clear();
  project.pages[1].images.clear();
  std::string json = ProjectToJson(project);
  // Both pages have these keys, so each is erased until no match is left. The pieces include their
  // comma and line end, which keeps the rest valid JSON.
  for (const char* newer : {"  \"language\": \"de-CH\",\n", "      \"description\": \"\",\n", "      \"texts\": [],\n"})
    while (json.find(newer) != std::string::npos) json.erase(json.find(newer), std::string(newer).size());
  // Cuts everything from the icon up to the next key, however many lines that is. It has to run
  // before the next line, which removes the key that marks the end.
  json.erase(json.find("  \"icon\""), json.find("  \"scriptLibrary\"") - json.find("  \"icon\""));
  json.erase(json.find("  \"scriptLibrary\""), std::string("  \"scriptLibrary\": \"maintained\",\n").size());
  // 12 is the length of the replaced text, from the opening quote through the digit 3.
  json.replace(json.find("\"version\": 3"), 12, "\"version\": 2");
  const Project old = ProjectFromJson(json);
  EXPECT_EQ(old.language, u"en");
  EXPECT_TRUE(old.iconFile.empty());
  EXPECT_EQ(old.scriptLibrary, ScriptLibrary::Maintained);
  EXPECT_EQ(old.pages[0].title, project.pages[0].title);
  // A key of version 3 is not one of version 2.
  json.replace(json.find("\"folders\""), 0, "\"language\": \"en\", ");
  // The same text was read without error a moment ago, so the inserted language key alone is what
  // gets it refused.
  EXPECT_THROW(ProjectFromJson(json), ProjectError);
}

// The lengths 0 to 4 leave every remainder after division by 3, and so need no padding, one sign
// or two.
TEST(Base64Test, ReadsOnlyWhatItWrites) {
  for (const std::vector<uint8_t>& bytes :
       {std::vector<uint8_t>{}, {0}, {0, 1}, {0, 1, 2}, {255, 254, 253, 252}, std::vector<uint8_t>(300, 0xA5)})
    EXPECT_EQ(DecodeBase64(EncodeBase64(bytes)), bytes);
  // Two bytes are 16 bits, and three letters hold 18, so the last letter, E, ends in two unused
  // zero bits. TWF= below sets one of them and is refused, or the same bytes could be spelled in
  // several ways.
  EXPECT_EQ(EncodeBase64({'M', 'a'}), "TWE=");
  for (const char* wrong : {"TWE", "TW=E", "TWF=", "T WE=", "TWE=\n", "====", "TQ==TQ==", "T!E="})
    EXPECT_FALSE(DecodeBase64(wrong)) << wrong;
}

// Breaks a good file in one place at a time, so each error can be traced to that change. The
// numbers sit just outside the range: 4294967296 would become 0 if it were simply cut to 32 bits,
// and -2147483649 would become the largest positive value.
TEST(ProjectJsonTest, RefusesAMalformedFileNamingThePlace) {
  const std::string good = ProjectToJson(Sample());
  // Each case replaces the first `from` in the good text by `to`.
  const struct {
    // Must occur in the good text. Where the same text comes more than once, the first one counts:
    // the first empty link belongs to the second picture, hence images[1] in its message.
    const char* from;
    const char* to;
    // A part of the error's text, with the path to the place; indices count from 0.
    const char* message;
  } cases[] = {
      {"\"format\": \"spokewise-project\"", "\"format\": \"other\"", "format: is not \"spokewise-project\""},
      {"\"version\": 3", "\"version\": 4", "version: is not 2 or 3"},
      {"\"version\": 3,", "", "the project: lacks \"version\""},
      {"\"scriptLibrary\": \"maintained\"", "\"scriptLibrary\": \"1.12\"", "scriptLibrary: is not \"maintained\""},
      {"\"description\": \"\"", "\"description\": 1", "pages[0].description: is not a text"},
      {"\"folders\": [", "\"extra\": 1, \"folders\": [", "the project: \"extra\" is not a key of it"},
      {"\"title\": \"Home — ünïcode\"", "\"title\": 5", "pages[0].title: is not a text"},
      {"\"id\": 7", "\"id\": 7.5", "pages[0].elements[0].id: is not a whole number"},
      {"\"id\": 7", "\"id\": 4294967296", "pages[0].elements[0].id: does not fit in 32 bits"},
      {"\"id\": 7", "\"id\": -2147483649", "pages[0].elements[0].id: does not fit in 32 bits"},
      {"440,", "", "pages[0].elements[0].desktop: is not four numbers"},
      {"\"record\": \"", "\"record\": \"!", "pages[0].elements[0].record: is not base64"},
      {"\"x\": 40", "\"x\": null", "pages[0].bookmarks[0].x: is not a whole number"},
      {"\"elements\": []", "\"elements\": {}", "pages[1].elements: is not an array"},
      {"\"decorative\": false", "\"decorative\": 0", "pages[1].images[0].decorative: is not true or false"},
      {"\"layer\": 4", "\"layer\": \"4\"", "pages[0].elements[1].layer: is not a whole number"},
      {"\"layer\": 1", "\"layer\": 2147483648", "pages[1].texts[0].layer: does not fit in 32 bits"},
      {"\"alt\": \"\",", "", "pages[1].images[1]: lacks \"alt\""},
      {"\"link\": \"\"", "\"link\": \"\", \"width\": 3", "pages[1].images[1]: \"width\" is not a key of it"},
      {"\"data\": \"PHN2ZyAvPg==\"", "\"data\": \"PHN2ZyAvPg\"", "pages[1].images[2].data: is not base64"},
      {"\"folder\": \"Help & Support\"", "\"folder\": \"Gone\"", "\"Gone\", which the project does not have"},
      {"\"file\": \"guide.html\"", "\"file\": \"index.htm\"", "names the page \"index\" as another page does"},
      {"\"name\": \"news\"", "\"name\": \"2 news\"", "the bookmark \"2 news\" does not begin with a letter"},
      {"\"pages\": [", "\"pages\": [}", "line 16, column 13: syntax error"},
      // A key that comes twice is refused where the library would take the last.
      {"\"folders\": [", "\"format\": \"spokewise-project\", \"folders\": [", "the project: \"format\" is there twice"},
      {"\"x\": 40", "\"x\": 40, \"x\": 41", "pages[0].bookmarks[0]: \"x\" is there twice"},
      {"\"id\": 8", "\"id\": 8, \"phone\": [1, 1, 17, 17]", "pages[0].elements[1]: \"phone\" is there twice"},
      {"\"folder\": \"Help & Support\"", "\"folder\": \"Help & Support\", \"title\": \"Again\"",
       "pages[1]: \"title\" is there twice"},
  };
  for (const auto& c : cases) {
    std::string json = good;
    const size_t at = json.find(c.from);
    // Catches a case whose text no longer occurs in the JSON; without this the replace below would
    // throw an error that says nothing about the case.
    ASSERT_NE(at, std::string::npos) << c.from;
    json.replace(at, std::string(c.from).size(), c.to);
    try {
      ProjectFromJson(json);
      // Reached when the broken file was read after all; without it the case would pass in
      // silence.
      ADD_FAILURE() << "read: " << c.to;
    } catch (const ProjectError& error) {
      // Looks for the message inside the whole error, so words around it do not matter. An
      // exception of another type is not caught here and fails the test.
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
  EXPECT_THROW(ProjectFromJson(""), ProjectError);
  try {
    // Valid JSON, but the outermost value has to be an object.
    ProjectFromJson("[]");
    ADD_FAILURE() << "read an array";
  } catch (const ProjectError& error) {
    EXPECT_STREQ(error.what(), "the project: is not an object");
  }
  // Nests 100000 arrays and closes none: this has to end in an ordinary ProjectError and not
  // exhaust the stack.
  EXPECT_THROW(ProjectFromJson(std::string(100000, '[')), ProjectError);
  try {
    // A default project has no page, so this is refused for what it holds and not for its syntax.
    ProjectFromJson(ProjectToJson(Project{}));
    ADD_FAILURE() << "read a site of no page";
  } catch (const ProjectError& error) {
    EXPECT_STREQ(error.what(), "pages: holds no page, and a site has one at least");
  }
}

}  // namespace
