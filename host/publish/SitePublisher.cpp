#include "host/publish/SitePublisher.h"

#include <fstream>
#include <system_error>

#include "core/PavixExtension.h"
#include "host/project/SiteNames.h"
#include "host/project/SiteStructureText.h"
#include "host/publish/ElementStyle.h"
#include "host/publish/LinkPass.h"
#include "host/publish/PageTemplate.h"
#include "platform/Archive.h"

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

// Page and resource files sit directly in the output folder.
bool IsPlainFileName(TextView name) {
  return !name.empty() && name != u"." && name != u".." && name.find_first_of(u"/\\") == TextView::npos &&
         name.find(u'\0') == TextView::npos;
}

std::string PageLabel(const ProjectPage& page) { return "page \"" + Utf8(page.title) + "\""; }

bool EndsWithNoCase(TextView value, TextView ending) {
  return value.size() >= ending.size() && text::EqualsNoCase(value.substr(value.size() - ending.size()), ending);
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw PublishError(path.string() + ": cannot be written");
}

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

// The output folder as an absolute path, made if missing.
fs::path MakeOutputFolder(const fs::path& outDir) {
  std::error_code error;
  const fs::path root = fs::absolute(outDir, error);
  fs::create_directories(root, error);
  if (error || !fs::is_directory(root)) throw PublishError(outDir.string() + ": cannot be made a folder");
  return root;
}

void CopyResources(const fs::path& resourceFolder, const TextList& resources, const fs::path& root) {
  for (const Text& resource : resources) {
    std::error_code error;
    fs::copy_file(resourceFolder / PathOf(resource), root / PathOf(resource), fs::copy_options::overwrite_existing,
                  error);
    if (error) throw PublishError((root / PathOf(resource)).string() + ": " + error.message());
  }
}

// Links resolved and files copied, then the element's texts gathered into the page.
void AddElement(PageContent& content, PreparedElement& prepared, const Project& project, size_t pageIndex,
                const Text& root) {
  CPavixExtension& element = *prepared.element;
  ResolveLinks(element, project, pageIndex);
  element.CopyFiles(root.c_str(), u"");
  const Text boxId = prepared.id + u"-box";
  content.elements.push_back({boxId, WithId(element.GetHtml(u""), prepared.id)});
  content.style += ElementStyle(element, prepared.id, boxId, prepared.rects);
  content.readyScript += WithId(element.GetDocumentReadyScript(), prepared.id);
}

}  // namespace

SitePublisher::SitePublisher(const ExtensionModule& module, fs::path resourceFolder)
    : module_(module), resourceFolder_(std::move(resourceFolder)) {}

std::vector<fs::path> SitePublisher::Publish(const Project& project, const fs::path& outDir) const {
  TextList resources;
  PageContent common;
  std::vector<PreparedPage> pages = PreparePages(module_, project, resources, common.fonts);
  for (const Text& file : resources)
    (EndsWithNoCase(file, u".css") ? common.stylesheets : common.scripts).push_back(file);
  if (HoldsAMenu(pages)) resources.insert(resources.end(), {kMenuStylesheet, kMenuScript});
  CheckResources(resourceFolder_, resources);
  const fs::path root = MakeOutputFolder(outDir);

  const Text rootText = text::FromUtf8OrWindows1252((root / "").string());
  std::vector<fs::path> written;
  for (size_t index = 0; index < pages.size(); ++index) {
    PageContent content = common;
    content.title = pages[index].page->title;
    for (const ProjectBookmark& bookmark : pages[index].page->bookmarks)
      content.anchors.push_back({bookmark.name, bookmark.at});
    if (!pages[index].elements.empty()) {
      content.stylesheets.push_back(kMenuStylesheet);
      content.scripts.push_back(kMenuScript);
    }
    for (PreparedElement& prepared : pages[index].elements) AddElement(content, prepared, project, index, rootText);
    const fs::path page = root / PathOf(pages[index].page->fileName);
    WriteFile(page, RenderPage(content));
    written.push_back(page);
  }
  // Last, so that a linked file of the same name cannot take the place of a script the pages load.
  CopyResources(resourceFolder_, resources, root);
  return written;
}
