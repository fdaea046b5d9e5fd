/*
 * Keeps the project as stored records beside live elements made from them page by page, and turns
 * every change into an edit paired with its inverse. A changing method builds the new value, often
 * on a copy that is checked first, and hands it to Change, which applies it to project_, gathers
 * the inverse and, unless told not to, brings the live elements into line. TakeStep hands over
 * what was gathered as one step, and Undo and Redo swap a step's edits for their inverses. Steps
 * must be undone newest first, since each edit fits only the project it was taken from.
 */
#include "host/editor/EditSession.h"

#include <algorithm>
#include <functional>

#include "core/PavixExtension.h"
#include "host/content/TextLinks.h"
#include "host/module/ElementRecord.h"
#include "host/project/SiteNames.h"
#include "platform/Archive.h"
#include "platform/Text.h"

using namespace project_edit;

namespace {

// A new element's size: the default button size.
constexpr int32_t kNewElementSide = 72;
// How far a new element sits from the last one, so that it does not hide it.
constexpr int32_t kNewElementOffset = 24;

Text PageLink(const Text& fileName) { return u"./" + fileName; }

// Whether the record may hold `text`: records keep their texts in the characters' own bytes, so
// one that lacks those bytes holds no link with that text in it.
bool MayHold(const std::vector<uint8_t>& record, const Text& text) {
  // The search runs over bytes, so a text at an odd offset is found too; "./a" is sought as six
  // bytes. A hit may be some other text, which costs only a needless load, as Relinked compares
  // the links themselves.
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const std::boyer_moore_horspool_searcher search(bytes, bytes + text.size() * sizeof(char16_t));
  return std::search(record.begin(), record.end(), search) != record.end();
}

// True for edits that put a value in a fixed place; inserting, removing and moving are not among
// them. A kind left out here is never seen as changing nothing, so its step is kept even when it
// has no effect.
bool IsSetting(const ProjectEdit& edit) {
  return std::holds_alternative<SetElementRects>(edit) || std::holds_alternative<SetElementRecord>(edit) ||
         std::holds_alternative<SetPageFields>(edit) || std::holds_alternative<SetPageTexts>(edit) ||
         std::holds_alternative<project_edit::SetPageImages>(edit) || std::holds_alternative<SetPageLayers>(edit) ||
         std::holds_alternative<project_edit::SetSiteSettings>(edit) || std::holds_alternative<SetFolders>(edit) ||
         std::holds_alternative<SetPublishFolders>(edit);
}

// Whether taking back `edits` would leave `project` as it is: settings only (which move no
// place), each to the value there.
bool LeavesAsItWas(const Project& project, const std::vector<ProjectEdit>& edits) {
  // Errs towards keeping a step: if A goes from 1 to 2, B is set, and A goes back to 1, the
  // gathered inverses include A = 2, so the answer is false although A is back where it was.
  return std::all_of(edits.begin(), edits.end(),
                     [&](const ProjectEdit& edit) { return IsSetting(edit) && ChangesNothing(project, edit); });
}

// Drops each edit that sets what the one before it set: the earlier holds the older value.
void DropRepeatedSettings(std::vector<ProjectEdit>& edits) {
  // Only neighbours are compared and the first of a run stays: inverses setting one rectangle's
  // left edge to 10, 11 and 12 shrink to the one with 10.
  edits.erase(std::unique(edits.begin(), edits.end(), SetsTheSameAs), edits.end());
}

// A link to the page `from`, alone or with a bookmark, made one to `to`; true when it was.
bool Relinked(Text& url, const Text& from, const Text& to) {
  // The "#" keeps longer names apart: with "./a" made "./b", "./a#top" becomes "./b#top" while
  // "./ab" stays as it is.
  if (url != from && !url.starts_with(from + u"#")) return false;
  url = to + url.substr(from.size());
  return true;
}

// Each of the element's links to the page `from` made one to `to`.
void Relink(CPavixExtension& element, const Text& from, const Text& to) {
  const int count = element.GetURLCount();
  for (int index = 0; index < count; ++index) {
    Text url = element.GetURL(index);
    if (Relinked(url, from, to)) element.SetURL(index, url.c_str());
  }
}

template <class List>
auto At(List& list, size_t index) {
  return list.begin() + static_cast<std::ptrdiff_t>(index);
}

}  // namespace

