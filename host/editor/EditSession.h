#pragma once

#include <functional>
#include <stdexcept>
#include <vector>

#include "host/module/ExtensionModule.h"
#include "host/project/Layout.h"
#include "host/project/Project.h"

// An element of the project as the desktop host holds it while the project is open: alive,
// placed in the layout shown, and given its page's site structure and the publish folders.
struct PlacedElement {
  ExtensionModule::Element element;
  int32_t id = 0;
  LayoutRects rects;
  // Where it is in the layout the session shows, rects.In(that layout): what it was last moved to.
  RECT rect;
};

class EditError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The project being edited, without its window: every page's elements loaded from their
// records, the layout shown, the changes made to the site and the elements, and the project they
// make when it is saved or published. Each change is one operation, named for what a person
// does; a change the site's rules (SiteNames.h) refuse throws EditError saying why and changes
// nothing. Whenever the site's folders, pages or bookmarks change, every element is given its
// page's new site structure text (SiteStructureText.h).
class EditSession {
 public:
  // Throws EditError naming the page and element whose record cannot be loaded.
  EditSession(const ExtensionModule& module, Project project);

  // The session holds `project` instead, its elements loaded anew from their records and shown
  // in the current layout; the saved state stays as it was. Throws EditError as the constructor
  // does, and then nothing changed.
  void Restore(Project project);

  // The project as it stands now: each element's record as it stores itself, at its places.
  Project Current() const;

  size_t PageCount() const { return pages_.size(); }
  // A page's title, file, folder and bookmarks (its elements are in Elements).
  const ProjectPage& Page(size_t page) const { return project_.pages[page]; }
  const TextList& Folders() const { return project_.folders; }
  const TextList& PublishFolders() const { return project_.publishFolders; }
  std::vector<PlacedElement>& Elements(size_t page) { return pages_[page]; }
  // The site structure text the elements of `page` have.
  Text SiteStructureOf(size_t page) const;

  // The layout shown; Desktop when the project opens.
  Layout CurrentLayout() const { return layout_; }
  // Shows every element in `layout`: each loads that layout's values (LoadBreakpointData with its
  // key, so that the property sheet's OK stores the font size under it) and moves to that
  // layout's rectangle.
  void SwitchLayout(Layout layout);

  // A new element at its defaults on `page`, right of and below the last one, with the next id,
  // in every layout at once.
  PlacedElement& AddElement(size_t page);
  void RemoveElement(size_t page, size_t index);
  // Moves or resizes the element in the current layout only.
  void MoveElement(PlacedElement& placed, const RECT& rect);

  // Pages, listed in project order within their folders. A new page has no elements and is
  // listed last; its index is returned.
  size_t AddPage(const Text& title, const Text& fileName, const Text& folder);
  // A page's title, file and folder at once. A new file name takes the links to the page along:
  // every element's link to "./OLD" (with or without a bookmark after "#") becomes one to "./NEW".
  void ChangePage(size_t page, const Text& title, const Text& fileName, const Text& folder);
  // The last page cannot be deleted: a site has a home page.
  void DeletePage(size_t page);
  // The page at `page` goes to `to` in project order (the first page is the home page).
  void MovePage(size_t page, size_t to);

  void AddFolder(const Text& name);
  // The folder's pages move with it.
  void RenameFolder(const Text& name, const Text& newName);
  // The folder's pages move to the site's top.
  void DeleteFolder(const Text& name);

  void AddBookmark(size_t page, const Text& name, POINT at);
  void MoveBookmark(size_t page, size_t bookmark, POINT at);
  void DeleteBookmark(size_t page, size_t bookmark);

  // Hands every element the new publish folders.
  void SetPublishFolders(const TextList& folders);

  // Whether the project differs from the one last saved (or opened).
  bool IsModified() const;
  // The current project is the one saved.
  void MarkSaved();

 private:
  // Every page's elements of `project`, loaded from their records; the records leave `project`.
  std::vector<std::vector<PlacedElement>> LoadElements(Project& project) const;
  // Gives `placed` its place in the current layout, its id and the publish folders.
  void Introduce(PlacedElement& placed, const TextList& publishFolders) const;
  // Takes `site` (the project's folders and pages without their elements) once SiteNames.h
  // allows it, with what `alongside` does to the pages' elements, and gives every element its
  // page's new site structure text.
  void ChangeSite(Project site, const std::function<void()>& alongside = {});
  void GiveSiteStructure();
  // Every element's link to `from` (and its bookmarks) made one to `to`.
  void RelinkPages(const Text& from, const Text& to);

  const ExtensionModule& module_;
  // The project's folders, pages and publish folders; the pages' elements live in pages_.
  Project project_;
  std::vector<std::vector<PlacedElement>> pages_;
  Layout layout_ = Layout::kDesktop;
  std::vector<uint8_t> saved_;
};
