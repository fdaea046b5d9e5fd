#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include "host/module/ExtensionModule.h"
#include "host/project/Layout.h"
#include "host/project/Project.h"
#include "host/project/ProjectEdit.h"
#include "host/project/SiteStructureText.h"

// An element of a page as the desktop host shows it: alive, made from its record, placed in the
// layout shown.
struct PlacedElement {
  ExtensionModule::Element element;
  int32_t id = 0;
  LayoutRects rects;
  // Where it is in the layout the session shows, rects.In(that layout): what it was last moved to.
  RECT rect;
  // The site's version whose structure text the element holds; 0: none yet.
  uint64_t siteVersion = 0;
};

class EditError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What one step of the history changed: the edits that take it back, in the order the changes
// were made, and the states (EditSession::IsModified) before and after it.
struct EditStep {
  std::vector<ProjectEdit> undo;
  // The edits that make it again, in order; filled when it is undone.
  std::vector<ProjectEdit> redo;
  uint64_t before = 0;
  uint64_t after = 0;

  size_t BytesHeld() const;
  // `later` made after this one: one step that takes both back.
  void Merge(EditStep later);
};

// The project being edited, without its window. The project (Current) is the truth: every
// element's record, rectangles and id, every page's fields. An element is made alive from its
// record only when its page is shown (Elements), and its record is taken from it again only when
// it changed itself (the property sheet's OK, a link following a renamed page). Each change is
// one operation, named for what a person does, made through ProjectEdit.h's edits; a change the
// site's rules (SiteNames.h) refuse throws EditError saying why and changes nothing. The edits
// that take the changes back gather until the history takes them as a step (TakeStep).
//
// The site structure text is made once per change of the folders, pages or bookmarks, and an
// element is given its page's text only before its property sheet opens (GiveSiteStructure):
// only the sheet's dialogs read it.
class EditSession {
 public:
  // Throws EditError naming the page and element whose record cannot be loaded.
  EditSession(const ExtensionModule& module, Project project);

  // The session holds `project` instead, shown in the current layout, with nothing gathered for
  // the history; the saved state stays as it was. Throws EditError as the constructor does, and
  // then nothing changed.
  void Restore(Project project);

  // The project as it stands now.
  const Project& Current() const { return project_; }

  size_t PageCount() const { return project_.pages.size(); }
  // A page's title, file, folder and bookmarks (its live elements are in Elements).
  const ProjectPage& Page(size_t page) const { return project_.pages[page]; }
  const TextList& Folders() const { return project_.folders; }
  const TextList& PublishFolders() const { return project_.publishFolders; }
  // The page's elements, made alive from their records the first time they are asked for.
  std::vector<PlacedElement>& Elements(size_t page);
  // The site structure text of `page`.
  Text SiteStructureOf(size_t page);
  // Gives the element its page's current site structure text, unless it has it: before its
  // property sheet opens, whose dialogs read it.
  void GiveSiteStructure(size_t page, size_t index);
  // Changes whenever the folders, pages or bookmarks change: what shows them is up to date while
  // it shows the same version.
  uint64_t SiteVersion() const { return siteVersion_; }
  // How many elements have been made alive from their records since the session began.
  size_t ElementsLoaded() const { return elementsLoaded_; }

  // The layout shown; Desktop when the project opens.
  Layout CurrentLayout() const { return layout_; }
  // Shows every live element in `layout`: each loads that layout's values (LoadBreakpointData
  // with its key, so that the property sheet's OK stores the font size under it) and moves to
  // that layout's rectangle. Not a change of the project.
  void SwitchLayout(Layout layout);

  // A new element at its defaults on `page`, right of and below the last one, with the next id,
  // in every layout at once, in the page's top layer.
  PlacedElement& AddElement(size_t page);
  void RemoveElement(size_t page, size_t index);
  // Moves or resizes the element in the current layout only.
  void MoveElement(size_t page, size_t index, const RECT& rect);
  // The element changed itself (its property sheet's OK): its record is taken from it again.
  void ElementEdited(size_t page, size_t index);

  // Pages, listed in project order within their folders. A new page has no elements and is
  // listed last; its index is returned.
  size_t AddPage(const Text& title, const Text& fileName, const Text& folder);
  // A page's title, file and folder at once. A new file name takes the links to the page along:
  // every element's link to "./OLD" (with or without a bookmark after "#") becomes one to "./NEW".
  void ChangePage(size_t page, const Text& title, const Text& fileName, const Text& folder);
  // What the page is about, as its meta description says.
  void DescribePage(size_t page, const Text& description);
  // The page's text blocks, in paint order (the last on top).
  void SetTexts(size_t page, std::vector<ProjectText> texts);
  // The site's language, icon and script library; an icon's file name must be a plain one.
  void SetSiteSettings(SiteSettings settings);
  // Text block `index` of `page` placed at `rect` in the current layout.
  void MoveText(size_t page, size_t index, const RECT& rect);
  // The page's pictures become `images`; one is placed at `rect` in the current layout.
  void SetImages(size_t page, std::vector<ProjectImage> images);
  void MoveImage(size_t page, size_t index, const RECT& rect);
  // The object goes to the top or the bottom of the page's paint order, or one object up or
  // down (PaintOrder.h); nothing changes where it is there already.
  void Reorder(size_t page, PageObject object, OrderMove move);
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