// Counts both lists, though Undo and Redo leave only one of them filled. The free function needs
// its "::" because this member's name hides it.
size_t EditStep::BytesHeld() const {
  size_t bytes = sizeof *this;
  for (const auto* edits : {&undo, &redo})
    for (const ProjectEdit& edit : *edits) bytes += ::BytesHeld(edit);
  return bytes;
}

// `later` must directly follow this step, with both of them done. `before` stays, so one undo goes
// back past both: moves from 10 to 11 and from 11 to 12 leave a single inverse with 10. Undo fills
// `redo` afresh.
void EditStep::Merge(EditStep later) {
  for (ProjectEdit& edit : later.undo) undo.push_back(std::move(edit));
  DropRepeatedSettings(undo);
  redo.clear();
  after = later.after;
}

EditSession::EditSession(const ExtensionModule& module, Project project) : module_(module) {
  Restore(std::move(project));
  saved_ = state_;
}

void EditSession::Restore(Project project) {
  // The design view always shows a page.
  if (project.pages.empty()) throw EditError("the project has no page");
  // Every record is loaded once, so that a project that cannot be edited is refused whole; the
  // elements are made alive again when their page is shown.
  for (size_t page = 0; page < project.pages.size(); ++page)
    for (const ProjectElement& stored : project.pages[page].elements) {
      auto element = module_.CreateElement();
      Archive ar(stored.record.data(), stored.record.size());
      try {
        element->Serialize(ar);
      } catch (const std::exception& error) {
        throw EditError("page \"" + text::ToUtf8(project.pages[page].title) + "\", element " +
                        std::to_string(stored.id) + ": the record cannot be loaded: " + error.what());
      }
    }
  // Nothing of the session has been touched up to here, so a refused project leaves the old one in
  // place. The gathered inverses go too, as they belong to the project replaced.
  live_.clear();
  live_.resize(project.pages.size());
  project_ = std::move(project);
  gathered_.clear();
  siteTexts_.reset();
  ++siteVersion_;
  // A fresh number, while saved_ stays as it was: only the constructor makes the restored project
  // count as the saved one.
  state_ = ++lastState_;
}

// Makes a live element from its record, in the layout shown. It is given its rectangle, id and
// publish folders before the record is read, and the layout's values only afterwards, because the
// record brings the Desktop ones.
PlacedElement EditSession::Load(size_t page, const ProjectElement& stored) {
  PlacedElement placed{module_.CreateElement(), stored.id, stored.rects, stored.rects.In(layout_)};
  placed.element->Move(&placed.rect);
  placed.element->SetID(placed.id);
  placed.element->SetPublishFolders(project_.publishFolders);
  Archive ar(stored.record.data(), stored.record.size());
  try {
    placed.element->Serialize(ar);
  } catch (const std::exception& error) {
    throw EditError("page \"" + text::ToUtf8(project_.pages[page].title) + "\", element " + std::to_string(stored.id) +
                    ": the record cannot be loaded: " + error.what());
  }
  // As a switch to the layout shown leaves it (records keep the Desktop layout's values).
  if (layout_ != Layout::kDesktop) placed.element->LoadBreakpointData(BreakpointKey(layout_), 0);
  ++elementsLoaded_;
  return placed;
}

// Switches the live element to Desktop for the writing and back again, so that a record taken
// while Phone is shown still holds Desktop values and the element ends in the layout it was in.
std::vector<uint8_t> EditSession::RecordOf(CPavixExtension& element) const {
  if (layout_ == Layout::kDesktop) return RecordBytes(element);
  element.LoadBreakpointData(BreakpointKey(Layout::kDesktop), 0);
  std::vector<uint8_t> record = RecordBytes(element);
  element.LoadBreakpointData(BreakpointKey(layout_), 0);
  return record;
}

std::vector<PlacedElement>& EditSession::Elements(size_t page) {
  LivePage& live = live_[page];
  if (!live.loaded) {
    // Built aside, so that a record that fails to load leaves the page unloaded and not half
    // filled. Once loaded, the live elements stand in the order of the stored ones, and the same
    // index serves both.
    std::vector<PlacedElement> elements;
    for (const ProjectElement& stored : project_.pages[page].elements) elements.push_back(Load(page, stored));
    live.elements = std::move(elements);
    live.loaded = true;
  }
  return live.elements;
}

