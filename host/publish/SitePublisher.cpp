#include "host/publish/SitePublisher.h"

#include <algorithm>
#include <fstream>
#include <numeric>
#include <optional>
#include <system_error>
#include <unordered_set>

#include "core/PavixExtension.h"
#include "host/content/MarkdownHtml.h"
#include "host/content/TextLinks.h"
#include "host/project/PaintOrder.h"
#include "host/project/SiteNames.h"
#include "host/publish/ElementStyle.h"
#include "host/publish/ImageFile.h"
#include "host/publish/LinkPass.h"
#include "host/publish/LinkedFileStage.h"
#include "host/publish/PageTemplate.h"
#include "host/publish/PublishRecord.h"
#include "host/publish/SafeOutput.h"
#include "host/publish/ScriptLibrary.h"
#include "host/publish/SvgScripts.h"
#include "platform/Archive.h"
#include "platform/FileSystem.h"

namespace fs = std::filesystem;

namespace {

// The host's own files for pages that hold a menu (host/publish/page/); see SitePublisher.
constexpr const char16_t* kMenuStylesheet = u"spokewise-access.css";
constexpr const char16_t* kMenuScript = u"spokewise-access.js";

// An element made ready for its page.
struct PreparedElement {
  ExtensionModule::Element element;
  Text id;
  LayoutRects rects;
  // Its place in the page's list.
  size_t index;
};

std::string Utf8(TextView value) { return text::ToUtf8(value); }
fs::path PathOf(TextView value) { return fs::path(Utf8(value)); }

// The length is compared first, since a shorter value would make the subtraction wrap around.
// "Menu.CSS" ends with ".css" here.
bool EndsWithNoCase(TextView value, TextView ending) {
  return value.size() >= ending.size() && text::EqualsNoCase(value.substr(value.size() - ending.size()), ending);
}

std::string PageLabel(const ProjectPage& page) { return "page \"" + Utf8(page.title) + "\""; }

// An element as the designer sets it up for a publish: placed, given its id and the publish
// folders, then loaded from its record. Nothing a page is written from reads the site
// structure, so a published element is given none.
ExtensionModule::Element LoadElement(const ExtensionModule& module, const Project& project, const ProjectPage& page,
                                     const ProjectElement& stored) {
  auto element = module.CreateElement();
  element->Move(&stored.rects.desktop);
  element->SetID(stored.id);
  element->SetPublishFolders(project.publishFolders);
  Archive ar(stored.record.data(), stored.record.size());
  try {
    element->Serialize(ar);
  } catch (const std::exception& error) {
    throw PublishError(PageLabel(page) + ", element " + std::to_string(stored.id) +
                       ": the record cannot be loaded: " + error.what());
  }
  return element;
}

// The page's elements, alive, their links resolved: what the page is written from. They go when
// the page is written, so a publish holds one page's elements at a time.
std::vector<PreparedElement> LoadPage(const ExtensionModule& module, const Project& project, size_t index) {
  const ProjectPage& page = project.pages[index];
  std::vector<PreparedElement> elements;
  elements.reserve(page.elements.size());
  for (const ProjectElement& stored : page.elements) {
    auto element = LoadElement(module, project, page, stored);
    ResolveLinks(*element, project, index);
    const Text id = u"spokewise-menu-" + text::FromAscii(std::to_string(elements.size() + 1));
    elements.push_back({std::move(element), id, stored.rects, elements.size()});
  }
  return elements;
}

// Adds what is not there yet, keeping the order of first appearance.
void AddNew(TextList& list, std::unordered_set<Text>& seen, const TextList& more) {
  for (const Text& entry : more)
    if (seen.insert(entry).second) list.push_back(entry);
}

bool HoldsAMenu(const Project& project) {
  return std::any_of(project.pages.begin(), project.pages.end(),
                     [](const ProjectPage& page) { return !page.elements.empty(); });
}

void CheckResources(const fs::path& resourceFolder, const TextList& resources) {
  for (const Text& resource : resources) {
    std::error_code error;
    // A name that is not plain is refused before it is joined to the folder and looked up. A file
    // system error counts as the file not being there.
    if (!IsPlainFileName(resource) || !fs::is_regular_file(resourceFolder / PathOf(resource), error))
      throw PublishError("the page file \"" + Utf8(resource) + "\" is not in " + resourceFolder.string());
  }
}

// The host's stylesheet for pages that hold a menu, its lines ended by CR LF as the page's are. It
// goes into each such page's <style>: a small file, which there spares the visitor's browser a
// request before it can draw the page.
std::string MenuStyle(const fs::path& resourceFolder) {
  CheckResources(resourceFolder, {kMenuStylesheet});
  std::ifstream file(resourceFolder / PathOf(kMenuStylesheet), std::ios::binary);
  std::string style;
  for (std::string line; std::getline(file, line);) style += line + "\r\n";
  if (file.bad() || !file.eof())
    throw PublishError("the page file \"" + Utf8(kMenuStylesheet) + "\" in " + resourceFolder.string() +
                       " cannot be read");
  return style;
}

// The project file's name relative to the output folder when it lies in its tree, by where both
// really are; otherwise nothing.
std::optional<std::string> ProjectFileInside(const fs::path& projectFile, const fs::path& root) {
  std::error_code error;
  if (projectFile.empty()) return std::nullopt;
  // Links are resolved in both paths first, or a project reached through one could seem to lie
  // elsewhere. weakly_canonical accepts an output folder that does not exist yet.
  const fs::path file = fs::weakly_canonical(fs::absolute(projectFile), error);
  const fs::path folder = fs::weakly_canonical(root, error);
  const fs::path relative = file.lexically_relative(folder);
  // With the output folder /s, the project file /s/p/a gives "p/a", which is returned; with /s/out
  // it gives "../p/a", which lies outside.
  if (error || relative.empty() || *relative.begin() == ".." || relative == ".") return std::nullopt;
  return relative.generic_string();
}

// The files an earlier publish into `root` listed that this one, writing `published`, does not;
// never the project file, whatever the record there says.
std::vector<std::string> FilesGoneBut(const fs::path& root, const std::vector<std::string>& published,
                                      const std::optional<std::string>& projectFile) {
  std::vector<std::string> gone = publish_record::FilesGone(root, published);
  if (projectFile) std::erase(gone, *projectFile);
  return gone;
}

// The element's texts gathered into the page; its links are resolved already.
void AddElement(PageContent& content, PreparedElement& prepared, size_t zIndex) {
  CPavixExtension& element = *prepared.element;
  const Text boxId = prepared.id + u"-box";
  content.elements.push_back({boxId, Utf8WithId(element.GetHtml(u""), prepared.id), u"spokewise-element", zIndex});
  content.style += ElementStyle(element, prepared.id, boxId, prepared.rects);
  content.readyScript += Utf8WithId(element.GetDocumentReadyScript(), prepared.id);
}

// What the page shows: what every page has, the host's files where it holds a menu, and the
// texts of its elements.
// A text block's Markdown as the page's HTML, its links through the page's link pass.
void AddText(PageContent& content, const Project& project, size_t pageIndex, const ProjectText& block,
             const LocalFiles& files, PageHeadings& headings, size_t zIndex, const PhoneFlow& phone) {
  const Text boxId = u"spokewise-text-" + text::FromAscii(std::to_string(++content.textCount)) + u"-box";
  const LinkRewrite rewrite = [&](std::string_view target) {
    return PublishedTextLink(target, project, pageIndex, files).target;
  };
  content.elements.push_back({boxId, MarkdownToHtml(block.markdown, rewrite, headings), u"spokewise-text", zIndex});
  content.style += BoxStyle(boxId, block.rects, phone, true);
}

// The page's picture, where it was copied; a picture that was skipped gives nothing.
void AddImage(PageContent& content, const Project& project, size_t pageIndex, const ProjectImage& image,
              const LinkedFileStage& stage, const LocalFiles& files, size_t zIndex, const PhoneFlow& phone) {
  const std::optional<std::string> file = stage.ImageDestination(image.file, image.bytes);
  if (!file) return;
  if (content.imageCount++ == 0)
    content.style +=
        ".spokewise-image { position: absolute; }\r\n"
        ".spokewise-image img { display: block; width: 100%; height: 100%; object-fit: contain; }\r\n";
  const Text boxId = u"spokewise-image-" + text::FromAscii(std::to_string(content.imageCount)) + u"-box";
  const RECT& place = image.rects.desktop;
  const Text alt = image.decorative ? Text() : image.alternativeText;
  Text markup = u"<img src=\"" + EscapeHtml(text::FromUtf8OrWindows1252(*file)) + u"\" width=\"" +
                text::FromAscii(std::to_string(std::max(0, place.right - place.left))) + u"\" height=\"" +
                text::FromAscii(std::to_string(std::max(0, place.bottom - place.top))) + u"\" alt=\"" +
                EscapeHtml(alt) + u"\">";
  if (!image.link.empty()) {
    const std::string target = PublishedTextLink(Utf8(image.link), project, pageIndex, files).target;
    markup = u"<a href=\"" + EscapeHtml(text::FromUtf8OrWindows1252(target)) + u"\">" + markup + u"</a>";
  }
  content.elements.push_back({boxId, Utf8(markup) + "\r\n", u"spokewise-image", zIndex});
  content.style += BoxStyle(boxId, image.rects, phone, false);
}

// Reading order: by the Desktop layout, top to bottom, then left to right, so that Tab and a
// screen reader meet the page's objects as the eye does.
bool ReadsBefore(const RECT& a, const RECT& b) { return std::pair(a.top, a.left) < std::pair(b.top, b.left); }

// A text block or a picture of the page: which, its place in the page's list, and its place in
// the Phone layout's column.
struct HostObject {
  bool image;
  size_t index;
  PhoneFlow phone = {};
};

// The objects' places in the Phone layout's column: top to bottom there, each after the one
// above it as laid out. `rects` gives an object's rectangles.
template <typename RectsOf>
void FlowDownThePhone(std::vector<HostObject>& objects, const RectsOf& rects) {
  std::vector<HostObject*> column;
  column.reserve(objects.size());
  for (HostObject& object : objects) column.push_back(&object);
  std::stable_sort(column.begin(), column.end(), [&](const HostObject* a, const HostObject* b) {
    return ReadsBefore(rects(*a).In(Layout::kPhone), rects(*b).In(Layout::kPhone));
  });
  int bottom = 0;
  for (size_t order = 0; order < column.size(); ++order) {
    const RECT place = rects(*column[order]).In(Layout::kPhone);
    column[order]->phone = {static_cast<int>(order), place.top - bottom};
    bottom = place.bottom;
  }
}

// `menuStyle`: the host's stylesheet for a page that holds a menu (MenuStyle).
PageContent ContentOf(const Project& project, size_t pageIndex, std::vector<PreparedElement>& elements,
                      const PageContent& common, const std::string& menuStyle, const LinkedFileStage& stage) {
  const ProjectPage& page = project.pages[pageIndex];
  PageContent content = common;
  content.title = page.title;
  content.description = page.description;
  for (const ProjectBookmark& bookmark : page.bookmarks) content.anchors.push_back({bookmark.name, bookmark.at});
  if (!elements.empty()) {
    content.style += menuStyle;
    content.scripts.push_back(kMenuScript);
  }
  // The elements and the host's objects (texts, then pictures) each in reading order (the list's
  // where two stand at one place), then merged, an element before the others at one place. A
  // page of menus alone allocates nothing for it.
  std::sort(elements.begin(), elements.end(), [](const PreparedElement& a, const PreparedElement& b) {
    return ReadsBefore(a.rects.desktop, b.rects.desktop) ||
           (!ReadsBefore(b.rects.desktop, a.rects.desktop) && a.index < b.index);
  });
  std::vector<HostObject> objects;
  if (!page.texts.empty() || !page.images.empty()) objects.reserve(page.texts.size() + page.images.size());
  for (size_t index = 0; index < page.texts.size(); ++index) objects.push_back({false, index});
  for (size_t index = 0; index < page.images.size(); ++index) objects.push_back({true, index});
  const auto rectsOf = [&](const HostObject& object) -> const LayoutRects& {
    return object.image ? page.images[object.index].rects : page.texts[object.index].rects;
  };
  const auto placeOf = [&](const HostObject& object) { return rectsOf(object).desktop; };
  std::stable_sort(objects.begin(), objects.end(),
                   [&](const HostObject& a, const HostObject& b) { return ReadsBefore(placeOf(a), placeOf(b)); });
  if (!objects.empty()) {
    FlowDownThePhone(objects, rectsOf);
    content.style += PhoneColumnStyle(!page.texts.empty());
  }
  // The boxes keep reading order and paint in the page's paint order, by their z-index.
  const PaintRanks ranks(page);
  const bool alone = page.texts.size() + page.images.size() + page.elements.size() < 2;
  const auto zIndexOf = [&](PageObjectKind kind, size_t index) { return alone ? 0 : ranks.Of({kind, index}) + 1; };
  PageHeadings headings;
  const LocalFiles files{stage.ProjectFolder(),
                         [&](const Text& source) { return stage.LinkedFileDestination(source); }};
  const auto add = [&](const HostObject& object) {
    if (object.image)
      AddImage(content, project, pageIndex, page.images[object.index], stage, files,
               zIndexOf(PageObjectKind::Image, object.index), object.phone);
    else
      AddText(content, project, pageIndex, page.texts[object.index], files, headings,
              zIndexOf(PageObjectKind::Text, object.index), object.phone);
  };
  auto next = objects.begin();
  for (PreparedElement& prepared : elements) {
    for (; next != objects.end() && ReadsBefore(placeOf(*next), prepared.rects.desktop); ++next) add(*next);
    AddElement(content, prepared, zIndexOf(PageObjectKind::Element, prepared.index));
  }
  for (; next != objects.end(); ++next) add(*next);
  content.hasMainHeading = headings.HasMainHeading();
  return content;
}

// Adds the local files the page's texts and pictures link to, as menus' links name them.
void AddTextFiles(const Project& project, size_t pageIndex, const fs::path& projectFolder, TextList& list,
                  std::unordered_set<Text>& seen) {
  const ProjectPage& page = project.pages[pageIndex];
  const LocalFiles files{projectFolder, nullptr};
  const LinkRewrite note = [&](std::string_view target) {
    TextLink link = PublishedTextLink(target, project, pageIndex, files);
    if (!link.localFile.empty() && seen.insert(link.localFile).second) list.push_back(std::move(link.localFile));
    return link.target;
  };
  PageHeadings headings;
  for (const ProjectText& block : page.texts) MarkdownToHtml(block.markdown, note, headings);
  for (const ProjectImage& image : page.images)
    if (!image.link.empty()) note(Utf8(image.link));
}

// The pictures read from files, then those kept in the project.
void StageImages(const Project& project, const SitePreparation& prepared, LinkedFileStage& stage) {
  for (const Text& source : prepared.images) stage.AddImage(source);
  for (const ProjectPage& page : project.pages)
    for (const ProjectImage& image : page.images)
      if (!image.bytes.empty()) stage.AddKeptImage(image.file, image.bytes);
}

// The site icon is written beside the pages under its own name, and an SVG one may be opened
// on its own as a picture of the site may.
void CheckIcon(const Project& project) {
  if (project.iconFile.empty()) return;
  if (!IsPlainFileName(project.iconFile))
    throw PublishError("the site icon's file name \"" + Utf8(project.iconFile) + "\" is not a plain file name");
  const std::string_view icon(reinterpret_cast<const char*>(project.icon.data()), project.icon.size());
  if (!EndsWithNoCase(project.iconFile, u".svg") && ImageKindOf(icon) != ImageKind::Svg) return;
  if (const std::string problem = SvgScriptProblem(icon); !problem.empty())
    throw PublishError("the site icon " + Utf8(project.iconFile) + ": " + problem +
                       "; choose another in Site Settings");
}

}  // namespace

