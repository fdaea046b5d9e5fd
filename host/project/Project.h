#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/project/Layout.h"
#include "platform/Geometry.h"
#include "platform/Text.h"

// A designer's project as this host keeps it: the site's folders and pages, each page with its
// bookmarks and its radial menu elements (their stored records, per-layout rectangles and ids),
// and the publish folder entries. The site structure text the elements are given is made from
// it (SiteStructureText.h); SiteNames.h says which names a site may use.
struct ProjectElement {
  int32_t id = 0;
  LayoutRects rects;
  std::vector<uint8_t> record;
  // Its layer on the page (PaintOrder.h).
  int32_t layer = 0;
};

// A named place on a page, published as an anchor there, so that "page.html#name" leads to it.
struct ProjectBookmark {
  Text name;
  POINT at;
  bool operator==(const ProjectBookmark&) const = default;
};

// A block of text on a page, written in Markdown, placed in each layout as an element is.
struct ProjectText {
  LayoutRects rects;
  Text markdown;
  // Its layer on the page (PaintOrder.h).
  int32_t layer = 0;
  bool operator==(const ProjectText&) const = default;
};

// A picture on a page: a file chosen from disk, copied into the site when it is published, or a
// copy of it kept in the project, so that a moved or deleted original never breaks the site;
// placed in each layout as an element is. A picture that says nothing the page's text does not (a
// border, an ornament) is marked decorative, and screen readers pass over it; any other has an
// alternative text that says what it shows.
struct ProjectImage {
  LayoutRects rects;
  // The file, an absolute path or one relative to the project file's folder (PicturePaths.h).
  Text file;
  Text alternativeText = {};
  bool decorative = false;
  // Where a click on the picture leads, as a menu item's link is written; empty: nowhere.
  Text link = {};
  // The picture's bytes, kept in the project: it is published from them under `file`'s file
  // name, and `file` is only read again when the designer asks. Empty: the file is read.
  std::vector<uint8_t> bytes = {};
  // Its layer on the page (PaintOrder.h).
  int32_t layer = 0;
  bool operator==(const ProjectImage&) const = default;
};

struct ProjectPage {
  // The page's title, as the browser shows it.
  Text title;
  // The published file, relative to the output folder. Without its extension it is the page's
  // name in the site structure.
  Text fileName;
  std::vector<ProjectElement> elements;
  // The folder the page is listed in; empty: the site's top.
  Text folder = {};
  std::vector<ProjectBookmark> bookmarks = {};
  // What the page is about, in a sentence or two, as search engines show it under the title.
  Text description = {};
  // The page's text blocks and pictures; with the elements they are painted in the order their
  // layers give (PaintOrder.h).
  std::vector<ProjectText> texts = {};
  std::vector<ProjectImage> images = {};
};

// The script library the pages load where the elements ask for "jquery-1.12.4.min.js".
enum class ScriptLibrary : int32_t {
  // The maintained jQuery 3 release, published under its own name.
  Maintained = 0,
  // The very release the elements name, for a site whose own scripts need it.
  AsNamed = 1,
};

// The project's language, icon and script library (below) as one value, as the editor changes them.
struct SiteSettings {
  Text language;
  Text iconFile;
  std::vector<uint8_t> icon;
  ScriptLibrary scriptLibrary;
  bool operator==(const SiteSettings&) const = default;
};

struct Project {
  // The folders pages are listed in, in order.
  TextList folders;
  TextList publishFolders;
  std::vector<ProjectPage> pages;
  // The language of every page, a language tag such as "en" or "de-CH".
  Text language = u"en";
  // The site icon every page names: published under `iconFile` (a plain file name) with the
  // bytes kept in the project, so that it travels with it. No name: the site has none.
  Text iconFile = {};
  std::vector<uint8_t> icon = {};
  ScriptLibrary scriptLibrary = ScriptLibrary::Maintained;
};

class ProjectError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// A save that was to make a new file found one there.
class ProjectExistsError : public ProjectError {
 public:
  using ProjectError::ProjectError;
};

// The project file, format 5. Format 4 files (without the pictures' kept bytes and the objects'
// layers) decode with every picture read from its file and every object in layer 0; format 3
// files (without the pages' pictures) decode with none;
// format 2 files (without the site's language, icon and script
// library and the pages' descriptions and text blocks) decode with the defaults; format 1 files (one site
// structure text typed by hand, pages without folders, bookmarks or narrower layouts) too:
// their pages, elements and publish folders are kept, and the text, which the project now
// makes, is dropped.
std::vector<uint8_t> EncodeProject(const Project& project);
// Throws ProjectError for anything that is not a whole project file.
Project DecodeProject(const std::vector<uint8_t>& bytes);

// Throw ProjectError naming the file and what went wrong.
Project LoadProject(const std::string& path);
enum class SaveMode {
  // The project replaces the file at the path, if there is one.
  Replace,
  // The save throws ProjectExistsError when anything is at the path, a dangling link included.
  CreateOnly,
};
// Writes the project into a new file beside `path`, created exclusively under a name not taken,
// syncs it, renames it over `path` and syncs the folder, so that a failed save or a crash leaves
// the old project whole. A file that is there keeps its mode; a `path` that is a symbolic link
// saves to the link's target and keeps the link.
void SaveProject(const std::string& path, const Project& project, SaveMode mode = SaveMode::Replace);

// Reads a whole regular file (a link is followed) of at most MostFileBytes(); throws
// ProjectError naming it when it cannot, or when it is a device, a FIFO or larger.
std::vector<uint8_t> ReadFileBytes(const std::string& path);
// 1 GB, or the number of bytes in the environment's SPOKEWISE_MOST_FILE_BYTES.
uint64_t MostFileBytes();