Text EditSession::SiteStructureOf(size_t page) {
  if (!siteTexts_) siteTexts_.emplace(project_);
  return siteTexts_->For(page);
}

void EditSession::GiveSiteStructure(size_t page, size_t index) {
  PlacedElement& placed = Elements(page)[index];
  // The version spares an element a structure it already has; SiteChanged raises the version when
  // the structure has to be given again.
  if (placed.siteVersion == siteVersion_) return;
  placed.element->SetSiteStructure(SiteStructureOf(page).c_str());
  placed.siteVersion = siteVersion_;
}

void EditSession::SwitchLayout(Layout layout) {
  // Set first and recorded as no edit, since the layout is the view's and not the project's. Pages
  // not loaded yet need nothing here: Load reads layout_ when their turn comes.
  layout_ = layout;
  for (LivePage& live : live_) {
    for (PlacedElement& placed : live.elements) {
      placed.element->LoadBreakpointData(BreakpointKey(layout), 0);
      placed.rect = placed.rects.In(layout);
      placed.element->Move(&placed.rect);
    }
  }
}

PlacedElement& EditSession::AddElement(size_t page) {
  // Ids are unique over the whole site, so the highest is sought on every page; a site without
  // elements starts at 1.
  int32_t id = 0;
  for (const ProjectPage& each : project_.pages)
    for (const ProjectElement& stored : each.elements) id = std::max(id, stored.id);
  // Loads the page before the change, so that the insertion also adds a live element and back() is
  // the new one.
  std::vector<PlacedElement>& elements = Elements(page);
  RECT rect{kNewElementOffset, kNewElementOffset, kNewElementOffset + kNewElementSide,
            kNewElementOffset + kNewElementSide};
  // A last element at left 100, top 50 gives the new one 124, 74, 196, 146, whatever the size of
  // the last.
  if (!elements.empty()) {
    const RECT& last = elements.back().rect;
    rect = RECT{last.left + kNewElementOffset, last.top + kNewElementOffset,
                last.left + kNewElementOffset + kNewElementSide, last.top + kNewElementOffset + kNewElementSide};
  }
  auto fresh = module_.CreateElement();
  Change(InsertElement{{page, elements.size()}, {id + 1, {rect}, RecordBytes(*fresh), TopLayer(project_.pages[page])}});
  return elements.back();
}

// The edit type is qualified because the method of the same name hides it.
void EditSession::RemoveElement(size_t page, size_t index) { Change(project_edit::RemoveElement{{page, index}}); }

// Changes the rectangle of the layout shown only. A drag may call this for each mouse move, as
// Change keeps just the first inverse of such a run.
void EditSession::MoveElement(size_t page, size_t index, const RECT& rect) {
  LayoutRects rects = project_.pages[page].elements[index].rects;
  rects.Set(layout_, rect);
  Change(SetElementRects{{page, index}, rects});
}

void EditSession::ElementEdited(size_t page, size_t index) {
  // The live element is what the record is taken from: it stays as it is.
  Change(SetElementRecord{{page, index}, RecordOf(*Elements(page)[index].element)}, false);
}

// Callers pass a changed copy and call this before Change, so a refusal leaves the project
// untouched. The error is passed on as an EditError, the kind this class throws elsewhere.
void EditSession::Check(const Project& site) {
  try {
    CheckSite(site);
  } catch (const ProjectError& error) {
    throw EditError(error.what());
  }
}

size_t EditSession::AddPage(const Text& title, const Text& fileName, const Text& folder) {
  Project site = SiteOf(project_);
  site.pages.push_back({title, fileName, {}, folder, {}});
  Check(site);
  Change(InsertPage{PageCount(), std::move(site.pages.back())});
  return PageCount() - 1;
}

void EditSession::ChangePage(size_t page, const Text& title, const Text& fileName, const Text& folder) {
  Project site = SiteOf(project_);
  ProjectPage& changed = site.pages[page];
  const Text oldFileName = changed.fileName;
  changed.title = title;
  changed.fileName = fileName;
  changed.folder = folder;
  Check(site);
  Change(SetPageFields{page, std::move(changed)});
  // Runs after the new name is in place and adds to the same gathered edits, so one undo takes
  // back the name and the links together.
  if (oldFileName != fileName) RelinkPages(PageLink(oldFileName), PageLink(fileName));
}