SitePublisher::SitePublisher(const ExtensionModule& module, fs::path resourceFolder)
    : module_(module), resourceFolder_(std::move(resourceFolder)) {}

SitePreparation SitePublisher::Prepare(const Project& project, const fs::path& projectFile) const {
  try {
    CheckSite(project);
  } catch (const ProjectError& error) {
    throw PublishError(error.what());
  }
  CheckIcon(project);
  SitePreparation prepared;
  std::unordered_set<Text> resources, fonts, linked;
  const fs::path projectFolder = RealProjectFolder(projectFile);
  for (size_t index = 0; index < project.pages.size(); ++index) {
    for (PreparedElement& each : LoadPage(module_, project, index)) {
      TextList more;
      each.element->IncludeResource(more);
      AddNew(prepared.resources, resources, more);
      more.clear();
      each.element->IncludeFonts(more);
      AddNew(prepared.fonts, fonts, more);
      AddNew(prepared.linkedFiles, linked, LocalFileSources(*each.element));
    }
    AddTextFiles(project, index, projectFolder, prepared.linkedFiles, linked);
  }
  std::unordered_set<Text> images;
  for (const ProjectPage& page : project.pages)
    for (const ProjectImage& image : page.images)
      if (image.bytes.empty() && images.insert(image.file).second) prepared.images.push_back(image.file);
  return prepared;
}

