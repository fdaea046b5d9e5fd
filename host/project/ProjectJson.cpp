/*
 * Turns a project into JSON text and back, with both directions kept in step key by key. Writing
 * builds an ordered tree from small functions and prints it, so the order of insertion is the
 * order in the text. Reading first parses the text into a tree while refusing repeated keys, then
 * walks the tree through Place, which carries a value together with its path so that an error can
 * name the spot. The version found at the top is handed down to the pages, since it decides which
 * keys are allowed and required. The site's naming rules run last, on the finished project.
 */
#include "host/project/ProjectJson.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <new>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "host/project/Base64.h"
#include "host/project/SiteNames.h"

using Json = nlohmann::ordered_json;

namespace {

constexpr const char* kFormat = "spokewise-project";
// 3: the site's language, icon and script library, the pages' descriptions and texts, and the pages'
// pictures where a page has some (a key of its own, which files without pictures lack), each with
// its kept bytes where it has them ("data", as the icon's). Version 2 reads with their defaults.
// An object's "layer" is written only where it is not 0, so that a page nobody reordered reads in
// a program that knows no layers.
constexpr int kVersion = 3;
// The oldest version still read. A key that came later may only be required where the version is
// above this one, or version 2 files would fail as lacking it.
constexpr int kSecondVersion = 2;
// Writing indexes this by the number of the ScriptLibrary value and reading turns the position
// found back into one, so the order must stay that of the enum: "as-named" stands at 1 and reads
// as ScriptLibrary(1).
constexpr const char* kScriptLibraries[] = {"maintained", "as-named"};

// The edges go out in the order in which Place::Rect takes them back.
Json RectJson(const RECT& rect) { return Json::array({rect.left, rect.top, rect.right, rect.bottom}); }

// The rectangles as "desktop", and "tablet" and "phone" where the layout has its own.
void AddRects(Json& json, const LayoutRects& rects) {
  json["desktop"] = RectJson(rects.desktop);
  // A missing rectangle is left out, not filled in from a larger layout, so that it is still
  // missing after reading back.
  if (rects.tablet) json["tablet"] = RectJson(*rects.tablet);
  if (rects.phone) json["phone"] = RectJson(*rects.phone);
}

// LayerFrom supplies the 0 that is left out here, so nothing is lost on the way back.
void AddLayer(Json& json, int32_t layer) {
  if (layer != 0) json["layer"] = layer;
}

Json ElementJson(const ProjectElement& element) {
  Json json{{"id", element.id}};
  AddRects(json, element.rects);
  json["record"] = EncodeBase64(element.record);
  AddLayer(json, element.layer);
  return json;
}

Json TextJson(const ProjectText& block) {
  Json json = Json::object();
  AddRects(json, block.rects);
  json["markdown"] = text::ToUtf8(block.markdown);
  AddLayer(json, block.layer);
  return json;
}

Json ImageJson(const ProjectImage& image) {
  Json json = Json::object();
  AddRects(json, image.rects);
  json["file"] = text::ToUtf8(image.file);
  json["alt"] = text::ToUtf8(image.alternativeText);
  json["decorative"] = image.decorative;
  json["link"] = text::ToUtf8(image.link);
  // ImageFrom reads a missing "data" as no bytes, which is what was left out.
  if (!image.bytes.empty()) json["data"] = EncodeBase64(image.bytes);
  AddLayer(json, image.layer);
  return json;
}

Json TextsJson(const TextList& texts) {
  Json json = Json::array();
  for (const Text& each : texts) json.push_back(text::ToUtf8(each));
  return json;
}

Json PageJson(const ProjectPage& page) {
  // Begun as an array because a default Json is null: a page without bookmarks would otherwise
  // write null, which ForEach refuses on reading.
  Json bookmarks = Json::array();
  for (const ProjectBookmark& bookmark : page.bookmarks)
    bookmarks.push_back({{"name", text::ToUtf8(bookmark.name)}, {"x", bookmark.at.x}, {"y", bookmark.at.y}});
  Json elements = Json::array();
  for (const ProjectElement& element : page.elements) elements.push_back(ElementJson(element));
  Json texts = Json::array();
  for (const ProjectText& block : page.texts) texts.push_back(TextJson(block));
  Json json{{"title", text::ToUtf8(page.title)},
            {"file", text::ToUtf8(page.fileName)},
            {"folder", text::ToUtf8(page.folder)},
            {"bookmarks", std::move(bookmarks)},
            {"description", text::ToUtf8(page.description)},
            {"texts", std::move(texts)}};
  // Written only where there are some, so that a page without pictures reads in a program
  // that knows none.
  if (!page.images.empty()) {
    // Added between the first keys and "elements", because the ordered tree prints keys as they
    // were inserted.
    Json images = Json::array();
    for (const ProjectImage& image : page.images) images.push_back(ImageJson(image));
    json["images"] = std::move(images);
  }
  json["elements"] = std::move(elements);
  return json;
}

// One value of the document and where it is, for the messages.
class Place {
 public:
  // Keeps a reference to the value, not a copy, so the parsed tree must outlive every Place made
  // from it. The path is owned.
  Place(const Json& value, std::string where) : value_(value), where_(std::move(where)) {}

