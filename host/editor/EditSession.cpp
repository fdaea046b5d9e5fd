/*
 * Keeps the project in two parallel halves: project_ has folders, pages and bookmarks with empty
 * element lists, and pages_ has the live elements of the page at the same index. Restore splits a
 * project into these halves and Current joins them again. Changes to the site's folders, pages and
 * bookmark list edit a copy of project_ and go through ChangeSite, which checks the copy before
 * anything is replaced. Changes to elements act on the live objects directly.
 */
#include "host/editor/EditSession.h"

#include <algorithm>

#include "core/PavixExtension.h"
#include "host/module/ElementRecord.h"
#include "host/project/SiteNames.h"
#include "host/project/SiteStructureText.h"
#include "platform/Archive.h"
#include "platform/Text.h"

namespace {

// A new element's size: the default button size.
constexpr int32_t kNewElementSide = 72;
// How far a new element sits from the last one, so that it does not hide it.
constexpr int32_t kNewElementOffset = 24;

Text PageLink(const Text& fileName) { return u"./" + fileName; }

}  // namespace

EditSession::EditSession(const ExtensionModule& module, Project project)
    : module_(module), saved_(EncodeProject(project)) {
  Restore(std::move(project));
}

void EditSession::Restore(Project project) {
  // The design view always shows a page.
  if (project.pages.empty()) throw EditError("the project has no page");
  // Loading can throw, so it finishes before any member is assigned; the old project and elements
  // stay whole until then.
  std::vector<std::vector<PlacedElement>> pages = LoadElements(project);
  project_ = std::move(project);
  pages_ = std::move(pages);
  GiveSiteStructure();
}

std::vector<std::vector<PlacedElement>> EditSession::LoadElements(Project& project) const {
  std::vector<std::vector<PlacedElement>> pages;
  for (ProjectPage& page : project.pages) {
    std::vector<PlacedElement>& placed = pages.emplace_back();
    for (const ProjectElement& stored : page.elements) {
      // The desktop rectangle is only a first value: Introduce replaces it with the one for the
      // current layout.
      PlacedElement& each =
          placed.emplace_back(PlacedElement{module_.CreateElement(), stored.id, stored.rects, stored.rects.desktop});
      Introduce(each, project.publishFolders);
      Archive ar(stored.record.data(), stored.record.size());
      try {
        each.element->Serialize(ar);
      } catch (const std::exception& error) {
        throw EditError("page \"" + text::ToUtf8(page.title) + "\", element " + std::to_string(stored.id) +
                        ": the record cannot be loaded: " + error.what());
      }
      // As a switch to the layout shown leaves it (the project opens in Desktop).
      if (layout_ != Layout::kDesktop) each.element->LoadBreakpointData(BreakpointKey(layout_), 0);
    }
    // Current appends the live elements to these lists, so records left here would appear twice in
    // the saved project.
    page.elements.clear();
  }
  return pages;
}

// The id and rects of the element must be set before this call, as the shown rectangle is taken
// from them.
void EditSession::Introduce(PlacedElement& placed, const TextList& publishFolders) const {
  placed.rect = placed.rects.In(layout_);
  placed.element->Move(&placed.rect);
  placed.element->SetID(placed.id);
  placed.element->SetPublishFolders(publishFolders);
}

// Works on a copy and serializes every element, so the result shares nothing with the session and
// can serve as an undo snapshot.
Project EditSession::Current() const {
  Project current = project_;
  for (size_t page = 0; page < pages_.size(); ++page)
    for (const PlacedElement& placed : pages_[page])
      current.pages[page].elements.push_back({placed.id, placed.rects, RecordBytes(*placed.element)});
  return current;
}

Text EditSession::SiteStructureOf(size_t page) const { return SiteStructureText(project_, page); }