  // Hands every live element the new publish folders.
  void SetPublishFolders(const TextList& folders);

  // The changes made since the last step was taken, as one step; empty when they leave the
  // project as it was.
  EditStep TakeStep();
  // Takes back the changes made since the last step was taken, as a command that failed half-way
  // leaves them.
  void TakeBackGathered();
  // Takes the step back, or makes it again, as it was taken or last undone; a change under way
  // is taken back first.
  void Undo(EditStep& step);
  void Redo(EditStep& step);
  // Whether taking the step back would leave the project as it is, as a run of nudges that
  // ends where it began; then the project is in the step's state before.
  bool EndsWhereItBegan(const EditStep& step) const;
  void ReturnTo(const EditStep& step) { state_ = step.before; }

  // Whether the project differs from the one last saved (or opened).
  bool IsModified() const { return state_ != saved_; }
  // The current project is the one saved.
  void MarkSaved() { saved_ = state_; }

 private:
  struct LivePage {
    bool loaded = false;
    std::vector<PlacedElement> elements;
  };

  // `stored` made alive and shown in the current layout; throws EditError naming it.
  PlacedElement Load(size_t page, const ProjectElement& stored);
  // The element's record as the project keeps it: in the Desktop layout's values.
  std::vector<uint8_t> RecordOf(CPavixExtension& element) const;
  // Makes `edit`, brings what the session keeps beside the project up to date with it, and
  // returns the edit that takes it back.
  ProjectEdit Make(ProjectEdit edit);
  // Makes `edit` as a new change, gathered for the next step; `follow`: the live elements are
  // brought up to date with it (not when one of them is what it was taken from).
  void Change(ProjectEdit edit, bool follow = true);
  // Makes the edits of a step, the last first when `backwards`, and returns what takes them
  // back, in the order of the changes.
  std::vector<ProjectEdit> MakeAll(std::vector<ProjectEdit> edits, bool backwards);
  // Brings the live elements and the site's texts up to date with an edit made, known by the
  // edit that takes it back.
  void Follow(const ProjectEdit& undo);
  // Follow, for each kind of edit that takes one back.
  void FollowEdit(const project_edit::SetElementRects& taken);
  void FollowEdit(const project_edit::SetElementRecord& taken);
  void FollowEdit(const project_edit::RemoveElement& taken);
  void FollowEdit(const project_edit::InsertElement& taken);
  void FollowEdit(const project_edit::RemovePage& taken);
  void FollowEdit(const project_edit::InsertPage& taken);
  void FollowEdit(const project_edit::MovePage& taken);
  void FollowEdit(const project_edit::SetPublishFolders& taken);
  // Texts, pictures, layers and the site's settings are read from the project itself and are not in the
  // site structure.
  void FollowEdit(const project_edit::SetPageTexts&) {}
  void FollowEdit(const project_edit::SetPageImages&) {}
  void FollowEdit(const project_edit::SetPageLayers&) {}
  void FollowEdit(const project_edit::SetSiteSettings&) {}
  // Any other edit changes the site.
  void FollowEdit(const auto&) { SiteChanged(); }
  // The page's live elements, if it has been loaded.
  std::vector<PlacedElement>* LiveElements(size_t page);
  // The element the project keeps at `at`, made alive.
  PlacedElement LoadStored(const project_edit::ElementAt& at);
  // The site's texts are made anew when next asked for.
  void SiteChanged();
  // Checks `site` (SiteOf the project, changed) against the site's rules.
  static void Check(const Project& site);
  // Every element's link to `from` (and its bookmarks) made one to `to`.
  void RelinkPages(const Text& from, const Text& to);
  // The same for the elements of one page, live or stored.
  void RelinkElements(size_t page, const Text& from, const Text& to);

  const ExtensionModule& module_;
  Project project_;
  std::vector<LivePage> live_;
  Layout layout_ = Layout::kDesktop;
  // The site structure texts, made when asked for after each change of the site.
  uint64_t siteVersion_ = 1;
  std::optional<SiteStructureTexts> siteTexts_;
  // The changes not yet taken as a step, and the state before them.
  std::vector<ProjectEdit> gathered_;
  uint64_t gatheredFrom_ = 0;
  // Every change gets a state of its own; undo and redo give back a step's states.
  uint64_t lastState_ = 0;
  uint64_t state_ = 0;
  uint64_t saved_ = 0;
  size_t elementsLoaded_ = 0;
};