  // Never returns, which lets the readers below use a value straight after the check that would
  // have failed. An empty path is the root and shows as "the project".
  [[noreturn]] void Fail(const std::string& problem) const {
    throw ProjectError((where_.empty() ? "the project" : where_) + ": " + problem);
  }

  // The object's member `key`; the object may hold `keys` and no other.
  Place Member(const char* key) const {
    // On a value that is no object the search finds nothing, so the message would be that the key
    // is lacking; AllowOnly, called first, gives the better one.
    const auto found = value_.find(key);
    if (found == value_.end()) Fail(std::string("lacks \"") + key + "\"");
    return Place(*found, where_.empty() ? key : where_ + "." + key);
  }
  // True for a key whose value is null as well: "tablet": null does not count as left out, and
  // Rect then refuses it.
  bool Has(const char* key) const { return value_.contains(key); }
  bool Bool() const {
    if (!value_.is_boolean()) Fail("is not true or false");
    return value_.get<bool>();
  }
  void AllowOnly(std::initializer_list<const char*> keys) const {
    // Checked before the keys, so readers that call this first need no object check of their own.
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
    // The library keeps non-negative numbers unsigned and negative ones signed, and each kind is
    // compared in its own type. Read as signed at once, 18446744073709551615 would become -1 and
    // pass; compared unsigned, it is above 2147483647 and is refused.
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
    // The count is checked before the edges are read, so that the four indexes below exist. A bad
    // edge is then named by its own place, such as "desktop[2]".
    if (!value_.is_array() || value_.size() != 4) Fail("is not four numbers: left, top, right, bottom");
    std::vector<int32_t> edges;
    ForEach([&](const Place& edge) { edges.push_back(edge.Int()); });
    return RECT{edges[0], edges[1], edges[2], edges[3]};
  }