void EditSession::SwitchLayout(Layout layout) {
  layout_ = layout;
  // Covers the pages not shown too: layout_ holds for the whole session, and MoveElement stores
  // any element's rectangle under it.
  for (auto& elements : pages_) {
    for (PlacedElement& placed : elements) {
      placed.element->LoadBreakpointData(BreakpointKey(layout), 0);
      placed.rect = placed.rects.In(layout);
      placed.element->Move(&placed.rect);
    }
  }
}

PlacedElement& EditSession::AddElement(size_t page) {
  int32_t id = 0;
  // Ids are unique across the project, not just the page: with 1 and 4 in use the next is 5, and
  // in an empty project it is 1.
  for (const auto& elements : pages_)
    for (const PlacedElement& placed : elements) id = std::max(id, placed.id);
  RECT rect{kNewElementOffset, kNewElementOffset, kNewElementOffset + kNewElementSide, kNewElementOffset + kNewElementSide};
  if (!pages_[page].empty()) {
    // Offsets from the last element's top left corner but keeps the default size: after one at
    // (24, 24) the new one spans (48, 48) to (120, 120), however large the last one is.
    const RECT& last = pages_[page].back().rect;
    rect = RECT{last.left + kNewElementOffset, last.top + kNewElementOffset, last.left + kNewElementOffset + kNewElementSide,
                last.top + kNewElementOffset + kNewElementSide};
  }
  PlacedElement& added = pages_[page].emplace_back(PlacedElement{module_.CreateElement(), id + 1, {rect}, rect});
  Introduce(added, project_.publishFolders);
  added.element->SetSiteStructure(SiteStructureOf(page).c_str());
  added.element->LoadBreakpointData(BreakpointKey(layout_), 0);
  // The reference holds only until the page's element list changes again.
  return added;
}

// The index must exist. Later elements move down by one, so indices held elsewhere need checking
// afterwards.
void EditSession::RemoveElement(size_t page, size_t index) {
  pages_[page].erase(pages_[page].begin() + static_cast<std::ptrdiff_t>(index));
}

// The stored rectangle, the shown one and the element's own must agree, so all three are set
// together. Limits are the caller's concern; nothing is clamped here.
void EditSession::MoveElement(PlacedElement& placed, const RECT& rect) {
  placed.rects.Set(layout_, rect);
  placed.rect = rect;
  placed.element->Move(&rect);
}

size_t EditSession::AddPage(const Text& title, const Text& fileName, const Text& folder) {
  Project site = project_;
  site.pages.push_back({title, fileName, {}, folder, {}});
  // The new page gets its empty element list in the same step, which keeps pages_ as long as
  // project_.pages.
  ChangeSite(std::move(site), [this] { pages_.emplace_back(); });
  return pages_.size() - 1;
}

void EditSession::ChangePage(size_t page, const Text& title, const Text& fileName, const Text& folder) {
  Project site = project_;
  const Text oldFileName = site.pages[page].fileName;
  site.pages[page].title = title;
  site.pages[page].fileName = fileName;
  site.pages[page].folder = folder;
  ChangeSite(std::move(site));
  // Runs after ChangeSite, so a refused file name throws before any link is touched.
  if (oldFileName != fileName) RelinkPages(PageLink(oldFileName), PageLink(fileName));
}

void EditSession::DeletePage(size_t page) {
  if (pages_.size() == 1) throw EditError("a site keeps at least one page");
  Project site = project_;
  site.pages.erase(site.pages.begin() + static_cast<std::ptrdiff_t>(page));
  ChangeSite(std::move(site), [&] { pages_.erase(pages_.begin() + static_cast<std::ptrdiff_t>(page)); });
}

void EditSession::MovePage(size_t page, size_t to) {
  if (page == to) return;
  Project site = project_;
  // One rotation serves both lists, so each page keeps its elements. With pages A B C D, moving 0
  // to 2 gives B C A D, and moving 3 to 1 gives A D B C. Both indices must exist.
  const auto rotate = [&](auto& list) {
    auto first = list.begin();
    if (page < to) std::rotate(first + page, first + page + 1, first + to + 1);
    else std::rotate(first + to, first + page, first + page + 1);
  };
  rotate(site.pages);
  ChangeSite(std::move(site), [&] { rotate(pages_); });
}

