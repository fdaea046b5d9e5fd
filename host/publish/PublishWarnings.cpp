/*
 * Walks a project's pages in order and appends one sentence per finding to a single list, which
 * the helpers for text blocks, pictures and menus share by reference. Each helper builds a prefix
 * naming the page and the item, worded so that a problem text can follow it as its predicate. The
 * problem functions return an empty text when there is nothing to say, so callers test for
 * emptiness. Menu item links are split here into local files and links within the site, while
 * links of texts and pictures go through PublishedTextLink.
 */
#include "host/publish/PublishWarnings.h"

#include <algorithm>
#include <filesystem>

#include "core/PavixExtension.h"
#include "host/content/MarkdownHtml.h"
#include "host/content/TextLinks.h"
#include "host/publish/ImageFile.h"
#include "host/publish/LinkedFileStage.h"
#include "host/publish/OpenMenuFit.h"
#include "platform/Archive.h"
#include "platform/FileSystem.h"

namespace {

constexpr TextView kLocalFile = u"file://";
constexpr TextView kPageLink = u"./";

std::string Quoted(TextView value) { return "\"" + text::ToUtf8(value) + "\""; }

// The pointer leads into `project.pages`, so it holds only while that list is unchanged. Names are
// compared exactly, letter case included.
const ProjectPage* PageByFile(const Project& project, TextView fileName) {
  const auto found = std::find_if(project.pages.begin(), project.pages.end(),
                                  [&](const ProjectPage& page) { return page.fileName == fileName; });
  return found == project.pages.end() ? nullptr : &*found;
}

bool HasBookmark(const ProjectPage& page, TextView name) {
  return std::any_of(page.bookmarks.begin(), page.bookmarks.end(),
                     [&](const ProjectBookmark& bookmark) { return bookmark.name == name; });
}

}  // namespace

// Judges only the form "./FILE" or "./FILE#NAME"; other non-empty links pass without a finding.
// For "./a.html#top" the target is "a.html#top", the hash is at 6, the file is "a.html" and the
// bookmark "top".
std::string LinkProblem(const Project& project, TextView url) {
  if (url.empty()) return "has no link, so that it reloads the page";
  // A further slash, as in "./files/a.pdf", means that the link does not name a page, so it is not
  // looked up among the pages.
  if (!url.starts_with(kPageLink) || url.find(u'/', kPageLink.size()) != TextView::npos) return {};
  const TextView target = url.substr(kPageLink.size());
  const size_t hash = target.find(u'#');
  // Without a hash, `hash` is npos and the whole target is the file name.
  const TextView fileName = target.substr(0, hash);
  const ProjectPage* page = PageByFile(project, fileName);
  if (!page) return "links to " + text::ToUtf8(url) + ", a page the site does not have";
  // A bare "#" at the end names no bookmark and is accepted; the size test keeps it from being
  // looked up as an empty name.
  if (hash != TextView::npos && hash + 1 < target.size() && !HasBookmark(*page, target.substr(hash + 1)))
    return "links to " + text::ToUtf8(url) + ", but the page " + Quoted(page->title) + " has no bookmark " +
           Quoted(target.substr(hash + 1));
  return {};
}

std::string LocalFileProblem(const Text& source, const std::filesystem::path& projectFolder) {
  std::error_code error;
  // With the error code given, a path that cannot be examined does not throw but counts as not
  // there, as does a folder.
  if (std::filesystem::is_regular_file(fs_ops::NativePath(LinkedFilePath(source, projectFolder)), error)) return {};
  return "links to the local file " + text::ToUtf8(source) + ", which is not there";
}

