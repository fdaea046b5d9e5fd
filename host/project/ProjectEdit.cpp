/*
 * Changes a project by edit values and hands back, for each, the edit that undoes it. ApplyEdit
 * picks the change by the edit's type; applying what it returned restores the project and yields
 * the edit that makes the change again, so undo and redo are one operation. Edits name pages and
 * elements by index, so they fit the project as it was when they were made and must be undone in
 * reverse order. The other functions look at an edit without applying it, or copy the site-wide
 * part of a project.
 */
#include "host/project/ProjectEdit.h"

#include <algorithm>

using namespace project_edit;

namespace {

// Joins lambdas into one visitor. Where a lambda for the exact type and a `const auto&` one both
// fit, the exact one wins, being no template.
template <class... Visits>
struct Overloaded : Visits... {
  using Visits::operator()...;
};
// Spelled out for compilers that do not deduce an aggregate's arguments (clang before 17).
template <class... Visits>
Overloaded(Visits...) -> Overloaded<Visits...>;

// An index equal to the list's size gives the end, which an insert uses to append.
template <class List>
auto At(List& list, size_t index) {
  return list.begin() + static_cast<std::ptrdiff_t>(index);
}

ProjectElement& ElementOf(Project& project, const ElementAt& at) { return project.pages[at.page].elements[at.index]; }

// Swapping leaves the old values in `fields`, ready for the undo. Elements, texts, pictures and
// their layers are not touched, since other edits carry them. A field added here belongs in
// ChangesNothing and PageBytes too.
void TakeFields(ProjectPage& page, ProjectPage& fields) {
  std::swap(page.title, fields.title);
  std::swap(page.fileName, fields.fileName);
  std::swap(page.folder, fields.folder);
  std::swap(page.bookmarks, fields.bookmarks);
  std::swap(page.description, fields.description);
}

size_t TextBytes(const Text& text) { return text.size() * sizeof(char16_t); }

// A block of 10 UTF-16 units adds its fixed size and 20 bytes.
size_t TextsBytes(const std::vector<ProjectText>& texts) {
  size_t bytes = 0;
  for (const ProjectText& block : texts) bytes += sizeof block + TextBytes(block.markdown);
  return bytes;
}

size_t ImagesBytes(const std::vector<ProjectImage>& images) {
  size_t bytes = 0;
  for (const ProjectImage& image : images)
    bytes += sizeof image + TextBytes(image.file) + TextBytes(image.alternativeText) + TextBytes(image.link) +
             image.bytes.size();
  return bytes;
}

size_t PageBytes(const ProjectPage& page) {
  size_t bytes = sizeof(ProjectPage) + TextBytes(page.title) + TextBytes(page.fileName) + TextBytes(page.folder) +
                 TextBytes(page.description);
  for (const ProjectBookmark& bookmark : page.bookmarks) bytes += sizeof bookmark + TextBytes(bookmark.name);
  for (const ProjectElement& element : page.elements) bytes += sizeof element + element.record.size();
  bytes += TextsBytes(page.texts) + ImagesBytes(page.images);
  return bytes;
}

size_t ListBytes(const TextList& list) {
  size_t bytes = 0;
  for (const Text& entry : list) bytes += sizeof entry + TextBytes(entry);
  return bytes;
}

}  // namespace