void EditSession::AddFolder(const Text& name) {
  Project site = project_;
  site.folders.push_back(name);
  ChangeSite(std::move(site));
}

void EditSession::RenameFolder(const Text& name, const Text& newName) {
  Project site = project_;
  std::replace(site.folders.begin(), site.folders.end(), name, newName);
  // Pages refer to their folder by name, so list and pages change in the same copy and CheckSite
  // sees them agree.
  for (ProjectPage& page : site.pages)
    if (page.folder == name) page.folder = newName;
  ChangeSite(std::move(site));
}

void EditSession::DeleteFolder(const Text& name) {
  Project site = project_;
  std::erase(site.folders, name);
  for (ProjectPage& page : site.pages)
    if (page.folder == name) page.folder.clear();
  ChangeSite(std::move(site));
}

void EditSession::AddBookmark(size_t page, const Text& name, POINT at) {
  Project site = project_;
  site.pages[page].bookmarks.push_back({name, at});
  ChangeSite(std::move(site));
}

// Writes project_ directly, without CheckSite, so it is cheap enough for each mouse move of a
// drag. Negative coordinates become 0: (-5, 30) is stored as (0, 30).
void EditSession::MoveBookmark(size_t page, size_t bookmark, POINT at) {
  // A place is no name: the site structure text stays as it is.
  project_.pages[page].bookmarks[bookmark].at = POINT{std::max(at.x, 0), std::max(at.y, 0)};
}

void EditSession::DeleteBookmark(size_t page, size_t bookmark) {
  Project site = project_;
  auto& bookmarks = site.pages[page].bookmarks;
  bookmarks.erase(bookmarks.begin() + static_cast<std::ptrdiff_t>(bookmark));
  ChangeSite(std::move(site));
}

// The order matters: the check comes first, so a refusal leaves both halves untouched. Then
// alongside and the assignment bring pages_ and project_ to the same pages, which
// GiveSiteStructure needs because it walks one and reads the other. A caller that adds, removes or
// reorders pages must pass a matching alongside.
void EditSession::ChangeSite(Project site, const std::function<void()>& alongside) {
  try {
    CheckSite(site);
  } catch (const ProjectError& error) {
    throw EditError(error.what());
  }
  if (alongside) alongside();
  project_ = std::move(site);
  GiveSiteStructure();
}

void EditSession::GiveSiteStructure() {
  for (size_t page = 0; page < pages_.size(); ++page) {
    // Built once per page, since the text depends on the page, and shared by all its elements.
    const Text site = SiteStructureOf(page);
    for (PlacedElement& placed : pages_[page]) placed.element->SetSiteStructure(site.c_str());
  }
}

void EditSession::RelinkPages(const Text& from, const Text& to) {
  for (auto& elements : pages_) {
    for (PlacedElement& placed : elements) {
      const int count = placed.element->GetURLCount();
      for (int index = 0; index < count; ++index) {
        const Text url = placed.element->GetURL(index);
        // Only the whole link or one followed by # matches. From ./a.html to ./b.html,
        // ./a.html#top becomes ./b.html#top, while ./a.html2 stays as it is.
        if (url == from || url.starts_with(from + u"#"))
          placed.element->SetURL(index, (to + url.substr(from.size())).c_str());
      }
    }
  }
}

void EditSession::SetPublishFolders(const TextList& folders) {
  // Kept in the project as well, so that elements added later receive the same folders.
  project_.publishFolders = folders;
  for (auto& elements : pages_)
    for (PlacedElement& placed : elements) placed.element->SetPublishFolders(folders);
}

// Compares encoded bytes, so a change that has been taken back does not count. Each call
// serializes the whole project.
bool EditSession::IsModified() const { return EncodeProject(Current()) != saved_; }

void EditSession::MarkSaved() { saved_ = EncodeProject(Current()); }