 private:
  const Json& value_;
  std::string where_;
};

int32_t LayerFrom(const Place& place) { return place.Has("layer") ? place.Member("layer").Int() : 0; }

LayoutRects RectsFrom(const Place& place) {
  LayoutRects rects(place.Member("desktop").Rect());
  if (place.Has("tablet")) rects.tablet = place.Member("tablet").Rect();
  if (place.Has("phone")) rects.phone = place.Member("phone").Rect();
  return rects;
}

// The braces fill ProjectText by position, so the values must stay in the order of its fields.
// They are also read from left to right, which settles which of several problems is reported.
ProjectText TextFrom(const Place& place) {
  place.AllowOnly({"desktop", "tablet", "phone", "markdown", "layer"});
  return {RectsFrom(place), place.Member("markdown").Wide(), LayerFrom(place)};
}

// Base64 bytes, as the icon and the elements' records are written.
std::vector<uint8_t> BytesFrom(const Place& place) {
  // A failed decode gives no value, and Fail does not come back, so the bytes are there when they
  // are moved out.
  auto bytes = DecodeBase64(place.Utf8());
  if (!bytes) place.Fail("is not base64");
  return std::move(*bytes);
}

// Filled by position like a text block. The file name and the alternative text are neighbours of
// one type, so swapping them would still compile.
ProjectImage ImageFrom(const Place& place) {
  place.AllowOnly({"desktop", "tablet", "phone", "file", "alt", "decorative", "link", "data", "layer"});
  return {RectsFrom(place),
          place.Member("file").Wide(),
          place.Member("alt").Wide(),
          place.Member("decorative").Bool(),
          place.Member("link").Wide(),
          place.Has("data") ? BytesFrom(place.Member("data")) : std::vector<uint8_t>(),
          LayerFrom(place)};
}

ProjectElement ElementFrom(const Place& place) {
  // The version plays no part here: an element takes the same keys, "layer" among them, in version
  // 2 and version 3.
  place.AllowOnly({"id", "desktop", "tablet", "phone", "record", "layer"});
  ProjectElement element;
  element.id = place.Member("id").Int();
  element.rects = RectsFrom(place);
  element.record = BytesFrom(place.Member("record"));
  element.layer = LayerFrom(place);
  return element;
}

ProjectPage PageFrom(const Place& place, int version) {
  // The allowed keys follow the version strictly: a version 2 page with a "description" is
  // refused, not read with the newer key ignored.
  if (version == kSecondVersion)
    place.AllowOnly({"title", "file", "folder", "bookmarks", "elements"});
  else
    place.AllowOnly({"title", "file", "folder", "bookmarks", "description", "texts", "images", "elements"});
  ProjectPage page;
  page.title = place.Member("title").Wide();
  page.fileName = place.Member("file").Wide();
  page.folder = place.Member("folder").Wide();
  place.Member("bookmarks").ForEach([&](const Place& bookmark) {
    bookmark.AllowOnly({"name", "x", "y"});
    page.bookmarks.push_back(
        {bookmark.Member("name").Wide(), {bookmark.Member("x").Int(), bookmark.Member("y").Int()}});
  });
  // From version 3 on, "description" and "texts" are required even when empty, and only "images"
  // may be missing. A version 2 page keeps the defaults of ProjectPage.
  if (version > kSecondVersion) {
    page.description = place.Member("description").Wide();
    place.Member("texts").ForEach([&](const Place& block) { page.texts.push_back(TextFrom(block)); });
    if (place.Has("images"))
      place.Member("images").ForEach([&](const Place& image) { page.images.push_back(ImageFrom(image)); });
  }
  place.Member("elements").ForEach([&](const Place& element) { page.elements.push_back(ElementFrom(element)); });
  return page;
}

// Called only for versions above 2, because "language" and "scriptLibrary" are required here. The
// icon may be missing, but one that is there needs both its file name and its bytes.
void SiteFrom(const Place& root, Project& project) {
  project.language = root.Member("language").Wide();
  if (root.Has("icon")) {
    const Place icon = root.Member("icon");
    icon.AllowOnly({"file", "data"});
    project.iconFile = icon.Member("file").Wide();
    project.icon = BytesFrom(icon.Member("data"));
  }
  const Place library = root.Member("scriptLibrary");
  const std::string name = library.Utf8();
  const auto known = std::find(std::begin(kScriptLibraries), std::end(kScriptLibraries), name);
  if (known == std::end(kScriptLibraries)) library.Fail("is not \"maintained\" or \"as-named\"");
  // The distance from the start of the list is the enum's number, the reverse of the lookup in
  // ProjectToJson.
  project.scriptLibrary = static_cast<ScriptLibrary>(known - std::begin(kScriptLibraries));
}

// Builds the document as the library does, and refuses a key that comes twice in one object,
// which the library would take silently, the last one winning.
class KeyCheckingSax {
 public:
  explicit KeyCheckingSax(Json& root) : build_(root) {}

