#include "host/project/ProjectJson.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "host/project/Base64.h"
#include "host/project/SiteNames.h"

using Json = nlohmann::ordered_json;

namespace {

constexpr const char* kFormat = "spokewise-project";
// 3: the site's language, icon and script library, the pages' descriptions and texts. Version 2 reads
// with their defaults.
constexpr int kVersion = 3;
constexpr int kSecondVersion = 2;
constexpr const char* kScriptLibraries[] = {"maintained", "as-named"};

Json RectJson(const RECT& rect) { return Json::array({rect.left, rect.top, rect.right, rect.bottom}); }

// The rectangles as "desktop", and "tablet" and "phone" where the layout has its own.
void AddRects(Json& json, const LayoutRects& rects) {
  json["desktop"] = RectJson(rects.desktop);
  if (rects.tablet) json["tablet"] = RectJson(*rects.tablet);
  if (rects.phone) json["phone"] = RectJson(*rects.phone);
}

Json ElementJson(const ProjectElement& element) {
  Json json{{"id", element.id}};
  AddRects(json, element.rects);
  json["record"] = EncodeBase64(element.record);
  return json;
}

Json TextJson(const ProjectText& block) {
  Json json = Json::object();
  AddRects(json, block.rects);
  json["markdown"] = text::ToUtf8(block.markdown);
  return json;
}

Json TextsJson(const TextList& texts) {
  Json json = Json::array();
  for (const Text& each : texts) json.push_back(text::ToUtf8(each));
  return json;
}

Json PageJson(const ProjectPage& page) {
  Json bookmarks = Json::array();
  for (const ProjectBookmark& bookmark : page.bookmarks)
    bookmarks.push_back({{"name", text::ToUtf8(bookmark.name)}, {"x", bookmark.at.x}, {"y", bookmark.at.y}});
  Json elements = Json::array();
  for (const ProjectElement& element : page.elements) elements.push_back(ElementJson(element));
  Json texts = Json::array();
  for (const ProjectText& block : page.texts) texts.push_back(TextJson(block));
  return {{"title", text::ToUtf8(page.title)},
          {"file", text::ToUtf8(page.fileName)},
          {"folder", text::ToUtf8(page.folder)},
          {"bookmarks", std::move(bookmarks)},
          {"description", text::ToUtf8(page.description)},
          {"texts", std::move(texts)},
          {"elements", std::move(elements)}};
}

// One value of the document and where it is, for the messages.
class Place {
 public:
  Place(const Json& value, std::string where) : value_(value), where_(std::move(where)) {}

  [[noreturn]] void Fail(const std::string& problem) const {
    throw ProjectError((where_.empty() ? "the project" : where_) + ": " + problem);
  }

  // The object's member `key`; the object may hold `keys` and no other.
  Place Member(const char* key) const {
    const auto found = value_.find(key);
    if (found == value_.end()) Fail(std::string("lacks \"") + key + "\"");
    return Place(*found, where_.empty() ? key : where_ + "." + key);
  }
  bool Has(const char* key) const { return value_.contains(key); }
  void AllowOnly(std::initializer_list<const char*> keys) const {
    if (!value_.is_object()) Fail("is not an object");
    for (const auto& entry : value_.items()) {
      const std::string& key = entry.key();
      if (std::find_if(keys.begin(), keys.end(), [&](const char* allowed) { return key == allowed; }) == keys.end())
        Fail("\"" + key + "\" is not a key of it");
    }
  }
  // Each element of the array, with its index in the place.
  template <typename Visit>
  void ForEach(Visit&& visit) const {
    if (!value_.is_array()) Fail("is not an array");
    for (size_t index = 0; index < value_.size(); ++index)
      visit(Place(value_[index], where_ + "[" + std::to_string(index) + "]"));
  }
  int32_t Int() const {
    if (!value_.is_number_integer()) Fail("is not a whole number");
    if (value_.is_number_unsigned() ? value_.get<uint64_t>() > uint64_t{std::numeric_limits<int32_t>::max()}
                                    : value_.get<int64_t>() < std::numeric_limits<int32_t>::min() ||
                                          value_.get<int64_t>() > std::numeric_limits<int32_t>::max())
      Fail("does not fit in 32 bits");
    return static_cast<int32_t>(value_.get<int64_t>());
  }
  std::string Utf8() const {
    if (!value_.is_string()) Fail("is not a text");
    return value_.get<std::string>();
  }
  Text Wide() const { return text::FromUtf8OrWindows1252(Utf8()); }
  TextList Texts() const {
    TextList texts;
    ForEach([&](const Place& each) { texts.push_back(each.Wide()); });
    return texts;
  }
  RECT Rect() const {
    if (!value_.is_array() || value_.size() != 4) Fail("is not four numbers: left, top, right, bottom");
    std::vector<int32_t> edges;
    ForEach([&](const Place& edge) { edges.push_back(edge.Int()); });
    return RECT{edges[0], edges[1], edges[2], edges[3]};
  }