void EditSession::DescribePage(size_t page, const Text& description) {
  ProjectPage fields = SiteOf(project_).pages[page];
  fields.description = description;
  Change(SetPageFields{page, std::move(fields)});
}

void EditSession::SetTexts(size_t page, std::vector<ProjectText> texts) {
  Change(SetPageTexts{page, std::move(texts)});
}

void EditSession::SetSiteSettings(SiteSettings settings) {
  if (!settings.iconFile.empty() && !IsPlainFileName(settings.iconFile))
    throw EditError("the icon's file name \"" + text::ToUtf8(settings.iconFile) + "\" is not a plain file name");
  Change(project_edit::SetSiteSettings{std::move(settings)});
}

// The edit holds the page's whole list of texts, so its inverse does too; a drag still gathers
// only one, as for an element.
void EditSession::MoveText(size_t page, size_t index, const RECT& rect) {
  std::vector<ProjectText> texts = project_.pages[page].texts;
  texts[index].rects.Set(layout_, rect);
  SetTexts(page, std::move(texts));
}

void EditSession::SetImages(size_t page, std::vector<ProjectImage> images) {
  Change(project_edit::SetPageImages{page, std::move(images)});
}

void EditSession::MoveImage(size_t page, size_t index, const RECT& rect) {
  std::vector<ProjectImage> images = project_.pages[page].images;
  images[index].rects.Set(layout_, rect);
  SetImages(page, std::move(images));
}

void EditSession::Reorder(size_t page, PageObject object, OrderMove move) {
  if (std::optional<PageLayers> layers = Reordered(project_.pages[page], object, move))
    Change(SetPageLayers{page, std::move(*layers)});
}

void EditSession::DeletePage(size_t page) {
  if (PageCount() == 1) throw EditError("a site keeps at least one page");
  Change(RemovePage{page});
}

void EditSession::MovePage(size_t page, size_t to) {
  // A page move is not a setting, so one to its own place would otherwise stay in the history as a
  // step that does nothing.
  if (page != to) Change(project_edit::MovePage{page, to});
}

void EditSession::AddFolder(const Text& name) {
  Project site = SiteOf(project_);
  site.folders.push_back(name);
  Check(site);
  Change(SetFolders{std::move(site.folders)});
}

void EditSession::RenameFolder(const Text& name, const Text& newName) {
  Project site = SiteOf(project_);
  std::replace(site.folders.begin(), site.folders.end(), name, newName);
  for (ProjectPage& page : site.pages)
    if (page.folder == name) page.folder = newName;
  Check(site);
  Change(SetFolders{std::move(site.folders)});
  // The pages to change are picked by the folder name still in project_, while `site` already
  // holds the new one. Pages in other folders get no edit.
  for (size_t page = 0; page < site.pages.size(); ++page)
    if (project_.pages[page].folder == name) Change(SetPageFields{page, std::move(site.pages[page])});
}

void EditSession::DeleteFolder(const Text& name) {
  Project site = SiteOf(project_);
  std::erase(site.folders, name);
  for (ProjectPage& page : site.pages)
    if (page.folder == name) page.folder.clear();
  Check(site);
  Change(SetFolders{std::move(site.folders)});
  for (size_t page = 0; page < site.pages.size(); ++page) {
    if (project_.pages[page].folder == name) Change(SetPageFields{page, std::move(site.pages[page])});
  }
}

void EditSession::AddBookmark(size_t page, const Text& name, POINT at) {
  Project site = SiteOf(project_);
  site.pages[page].bookmarks.push_back({name, at});
  Check(site);
  Change(SetPageFields{page, std::move(site.pages[page])});
}

void EditSession::MoveBookmark(size_t page, size_t bookmark, POINT at) {
  const ProjectPage& shown = project_.pages[page];
  ProjectPage fields{shown.title, shown.fileName, {}, shown.folder, shown.bookmarks};
  // A flag dragged past the top or left edge stops there: -5, 12 becomes 0, 12.
  fields.bookmarks[bookmark].at = POINT{std::max(at.x, 0), std::max(at.y, 0)};
  Change(SetPageFields{page, std::move(fields)});
}