// Set edits swap their value with the project's: the edit then holds the old value and is returned
// as its own undo, without copying pictures or records. Indexes and layer counts must fit the
// project; nothing is checked here. Each lambda names ProjectEdit as its result because std::visit
// needs one return type from all.
ProjectEdit ApplyEdit(Project& project, ProjectEdit edit) {
  return std::visit(Overloaded{
                        [&](SetElementRects& set) -> ProjectEdit {
                          std::swap(ElementOf(project, set.at).rects, set.rects);
                          return std::move(set);
                        },
                        [&](SetElementRecord& set) -> ProjectEdit {
                          std::swap(ElementOf(project, set.at).record, set.record);
                          return std::move(set);
                        },
                        [&](InsertElement& insert) -> ProjectEdit {
                          auto& elements = project.pages[insert.at.page].elements;
                          elements.insert(At(elements, insert.at.index), std::move(insert.element));
                          return RemoveElement{insert.at};
                        },
                        [&](RemoveElement& remove) -> ProjectEdit {
                          auto& elements = project.pages[remove.at.page].elements;
                          // Moved out before the erase, which destroys what is left at the index.
                          InsertElement undo{remove.at, std::move(elements[remove.at.index])};
                          elements.erase(At(elements, remove.at.index));
                          return undo;
                        },
                        [&](SetSiteSettings& set) -> ProjectEdit {
                          std::swap(project.language, set.settings.language);
                          std::swap(project.iconFile, set.settings.iconFile);
                          std::swap(project.icon, set.settings.icon);
                          std::swap(project.scriptLibrary, set.settings.scriptLibrary);
                          return std::move(set);
                        },
                        [&](SetPageTexts& set) -> ProjectEdit {
                          std::swap(project.pages[set.page].texts, set.texts);
                          return std::move(set);
                        },
                        [&](SetPageImages& set) -> ProjectEdit {
                          std::swap(project.pages[set.page].images, set.images);
                          return std::move(set);
                        },
                        [&](SetPageLayers& set) -> ProjectEdit {
                          // Exchanges the layer numbers alone; the objects keep their places in
                          // the lists, so indexes in other edits stay valid.
                          SwapLayers(project.pages[set.page], set.layers);
                          return std::move(set);
                        },
                        [&](SetPageFields& set) -> ProjectEdit {
                          TakeFields(project.pages[set.page], set.fields);
                          return std::move(set);
                        },
                        [&](InsertPage& insert) -> ProjectEdit {
                          project.pages.insert(At(project.pages, insert.page), std::move(insert.value));
                          return RemovePage{insert.page};
                        },
                        [&](RemovePage& remove) -> ProjectEdit {
                          InsertPage undo{remove.page, std::move(project.pages[remove.page])};
                          project.pages.erase(At(project.pages, remove.page));
                          return undo;
                        },
                        [&](MovePage& move) -> ProjectEdit {
                          auto& pages = project.pages;
                          // `to` is the page's index after the move. With pages A B C D, from 0 to
                          // 2 rotates the first three left by one, giving B C A D; from 2 to 0
                          // gives C A B D. The pages between shift by one, and equal indexes leave
                          // the order alone.
                          if (move.from < move.to)
                            std::rotate(At(pages, move.from), At(pages, move.from + 1), At(pages, move.to + 1));
                          else if (move.to < move.from)
                            std::rotate(At(pages, move.to), At(pages, move.from), At(pages, move.from + 1));
                          return MovePage{move.to, move.from};
                        },
                        [&](SetFolders& set) -> ProjectEdit {
                          std::swap(project.folders, set.folders);
                          return std::move(set);
                        },
                        [&](SetPublishFolders& set) -> ProjectEdit {
                          std::swap(project.publishFolders, set.folders);
                          return std::move(set);
                        },
                    },
                    edit);
}

// Compares the edit's value with what the project holds now. Inserts and removals fall to the last
// lambda and always count as changes; a page move changes nothing when both indexes are equal.
bool ChangesNothing(const Project& project, const ProjectEdit& edit) {
  return std::visit(Overloaded{
                        [&](const SetElementRects& set) {
                          return project.pages[set.at.page].elements[set.at.index].rects == set.rects;
                        },
                        [&](const SetElementRecord& set) {
                          return project.pages[set.at.page].elements[set.at.index].record == set.record;
                        },
                        [&](const SetPageFields& set) {
                          // The same fields as TakeFields swaps; one left out would make a change
                          // to it look like none.
                          const ProjectPage& page = project.pages[set.page];
                          return page.title == set.fields.title && page.fileName == set.fields.fileName &&
                                 page.folder == set.fields.folder && page.bookmarks == set.fields.bookmarks &&
                                 page.description == set.fields.description;
                        },
                        [&](const MovePage& move) { return move.from == move.to; },
                        [&](const SetPageTexts& set) { return project.pages[set.page].texts == set.texts; },
                        [&](const SetPageImages& set) { return project.pages[set.page].images == set.images; },
                        [&](const SetPageLayers& set) { return LayersOf(project.pages[set.page]) == set.layers; },
                        [&](const SetSiteSettings& set) { return SiteSettingsOf(project) == set.settings; },
                        [&](const SetFolders& set) { return project.folders == set.folders; },
                        [&](const SetPublishFolders& set) { return project.publishFolders == set.folders; },
                        [](const auto&) { return false; },
                    },
                    edit);
}