  // Each value is counted by Value before the builder gets it, so that Where can tell which array
  // element was reached.
  bool null() { return Value() && build_.null(); }
  bool boolean(bool value) { return Value() && build_.boolean(value); }
  bool number_integer(Json::number_integer_t value) { return Value() && build_.number_integer(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return Value() && build_.number_unsigned(value); }
  bool number_float(Json::number_float_t value, const std::string& text) {
    return Value() && build_.number_float(value, text);
  }
  bool string(std::string& value) { return Value() && build_.string(value); }
  bool binary(Json::binary_t& value) { return Value() && build_.binary(value); }
  bool start_object(size_t count) {
    // Counted before the new object is opened: the count belongs to the array around it, and after
    // the push the innermost entry would be the object itself.
    Value();
    open_.push_back({true});
    return build_.start_object(count);
  }
  bool key(std::string& key) {
    Open& object = open_.back();
    if (!object.keys.insert(key).second) {
      // Closed before the message is made, so that the path ends at the object holding the key.
      // With "title" twice in the second page, what is left is the root at key "pages" and an
      // array with 2 values begun, which gives pages[1]: "title" is there twice.
      open_.pop_back();
      throw ProjectError((open_.empty() ? std::string("the project") : Where()) + ": \"" + key + "\" is there twice");
    }
    // Remembered as the step of the path for whatever value comes next in this object.
    object.key = key;
    return build_.key(key);
  }
  bool end_object() {
    open_.pop_back();
    return build_.end_object();
  }
  bool start_array(size_t count) {
    Value();
    open_.push_back({false});
    return build_.start_array(count);
  }
  bool end_array() {
    open_.pop_back();
    return build_.end_array();
  }
  template <typename Exception>
  bool parse_error(size_t position, const std::string& token, const Exception& error) {
    return build_.parse_error(position, token, error);
  }

 private:
  struct Open {
    // False for an array, which uses only the count; an object uses only the keys.
    bool object;
    std::unordered_set<std::string> keys = {};
    std::string key = {};
    // How many values of the array have begun, the current one included, so its index is one less.
    size_t values = 0;
  };

  bool Value() {
    if (!open_.empty() && !open_.back().object) ++open_.back().values;
    return true;
  }
  // The place of the innermost open value, as Place names it.
  std::string Where() const {
    std::string where;
    for (const Open& open : open_) {
      if (!open.object)
        where += "[" + std::to_string(open.values - 1) + "]";
      else
        where += (where.empty() ? "" : ".") + open.key;
    }
    return where;
  }

  // Builds into the caller's tree. Left at its default, it throws on a syntax error, which is what
  // Parse catches.
  nlohmann::detail::json_sax_dom_parser<Json> build_;
  std::vector<Open> open_;
};

// The whole document; the tree is built in place, so that when memory runs out the part built is
// left as it is (freeing it would itself take memory) and std::bad_alloc goes on alone.
std::unique_ptr<Json> Parse(std::string_view text) {
  auto root = std::make_unique<Json>();
  KeyCheckingSax sax(*root);
  try {
    Json::sax_parse(text.begin(), text.end(), &sax);
  } catch (const Json::parse_error& error) {
    // The library's message names the line and column after its own prefix.
    std::string what = error.what();
    const size_t at = what.find("parse error at ");
    throw ProjectError(at == std::string::npos ? what : what.substr(at + 15));
  } catch (const std::bad_alloc&) {
    root.release();
    throw;
  }
  return root;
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
  // The icon goes in here to stand between "language" and "scriptLibrary". SiteFrom takes a
  // missing icon as none.
  if (!project.iconFile.empty())
    json["icon"] = {{"file", text::ToUtf8(project.iconFile)}, {"data", EncodeBase64(project.icon)}};
  json["scriptLibrary"] = kScriptLibraries[static_cast<int>(project.scriptLibrary)];
  json["pages"] = std::move(pages);
  return json.dump(2) + "\n";
}

Project ProjectFromJson(std::string_view text) {
  // Declared before the root Place and kept to the end of the function, since each Place below
  // refers into this tree.
  const std::unique_ptr<Json> json = Parse(text);
  const Place root(*json, "");
  if (!json->is_object()) root.Fail("is not an object");
  // Format and version are checked before the keys, so that a file of another kind or version is
  // told so, not that some key of it is unknown.
  if (root.Member("format").Utf8() != kFormat) root.Member("format").Fail(std::string("is not \"") + kFormat + "\"");
  const int version = root.Member("version").Int();
  if (version != kVersion && version != kSecondVersion)
    root.Member("version").Fail("is not 2 or 3, the versions this program reads");
  if (version == kSecondVersion)
    root.AllowOnly({"format", "version", "folders", "publishFolders", "pages"});
  else
    root.AllowOnly({"format", "version", "folders", "publishFolders", "language", "icon", "scriptLibrary", "pages"});
  Project project;
  project.folders = root.Member("folders").Texts();
  project.publishFolders = root.Member("publishFolders").Texts();
  if (version > kSecondVersion) SiteFrom(root, project);
  root.Member("pages").ForEach([&](const Place& page) { project.pages.push_back(PageFrom(page, version)); });
  // Checked here because CheckSite accepts a project without pages.
  if (project.pages.empty()) root.Member("pages").Fail("holds no page, and a site has one at least");
  // Needs the whole project, since names must differ between pages and each page's folder must be
  // in the list.
  CheckSite(project);
  return project;
}