void EditSession::DeleteBookmark(size_t page, size_t bookmark) {
  Project site = SiteOf(project_);
  auto& bookmarks = site.pages[page].bookmarks;
  bookmarks.erase(At(bookmarks, bookmark));
  Check(site);
  Change(SetPageFields{page, std::move(site.pages[page])});
}

void EditSession::RelinkElements(size_t page, const Text& from, const Text& to) {
  for (size_t index = 0; index < project_.pages[page].elements.size(); ++index) {
    const ProjectElement& stored = project_.pages[page].elements[index];
    if (!MayHold(stored.record, from)) continue;
    if (live_[page].loaded) {
      // The live element is changed in place, so that it and its record stay the same; a record
      // changed alone would be overwritten by the element's next edit.
      Relink(*live_[page].elements[index].element, from, to);
      ElementEdited(page, index);
      continue;
    }
    // The page stays unloaded: this element serves only to write the new record, which Load reads
    // when the page is shown.
    PlacedElement apart = Load(page, stored);
    Relink(*apart.element, from, to);
    Change(SetElementRecord{{page, index}, RecordOf(*apart.element)}, false);
  }
}

void EditSession::RelinkPages(const Text& from, const Text& to) {
  for (size_t page = 0; page < PageCount(); ++page) {
    RelinkElements(page, from, to);
    std::vector<ProjectText> texts = project_.pages[page].texts;
    for (ProjectText& block : texts) block.markdown = RelinkMarkdown(block.markdown, from, to);
    if (texts != project_.pages[page].texts) Change(SetPageTexts{page, std::move(texts)});
    std::vector<ProjectImage> images = project_.pages[page].images;
    bool moved = false;
    // Relinked stands first so that it runs for each image; the other way round, the first hit
    // would leave the later links unchanged.
    for (ProjectImage& image : images) moved = Relinked(image.link, from, to) || moved;
    if (moved) Change(project_edit::SetPageImages{page, std::move(images)});
  }
}

void EditSession::SetPublishFolders(const TextList& folders) { Change(project_edit::SetPublishFolders{folders}); }

// With `follow` false the live elements are left alone, for callers whose element already holds
// the change; following a record edit would replace that element with a newly loaded one.
void EditSession::Change(ProjectEdit edit, bool follow) {
  if (gathered_.empty()) gatheredFrom_ = state_;
  state_ = ++lastState_;
  ProjectEdit undo = follow ? Make(std::move(edit)) : ApplyEdit(project_, std::move(edit));
  // The inverse gathered before holds the older value, so this one is dropped. The project itself
  // has changed all the same.
  if (!gathered_.empty() && SetsTheSameAs(gathered_.back(), undo)) return;
  gathered_.push_back(std::move(undo));
}

// Applies an edit without gathering it or touching state_, which is why Undo and Redo can use it.
// Follow comes second because it reads the new values from project_.
ProjectEdit EditSession::Make(ProjectEdit edit) {
  ProjectEdit undo = ApplyEdit(project_, std::move(edit));
  Follow(undo);
  return undo;
}

// The live elements are matched by the inverse, so each FollowEdit reads the other way round:
// being given a RemoveElement means that an element has just been inserted.
void EditSession::Follow(const ProjectEdit& undo) {
  std::visit([this](const auto& taken) { FollowEdit(taken); }, undo);
}

// Null for a page not loaded, where there is nothing to match: its elements will be made from the
// records as they then are.
std::vector<PlacedElement>* EditSession::LiveElements(size_t page) {
  return live_[page].loaded ? &live_[page].elements : nullptr;
}

PlacedElement EditSession::LoadStored(const ElementAt& at) {
  return Load(at.page, project_.pages[at.page].elements[at.index]);
}

void EditSession::SiteChanged() {
  // Both are needed: the reset has the texts built anew, and the version makes GiveSiteStructure
  // hand them to elements that hold the old ones.
  siteTexts_.reset();
  ++siteVersion_;
}

void EditSession::FollowEdit(const SetElementRects& taken) {
  auto* elements = LiveElements(taken.at.page);
  if (!elements) return;
  PlacedElement& placed = (*elements)[taken.at.index];
  placed.rects = project_.pages[taken.at.page].elements[taken.at.index].rects;
  placed.rect = placed.rects.In(layout_);
  placed.element->Move(&placed.rect);
}