// Compares targets, not values: two SetElementRects edits match when both name the same page and
// element, whatever the rectangles. For folders and site settings the type is enough, as a project
// has one of each. Inserts, removals and moves never match, not even with an equal one.
bool SetsTheSameAs(const ProjectEdit& earlier, const ProjectEdit& later) {
  // Needed before the std::get calls below, which throw when `later` holds another type.
  if (earlier.index() != later.index()) return false;
  return std::visit(Overloaded{
                        [&](const SetElementRects& set) { return std::get<SetElementRects>(later).at == set.at; },
                        [&](const SetElementRecord& set) { return std::get<SetElementRecord>(later).at == set.at; },
                        [&](const SetPageFields& set) { return std::get<SetPageFields>(later).page == set.page; },
                        [&](const SetPageTexts& set) { return std::get<SetPageTexts>(later).page == set.page; },
                        [&](const SetPageImages& set) { return std::get<SetPageImages>(later).page == set.page; },
                        [&](const SetPageLayers& set) { return std::get<SetPageLayers>(later).page == set.page; },
                        [](const SetFolders&) { return true; },
                        [](const SetSiteSettings&) { return true; },
                        [](const SetPublishFolders&) { return true; },
                        [](const auto&) { return false; },
                    },
                    earlier);
}

// `sizeof edit` covers the variant itself, whichever type is in it; the visitor adds what lies
// outside. The sum is an estimate, as spare capacity and allocator overhead are left out. Types
// without a lambda of their own, such as MovePage, add nothing.
size_t BytesHeld(const ProjectEdit& edit) {
  return sizeof edit +
         std::visit(Overloaded{
                        [](const SetElementRecord& set) { return set.record.size(); },
                        [](const InsertElement& insert) { return insert.element.record.size(); },
                        [](const SetPageFields& set) { return PageBytes(set.fields); },
                        [](const InsertPage& insert) { return PageBytes(insert.value); },
                        [](const SetPageTexts& set) { return TextsBytes(set.texts); },
                        [](const SetPageImages& set) { return ImagesBytes(set.images); },
                        [](const SetPageLayers& set) {
                          // With 2 texts, 1 picture and 3 elements this is 6 * 4 = 24 bytes.
                          return (set.layers.texts.size() + set.layers.images.size() + set.layers.elements.size()) *
                                 sizeof(int32_t);
                        },
                        [](const SetSiteSettings& set) {
                          return TextBytes(set.settings.language) + TextBytes(set.settings.iconFile) +
                                 set.settings.icon.size();
                        },
                        [](const SetFolders& set) { return ListBytes(set.folders); },
                        [](const SetPublishFolders& set) { return ListBytes(set.folders); },
                        [](const auto&) { return size_t{0}; },
                    },
                    edit);
}

SiteSettings SiteSettingsOf(const Project& project) {
  // In the order SiteSettings declares its members, since the list fills them by position.
  return {project.language, project.iconFile, project.icon, project.scriptLibrary};
}

// Copies the folder lists and each page's title, file name, folder, bookmarks and description.
// Elements, texts and pictures are left empty, so no records or picture bytes are copied.
Project SiteOf(const Project& project) {
  // The language, icon and script library are not taken over; they have their defaults here.
  Project site{project.folders, project.publishFolders, {}};
  site.pages.reserve(project.pages.size());
  for (const ProjectPage& page : project.pages)
    site.pages.push_back({page.title, page.fileName, {}, page.folder, page.bookmarks, page.description});
  return site;
}