 private:
  const Json& value_;
  std::string where_;
};

LayoutRects RectsFrom(const Place& place) {
  LayoutRects rects(place.Member("desktop").Rect());
  if (place.Has("tablet")) rects.tablet = place.Member("tablet").Rect();
  if (place.Has("phone")) rects.phone = place.Member("phone").Rect();
  return rects;
}

ProjectText TextFrom(const Place& place) {
  place.AllowOnly({"desktop", "tablet", "phone", "markdown"});
  return {RectsFrom(place), place.Member("markdown").Wide()};
}

ProjectElement ElementFrom(const Place& place) {
  place.AllowOnly({"id", "desktop", "tablet", "phone", "record"});
  ProjectElement element;
  element.id = place.Member("id").Int();
  element.rects = RectsFrom(place);
  const Place record = place.Member("record");
  const auto bytes = DecodeBase64(record.Utf8());
  if (!bytes) record.Fail("is not base64");
  element.record = *bytes;
  return element;
}

ProjectPage PageFrom(const Place& place, int version) {
  if (version == kSecondVersion) place.AllowOnly({"title", "file", "folder", "bookmarks", "elements"});
  else place.AllowOnly({"title", "file", "folder", "bookmarks", "description", "texts", "elements"});
  ProjectPage page;
  page.title = place.Member("title").Wide();
  page.fileName = place.Member("file").Wide();
  page.folder = place.Member("folder").Wide();
  place.Member("bookmarks").ForEach([&](const Place& bookmark) {
    bookmark.AllowOnly({"name", "x", "y"});
    page.bookmarks.push_back({bookmark.Member("name").Wide(), {bookmark.Member("x").Int(), bookmark.Member("y").Int()}});
  });
  if (version > kSecondVersion) {
    page.description = place.Member("description").Wide();
    place.Member("texts").ForEach([&](const Place& block) { page.texts.push_back(TextFrom(block)); });
  }
  place.Member("elements").ForEach([&](const Place& element) { page.elements.push_back(ElementFrom(element)); });
  return page;
}

void SiteFrom(const Place& root, Project& project) {
  project.language = root.Member("language").Wide();
  if (root.Has("icon")) {
    const Place icon = root.Member("icon");
    icon.AllowOnly({"file", "data"});
    project.iconFile = icon.Member("file").Wide();
    const auto bytes = DecodeBase64(icon.Member("data").Utf8());
    if (!bytes) icon.Member("data").Fail("is not base64");
    project.icon = *bytes;
  }
  const Place library = root.Member("scriptLibrary");
  const std::string name = library.Utf8();
  const auto known = std::find(std::begin(kScriptLibraries), std::end(kScriptLibraries), name);
  if (known == std::end(kScriptLibraries)) library.Fail("is not \"maintained\" or \"as-named\"");
  project.scriptLibrary = static_cast<ScriptLibrary>(known - std::begin(kScriptLibraries));
}

Json Parse(std::string_view text) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& error) {
    // The library's message names the line and column after its own prefix.
    std::string what = error.what();
    const size_t at = what.find("parse error at ");
    throw ProjectError(at == std::string::npos ? what : what.substr(at + 15));
  }
}

}  // namespace

std::string ProjectToJson(const Project& project) {
  Json pages = Json::array();
  for (const ProjectPage& page : project.pages) pages.push_back(PageJson(page));
  Json json{{"format", kFormat},
            {"version", kVersion},
            {"folders", TextsJson(project.folders)},
            {"publishFolders", TextsJson(project.publishFolders)},
            {"language", text::ToUtf8(project.language)}};
  if (!project.iconFile.empty())
    json["icon"] = {{"file", text::ToUtf8(project.iconFile)}, {"data", EncodeBase64(project.icon)}};
  json["scriptLibrary"] = kScriptLibraries[static_cast<int>(project.scriptLibrary)];
  json["pages"] = std::move(pages);
  return json.dump(2) + "\n";
}

Project ProjectFromJson(std::string_view text) {
  const Json json = Parse(text);
  const Place root(json, "");
  if (!json.is_object()) root.Fail("is not an object");
  if (root.Member("format").Utf8() != kFormat) root.Member("format").Fail(std::string("is not \"") + kFormat + "\"");
  const int version = root.Member("version").Int();
  if (version != kVersion && version != kSecondVersion)
    root.Member("version").Fail("is not 2 or 3, the versions this program reads");
  if (version == kSecondVersion) root.AllowOnly({"format", "version", "folders", "publishFolders", "pages"});
  else root.AllowOnly({"format", "version", "folders", "publishFolders", "language", "icon", "scriptLibrary", "pages"});
  Project project;
  project.folders = root.Member("folders").Texts();
  project.publishFolders = root.Member("publishFolders").Texts();
  if (version > kSecondVersion) SiteFrom(root, project);
  root.Member("pages").ForEach([&](const Place& page) { project.pages.push_back(PageFrom(page, version)); });
  CheckSite(project);
  return project;
}