void EditSession::FollowEdit(const SetElementRecord& taken) {
  // The element object is replaced, so a pointer to the old one must not be kept across an undo or
  // redo of its record.
  if (auto* elements = LiveElements(taken.at.page)) (*elements)[taken.at.index] = LoadStored(taken.at);
}

void EditSession::FollowEdit(const project_edit::RemoveElement& taken) {
  if (auto* elements = LiveElements(taken.at.page))
    elements->insert(At(*elements, taken.at.index), LoadStored(taken.at));
}

void EditSession::FollowEdit(const InsertElement& taken) {
  if (auto* elements = LiveElements(taken.at.page)) elements->erase(At(*elements, taken.at.index));
}

void EditSession::FollowEdit(const RemovePage& taken) {
  // The page just inserted gets an empty slot, which keeps live_ in step with the project's pages;
  // Elements fills it when it is asked for.
  live_.insert(At(live_, taken.page), LivePage{});
  SiteChanged();
}

void EditSession::FollowEdit(const InsertPage& taken) {
  live_.erase(At(live_, taken.page));
  SiteChanged();
}

// With `from` 3 and `to` 1, the slots A B C D become A C D B; with 1 and 3 they become A D B C.
// The slots between shift by one and keep their loaded elements.
void EditSession::FollowEdit(const project_edit::MovePage& taken) {
  // Taking it back moves the page from `from` to `to`: it moved from `to` to `from`.
  if (taken.to < taken.from)
    std::rotate(At(live_, taken.to), At(live_, taken.to + 1), At(live_, taken.from + 1));
  else
    std::rotate(At(live_, taken.from), At(live_, taken.to), At(live_, taken.to + 1));
  SiteChanged();
}

void EditSession::FollowEdit(const project_edit::SetPublishFolders&) {
  for (LivePage& live : live_)
    for (PlacedElement& placed : live.elements) placed.element->SetPublishFolders(project_.publishFolders);
}

// Returns an empty step when there is nothing to record, which callers tell by its empty `undo`.
EditStep EditSession::TakeStep() {
  if (gathered_.empty()) return {};
  EditStep step{std::move(gathered_), {}, gatheredFrom_, state_};
  gathered_.clear();
  if (LeavesAsItWas(project_, step.undo)) {
    // The old number comes back with the old contents, so a drag that ends where it began does not
    // count as a change.
    state_ = step.before;
    return {};
  }
  return step;
}

// Meant for a step that is done and is the latest: after Undo its `undo` is empty, and the answer
// would be true for any project.
bool EditSession::EndsWhereItBegan(const EditStep& step) const { return LeavesAsItWas(project_, step.undo); }

// Returns the inverses in the order of `edits`, whichever way these were made. Backwards, u1 and
// u2 are made as u2, u1 and yield r2, r1, which is turned into r1, r2, the order in which Redo
// makes them.
std::vector<ProjectEdit> EditSession::MakeAll(std::vector<ProjectEdit> edits, bool backwards) {
  std::vector<ProjectEdit> taken;
  taken.reserve(edits.size());
  if (backwards) {
    for (auto edit = edits.rbegin(); edit != edits.rend(); ++edit) taken.push_back(Make(std::move(*edit)));
    std::reverse(taken.begin(), taken.end());
  } else {
    for (ProjectEdit& edit : edits) taken.push_back(Make(std::move(edit)));
  }
  return taken;
}

void EditSession::TakeBackGathered() {
  EditStep pending = TakeStep();
  if (pending.undo.empty()) return;
  // The inverses returned are dropped, so a change taken back this way cannot be redone.
  MakeAll(std::move(pending.undo), true);
  state_ = pending.before;
}

void EditSession::Undo(EditStep& step) {
  // A change under way (a drag when Undo is pressed) is taken back first, so the step's edits
  // meet the project they were made on.
  TakeBackGathered();
  step.redo = MakeAll(std::move(step.undo), true);
  step.undo.clear();
  // Only state_ goes back, not lastState_: after an undo from 3 to 2 the next change is numbered
  // 4, so it cannot be mistaken for the state 3 that was undone.
  state_ = step.before;
}

void EditSession::Redo(EditStep& step) {
  TakeBackGathered();
  // Made forwards, as the edits were first made. The inverses are taken afresh, so the step can be
  // undone again.
  step.undo = MakeAll(std::move(step.redo), false);
  step.redo.clear();
  state_ = step.after;
}