namespace {

// Why an item's published link `url` may not lead where it should, or an empty text.
std::string ItemLinkProblem(const Project& project, TextView url, const std::filesystem::path& projectFolder) {
  return url.starts_with(kLocalFile) ? LocalFileProblem(Text(url.substr(kLocalFile.size())), projectFolder)
                                     : LinkProblem(project, url);
}

struct ItemView {
  int depth;
  Text text;
  Text url;
};

// The menu's items as one flat list in the order visited, a nested item being told only by its
// depth.
std::vector<ItemView> ItemsOf(const ExtensionModule& module, const ProjectElement& stored) {
  auto element = module.CreateElement();
  Archive ar(stored.record.data(), stored.record.size());
  // Items are gathered only after the whole record has loaded, so a failure half-way gives an
  // empty list, not a partial one.
  try {
    element->Serialize(ar);
  } catch (const std::exception&) {
    return {};
  }
  std::vector<ItemView> items;
  module.VisitMenuItems(*element, [&](const SpokewiseMenuItem& item) {
    items.push_back({item.depth, Text(entry_points::ViewOf(item.text)), Text(entry_points::ViewOf(item.url))});
  });
  return items;
}

// Why a link of the text block may not lead where it should, one line each, in the text's order.
void TextWarnings(const Project& project, size_t pageIndex, size_t block, const std::filesystem::path& projectFolder,
                  std::vector<std::string>& warnings) {
  const ProjectPage& page = project.pages[pageIndex];
  const std::string where = "page " + Quoted(page.title) + " (" + text::ToUtf8(page.fileName) + "), text block " +
                            std::to_string(block + 1) + " ";
  // Called for link targets during the conversion below; it notes the problem and hands back the
  // published target, so that the conversion can go on.
  const LinkRewrite check = [&](std::string_view target) {
    TextLink link = PublishedTextLink(target, project, pageIndex, {projectFolder, nullptr});
    if (!link.problem.empty()) warnings.push_back(where + link.problem);
    return link.target;
  };
  PageHeadings headings;
  // Run only for its calls to `check`: the HTML it returns is dropped, and `headings` is there
  // because the call needs it.
  MarkdownToHtml(page.texts[block].markdown, check, headings);
  for (const std::string& past : BoxWarnings(page.texts[block].rects)) warnings.push_back(where + past);
}

void ImageWarnings(const Project& project, size_t pageIndex, const std::filesystem::path& projectFolder,
                   std::vector<std::string>& warnings) {
  const ProjectPage& page = project.pages[pageIndex];
  for (size_t index = 0; index < page.images.size(); ++index) {
    const ProjectImage& image = page.images[index];
    const std::string where = "page " + Quoted(page.title) + " (" + text::ToUtf8(page.fileName) + "), picture " +
                              std::to_string(index + 1) + " (" + text::ToUtf8(image.file) + ") ";
    // ImageProblem needs this argument; its value plays no part in the warnings.
    bool outside = false;
    // A picture whose bytes the project holds is judged by those bytes, any other by its file read
    // against the project folder. The checks after this one run even for a picture that is left
    // out, so one picture can give several findings.
    if (const std::string problem = image.bytes.empty() ? ImageProblem(image.file, projectFolder, outside)
                                                        : KeptImageProblem(image.file, image.bytes);
        !problem.empty())
      warnings.push_back(where + "is left out of the page: " + problem);
    for (const std::string& past : BoxWarnings(image.rects)) warnings.push_back(where + past);
    if (!image.decorative && image.alternativeText.empty())
      warnings.push_back(where + "has no alternative text: say what it shows, or mark it decorative");
    // A picture need not have a link, so an empty one is passed over here, unlike a menu item's,
    // which LinkProblem reports.
    if (image.link.empty()) continue;
    if (image.decorative)
      warnings.push_back(where + "is decorative but has a link, which then says nowhere where it leads");
    if (const TextLink link = PublishedTextLink(text::ToUtf8(image.link), project, pageIndex, {projectFolder, nullptr});
        !link.problem.empty())
      warnings.push_back(where + link.problem);
  }
}

// The items of a radial menu that will not publish as its designer may expect.
void ElementWarnings(const ExtensionModule& module, const Project& project, const ProjectPage& page,
                     const ProjectElement& stored, const std::filesystem::path& projectFolder,
                     std::vector<std::string>& warnings) {
  const std::string where = "page " + Quoted(page.title) + " (" + text::ToUtf8(page.fileName) + "), radial menu " +
                            std::to_string(stored.id) + ": the item ";
  const std::vector<ItemView> items = ItemsOf(module, stored);
  for (size_t at = 0; at < items.size(); ++at) {
    // Nested items are not published, so their links are not checked; they are only counted under
    // the item above them.
    if (items[at].depth != 0) continue;
    // Counts the deeper items that follow until the next one of depth 0. For depths 0, 1, 2, 0 the
    // first item holds 2, grandchildren included, and the last holds none.
    size_t nested = 0;
    while (at + 1 + nested < items.size() && items[at + 1 + nested].depth > 0) ++nested;
    if (nested > 0)
      warnings.push_back(where + Quoted(items[at].text) + " holds " + std::to_string(nested) +
                         (nested == 1 ? " nested item, which is" : " nested items, which are") +
                         " kept in the project but not published");
    if (const std::string problem = ItemLinkProblem(project, items[at].url, projectFolder); !problem.empty())
      warnings.push_back(where + Quoted(items[at].text) + " " + problem);
  }
}

}  // namespace

std::vector<std::string> PublishWarnings(const ExtensionModule& module, const Project& project,
                                         const std::filesystem::path& projectFile) {
  std::vector<std::string> warnings;
  // Found once, so that relative pictures and linked files on every page are read against the same
  // folder.
  const std::filesystem::path projectFolder = RealProjectFolder(projectFile);
  for (size_t pageIndex = 0; pageIndex < project.pages.size(); ++pageIndex) {
    const ProjectPage& page = project.pages[pageIndex];
    for (size_t block = 0; block < page.texts.size(); ++block)
      TextWarnings(project, pageIndex, block, projectFolder, warnings);
    // Placed between the text blocks and the pictures, which sets where this finding stands in a
    // page's warnings.
    if (page.description.empty())
      warnings.push_back("page " + Quoted(page.title) + " (" + text::ToUtf8(page.fileName) +
                         ") has no description, which search engines show under its title");
    ImageWarnings(project, pageIndex, projectFolder, warnings);
    for (const ProjectElement& stored : page.elements)
      ElementWarnings(module, project, page, stored, projectFolder, warnings);
  }
  return warnings;
}
