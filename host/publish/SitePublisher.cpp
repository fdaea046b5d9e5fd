#include "host/publish/SitePublisher.h"

#include <optional>
#include <system_error>

#include "core/PavixExtension.h"
#include "host/project/SiteNames.h"
#include "host/project/SiteStructureText.h"
#include "host/publish/ElementStyle.h"
#include "host/publish/LinkPass.h"
#include "host/publish/LinkedFileStage.h"
#include "host/publish/PageTemplate.h"
#include "host/publish/SafeOutput.h"
#include "host/publish/ScriptLibrary.h"
#include "platform/Archive.h"
#include "platform/FileSystem.h"

namespace fs = std::filesystem;

namespace {

// The host's own files for pages that hold a menu (host/publish/page/); see SitePublisher.
constexpr const char16_t* kMenuStylesheet = u"spokewise-access.css";
constexpr const char16_t* kMenuScript = u"spokewise-access.js";

// An element made ready for its page, before anything is written.
struct PreparedElement {
  ExtensionModule::Element element;
  Text id;
  LayoutRects rects;
};

struct PreparedPage {
  const ProjectPage* page;
  std::vector<PreparedElement> elements;
};

std::string Utf8(TextView value) { return text::ToUtf8(value); }
fs::path PathOf(TextView value) { return fs::path(Utf8(value)); }

bool EndsWithNoCase(TextView value, TextView ending) {
  return value.size() >= ending.size() && text::EqualsNoCase(value.substr(value.size() - ending.size()), ending);
}

std::string PageLabel(const ProjectPage& page) { return "page \"" + Utf8(page.title) + "\""; }

Text WithId(Text generated, const Text& id) {
  text::ReplaceAll(generated, u"$ID$", id);
  return generated;
}

// An element as the designer sets it up: placed, given its id, its page's site structure and the
// publish folders, then loaded from its record.
ExtensionModule::Element LoadElement(const ExtensionModule& module, const Project& project, size_t pageIndex,
                                     const ProjectElement& stored) {
  const ProjectPage& page = project.pages[pageIndex];
  auto element = module.CreateElement();
  element->Move(&stored.rects.desktop);
  element->SetID(stored.id);
  element->SetSiteStructure(SiteStructureText(project, pageIndex).c_str());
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

// Makes every element of every page ready, refusing what cannot be published; writes nothing.
std::vector<PreparedPage> PreparePages(const ExtensionModule& module, const Project& project, TextList& resources,
                                       TextList& fonts) {
  try {
    CheckSite(project);
  } catch (const ProjectError& error) {
    throw PublishError(error.what());
  }
  if (!project.iconFile.empty() && !IsPlainFileName(project.iconFile))
    throw PublishError("the site icon's file name \"" + Utf8(project.iconFile) + "\" is not a plain file name");
  std::vector<PreparedPage> pages;
  for (size_t index = 0; index < project.pages.size(); ++index) {
    const ProjectPage& page = project.pages[index];
    PreparedPage& prepared = pages.emplace_back(PreparedPage{&page, {}});
    for (const ProjectElement& stored : page.elements) {
      auto element = LoadElement(module, project, index, stored);
      element->IncludeResource(resources);
      element->IncludeFonts(fonts);
      const Text id = u"spokewise-menu-" + text::FromAscii(std::to_string(prepared.elements.size() + 1));
      prepared.elements.push_back({std::move(element), id, stored.rects});
    }
  }
  return pages;
}

bool HoldsAMenu(const std::vector<PreparedPage>& pages) {
  for (const PreparedPage& page : pages)
    if (!page.elements.empty()) return true;
  return false;
}

void CheckResources(const fs::path& resourceFolder, const TextList& resources) {
  for (const Text& resource : resources) {
    std::error_code error;
    if (!IsPlainFileName(resource) || !fs::is_regular_file(resourceFolder / PathOf(resource), error))
      throw PublishError("the page file \"" + Utf8(resource) + "\" is not in " + resourceFolder.string());
  }
}

// The project file's name relative to the output folder when it lies in its tree, by where both
// really are; otherwise nothing.
std::optional<std::string> ProjectFileInside(const fs::path& projectFile, const fs::path& root) {
  std::error_code error;
  if (projectFile.empty()) return std::nullopt;
  const fs::path file = fs::weakly_canonical(fs::absolute(projectFile), error);
  const fs::path folder = fs::weakly_canonical(root, error);
  const fs::path relative = file.lexically_relative(folder);
  if (error || relative.empty() || *relative.begin() == ".." || relative == ".") return std::nullopt;
  return relative.generic_string();
}

// The element's texts gathered into the page; its links are resolved already.
void AddElement(PageContent& content, PreparedElement& prepared) {
  CPavixExtension& element = *prepared.element;
  const Text boxId = prepared.id + u"-box";
  content.elements.push_back({boxId, WithId(element.GetHtml(u""), prepared.id)});
  content.style += ElementStyle(element, prepared.id, boxId, prepared.rects);
  content.readyScript += WithId(element.GetDocumentReadyScript(), prepared.id);
}

// Every element's links resolved and the local files they point to made ready.
void StageLinkedFiles(std::vector<PreparedPage>& pages, const Project& project, LinkedFileStage& stage) {
  for (size_t index = 0; index < pages.size(); ++index) {
    for (PreparedElement& prepared : pages[index].elements) {
      ResolveLinks(*prepared.element, project, index);
      for (const Text& source : LocalFileSources(*prepared.element)) stage.Add(source);
    }
  }
}

// What the page shows: what every page has, the host's files where it holds a menu, and the
// texts of its elements.
PageContent ContentOf(PreparedPage& page, const PageContent& common) {
  PageContent content = common;
  content.title = page.page->title;
  content.description = page.page->description;
  for (const ProjectBookmark& bookmark : page.page->bookmarks) content.anchors.push_back({bookmark.name, bookmark.at});
  if (!page.elements.empty()) {
    content.stylesheets.push_back(kMenuStylesheet);
    content.scripts.push_back(kMenuScript);
  }
  for (PreparedElement& prepared : page.elements) AddElement(content, prepared);
  return content;
}

}  // namespace

SitePublisher::SitePublisher(const ExtensionModule& module, fs::path resourceFolder)
    : module_(module), resourceFolder_(std::move(resourceFolder)) {}

PublishReport SitePublisher::Publish(const Project& project, const fs::path& outDir,
                                     const PublishOptions& options) const {
  TextList resources;
  PageContent common;
  std::vector<PreparedPage> pages = PreparePages(module_, project, resources, common.fonts);
  for (Text& file : resources) file = PublishedScript(file, project.scriptLibrary);
  common.language = project.language;
  common.iconFile = project.iconFile;
  for (const Text& file : resources)
    (EndsWithNoCase(file, u".css") ? common.stylesheets : common.scripts).push_back(file);
  if (HoldsAMenu(pages)) resources.insert(resources.end(), {kMenuStylesheet, kMenuScript});
  CheckResources(resourceFolder_, resources);

  LinkedFileStage linkedFiles(module_, project.publishFolders, options.projectFile, options.allowOutsideFiles);
  StageLinkedFiles(pages, project, linkedFiles);

  std::error_code error;
  const fs::path root = fs::absolute(outDir, error);
  SafeOutput output(root, fs_ops::FoldsCase(root.string()));
  PublishReport report;
  for (PreparedPage& page : pages) {
    output.AddBytes(Utf8(page.page->fileName), RenderPage(ContentOf(page, common)), PageLabel(*page.page));
    report.pages.push_back(root / PathOf(page.page->fileName));
  }
  for (const Text& resource : resources)
    output.AddCopy(Utf8(resource), resourceFolder_ / PathOf(resource), "the page file " + Utf8(resource));
  if (!project.iconFile.empty())
    output.AddBytes(Utf8(project.iconFile), std::string(project.icon.begin(), project.icon.end()), "the site icon");
  for (const LinkedFileStage::Copy& copy : linkedFiles.Copies()) {
    output.AddCopy(copy.destination, copy.staged, "the linked file " + Utf8(copy.source));
    report.copied.push_back({copy.source, root / copy.destination});
  }
  if (const auto projectFile = ProjectFileInside(options.projectFile, root))
    output.Keep(*projectFile, "the project file");
  output.Commit();
  for (const LinkedFileStage::Skip& skip : linkedFiles.Skips()) report.skipped.push_back({skip.source, skip.reason});
  return report;
}

TextList SitePublisher::FilesOutsideTheProject(const Project& project, const fs::path& projectFile) const {
  TextList resources, fonts;
  std::vector<PreparedPage> pages = PreparePages(module_, project, resources, fonts);
  const fs::path projectFolder = RealProjectFolder(projectFile);
  TextList outside;
  for (PreparedPage& page : pages) {
    for (PreparedElement& prepared : page.elements) {
      for (const Text& source : LocalFileSources(*prepared.element)) {
        bool isOutside = false;
        const bool usable = CheckLinkedFile(source, projectFolder, isOutside).empty();
        if (usable && isOutside && std::find(outside.begin(), outside.end(), source) == outside.end())
          outside.push_back(source);
      }
    }
  }
  return outside;
}
