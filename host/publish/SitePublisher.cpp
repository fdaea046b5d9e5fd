#include "host/publish/SitePublisher.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "core/PavixExtension.h"
#include "host/publish/LinkPass.h"
#include "host/publish/LinkedFileStage.h"
#include "host/publish/PageTemplate.h"
#include "host/publish/SafeOutput.h"
#include "platform/Archive.h"
#include "platform/FileSystem.h"

namespace fs = std::filesystem;

namespace {

// The default layout first, then narrower ones; see SitePublisher.
constexpr int kBreakpointKeys[] = {-1, 768, 480};

// The host's own files for pages that hold a menu (host/publish/page/); see SitePublisher.
constexpr const char16_t* kMenuStylesheet = u"spokewise-access.css";
constexpr const char16_t* kMenuScript = u"spokewise-access.js";

// An element made ready for its page, before anything is written.
struct PreparedElement {
  ExtensionModule::Element element;
  Text id;
  RECT rect;
};

struct PreparedPage {
  const ProjectPage* page;
  std::vector<PreparedElement> elements;
};

std::string Utf8(TextView value) { return text::ToUtf8(value); }
fs::path PathOf(TextView value) { return fs::path(Utf8(value)); }

// Resource files sit directly in the output folder.
bool IsPlainFileName(TextView name) {
  return !name.empty() && name != u"." && name != u".." && name.find_first_of(u"/\\") == TextView::npos &&
         name.find(u'\0') == TextView::npos;
}

bool IsControl(char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }
bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

bool HasUnpairedSurrogate(TextView name) {
  for (size_t at = 0; at < name.size(); ++at) {
    if (IsHighSurrogate(name[at]) && at + 1 < name.size() && IsLowSurrogate(name[at + 1])) ++at;
    else if (IsHighSurrogate(name[at]) || IsLowSurrogate(name[at])) return true;
  }
  return false;
}

// The longest file name most file systems take, in bytes.
constexpr size_t kMostNameBytes = 255;

bool EndsWithNoCase(TextView value, TextView ending) {
  return value.size() >= ending.size() && text::EqualsNoCase(value.substr(value.size() - ending.size()), ending);
}

// Why a page's file name cannot be published, or nothing: a page is a plain file of the output
// folder that a browser takes for a page, and its name reaches the file system as it stands.
std::string PageNameProblem(TextView name) {
  if (!IsPlainFileName(name)) return "is not a plain file name";
  if (!EndsWithNoCase(name, u".html") && !EndsWithNoCase(name, u".htm")) return "does not end in .html or .htm";
  if (std::any_of(name.begin(), name.end(), IsControl)) return "holds a control character";
  if (HasUnpairedSurrogate(name)) return "holds an unpaired surrogate";
  if (text::ToUtf8(name).size() > kMostNameBytes) return "is longer than 255 bytes";
  return {};
}

std::string PageLabel(const ProjectPage& page) { return "page \"" + Utf8(page.name) + "\""; }

Text WithId(Text generated, const Text& id) {
  text::ReplaceAll(generated, u"$ID$", id);
  return generated;
}

// The element's stylesheet, then its rule for every layout.
Text StyleOf(CPavixExtension& element, const Text& id) {
  Text style = WithId(element.GetCSS(), id);
  for (int key : kBreakpointKeys) {
    const Text rule = WithId(element.GetBreakPointCSS(0, 0, key, 0), id);
    if (key < 0) {
      style += rule;
      continue;
    }
    style += u"@media (max-width: " + text::FromAscii(std::to_string(key)) + u"px)\r\n{\r\n" + rule + u"}\r\n";
  }
  return style;
}

// An element as the designer sets it up: placed, given its id, the site and the publish
// folders, then loaded from its record.
ExtensionModule::Element LoadElement(const ExtensionModule& module, const Project& project, const ProjectPage& page,
                                     const ProjectElement& stored) {
  auto element = module.CreateElement();
  element->Move(&stored.rect);
  element->SetID(stored.id);
  element->SetSiteStructure(project.siteStructure.c_str());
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
  std::vector<PreparedPage> pages;
  for (const ProjectPage& page : project.pages) {
    if (const std::string problem = PageNameProblem(page.fileName); !problem.empty())
      throw PublishError(PageLabel(page) + ": \"" + Utf8(page.fileName) + "\" " + problem);
    PreparedPage& prepared = pages.emplace_back(PreparedPage{&page, {}});
    for (const ProjectElement& stored : page.elements) {
      auto element = LoadElement(module, project, page, stored);
      element->IncludeResource(resources);
      element->IncludeFonts(fonts);
      const Text id = u"spokewise-menu-" + text::FromAscii(std::to_string(prepared.elements.size() + 1));
      prepared.elements.push_back({std::move(element), id, stored.rect});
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
  content.elements.push_back({prepared.rect, WithId(element.GetHtml(u""), prepared.id)});
  content.style += StyleOf(element, prepared.id);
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
  content.title = page.page->name;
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