PublishReport SitePublisher::Publish(const Project& project, const fs::path& outDir,
                                     const PublishOptions& options) const {
  return Publish(project, Prepare(project, options.projectFile), outDir, options);
}

PublishReport SitePublisher::Publish(const Project& project, const SitePreparation& prepared, const fs::path& outDir,
                                     const PublishOptions& options) const {
  TextList resources;
  for (const Text& file : prepared.resources) resources.push_back(PublishedScript(file, project.scriptLibrary));
  PageContent common;
  common.fonts = prepared.fonts;
  common.language = project.language;
  common.iconFile = project.iconFile;
  for (const Text& file : resources)
    (EndsWithNoCase(file, u".css") ? common.stylesheets : common.scripts).push_back(file);
  const bool menus = HoldsAMenu(project);
  if (menus) resources.push_back(kMenuScript);
  CheckResources(resourceFolder_, resources);
  const std::string menuStyle = menus ? MenuStyle(resourceFolder_) : std::string();

  LinkedFileStage linkedFiles(module_, project.publishFolders, options.projectFile, options.allowOutsideFiles);
  for (const Text& source : prepared.linkedFiles) linkedFiles.Add(source);
  StageImages(project, prepared, linkedFiles);

  std::error_code error;
  const fs::path root = fs::absolute(outDir, error);
  SafeOutput output(root, fs_ops::FoldsCase(root.string()), options.placing);
  PublishReport report;
  for (size_t index = 0; index < project.pages.size(); ++index) {
    if (!options.pagesToWrite.empty() && !options.pagesToWrite[index]) continue;
    const ProjectPage& page = project.pages[index];
    std::vector<PreparedElement> elements = LoadPage(module_, project, index);
    // As the designer does: the links' files are asked for before the page's texts.
    for (PreparedElement& each : elements) LocalFileSources(*each.element);
    output.AddBytes(Utf8(page.fileName),
                    RenderPage(ContentOf(project, index, elements, common, menuStyle, linkedFiles)), PageLabel(page));
    report.pages.push_back(root / PathOf(page.fileName));
  }
  for (const Text& resource : resources) {
    output.AddCopy(Utf8(resource), resourceFolder_ / PathOf(resource), "the page file " + Utf8(resource));
    report.resources.push_back(root / PathOf(resource));
  }
  if (!project.iconFile.empty()) {
    output.AddBytes(Utf8(project.iconFile), std::string(project.icon.begin(), project.icon.end()), "the site icon");
    report.resources.push_back(root / PathOf(project.iconFile));
  }
  for (const LinkedFileStage::Copy& copy : linkedFiles.Copies()) {
    output.AddCopy(copy.destination, copy.staged, "the linked file " + Utf8(copy.source));
    report.copied.push_back({copy.source, root / copy.destination, copy.kept});
  }
  const std::optional<std::string> projectFile = ProjectFileInside(options.projectFile, root);
  if (projectFile) output.Keep(*projectFile, "the project file");
  // What this publish put there, every page of the project among it (those not written now stay
  // from an earlier one), for the next publish; and the files an earlier one wrote that this one
  // no longer writes (a page the project no longer has, a file of an earlier version, a picture
  // no longer used), left out of the new site.
  std::vector<std::string> published;
  for (const ProjectPage& page : project.pages) published.push_back(Utf8(page.fileName));
  for (const Text& resource : resources) published.push_back(Utf8(resource));
  if (!project.iconFile.empty()) published.push_back(Utf8(project.iconFile));
  for (const LinkedFileStage::Copy& copy : linkedFiles.Copies()) published.push_back(copy.destination);
  const std::vector<std::string> gone = FilesGoneBut(root, published, projectFile);
  output.AddBytes(publish_record::kFileName, publish_record::TextOf(published), "the list of the files published");
  for (const std::string& file : gone) {
    output.Remove(file);
    if (fs::is_regular_file(fs::symlink_status(root / file, error))) report.removed.push_back(root / file);
  }
  output.Commit();
  for (const LinkedFileStage::Skip& skip : linkedFiles.Skips()) report.skipped.push_back({skip.source, skip.reason});
  return report;
}

TextList SitePublisher::FilesOutsideTheProject(const SitePreparation& prepared, const fs::path& projectFile) const {
  const fs::path projectFolder = RealProjectFolder(projectFile);
  TextList outside;
  for (const Text& source : prepared.linkedFiles) {
    bool isOutside = false;
    if (CheckLinkedFile(source, projectFolder, isOutside).empty() && isOutside) outside.push_back(source);
  }
  for (const Text& source : prepared.images) {
    bool isOutside = false;
    if (ImageProblem(source, projectFolder, isOutside).empty() && isOutside) outside.push_back(source);
  }
  return outside;
}

TextList SitePublisher::FilesOutsideTheProject(const Project& project, const fs::path& projectFile) const {
  return FilesOutsideTheProject(Prepare(project, projectFile), projectFile);
}
