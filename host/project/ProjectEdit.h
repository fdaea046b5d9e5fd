#pragma once

#include <cstddef>
#include <variant>
#include <vector>

#include "host/project/PaintOrder.h"
#include "host/project/Project.h"

// The changes a project takes, each naming what it changes: one element's rectangles or record,
// one page's list of elements, one page's own fields, the site's list of pages, its folders or
// its publish folders. Every change made gives back the change that takes it back, so a history
// keeps only what changed, never the whole project. Another kind of page object joins as another
// list on the page with its own insert, remove and set changes here.
namespace project_edit {

// An element by its page and its place in the page's list.
struct ElementAt {
  size_t page = 0;
  size_t index = 0;
  bool operator==(const ElementAt&) const = default;
};

struct SetElementRects {
  ElementAt at;
  LayoutRects rects;
  bool operator==(const SetElementRects&) const = default;
};
struct SetElementRecord {
  ElementAt at;
  std::vector<uint8_t> record;
  bool operator==(const SetElementRecord&) const = default;
};
// `element` goes in at `at`, before the one there.
struct InsertElement {
  ElementAt at;
  ProjectElement element;
};
struct RemoveElement {
  ElementAt at;
};
// The page's title, file name, folder, bookmarks and description become those of `fields`; its
// elements stay.
struct SetPageFields {
  size_t page = 0;
  ProjectPage fields;
};
struct InsertPage {
  size_t page = 0;
  ProjectPage value;
};
struct RemovePage {
  size_t page = 0;
};
// The page at `from` goes to `to`, the pages between moving up or down one place.
struct MovePage {
  size_t from = 0;
  size_t to = 0;
};
// The page's text blocks become `texts`, in their paint order.
struct SetPageTexts {
  size_t page = 0;
  std::vector<ProjectText> texts;
};
// The page's pictures become `images`, in their paint order.
struct SetPageImages {
  size_t page = 0;
  std::vector<ProjectImage> images;
};
// The page's objects take the layers of `layers`, which has as many of each kind as the page.
struct SetPageLayers {
  size_t page = 0;
  PageLayers layers;
};
// The site's language, icon and script library become those of `settings`.
struct SetSiteSettings {
  SiteSettings settings;
};
struct SetFolders {
  TextList folders;
};
struct SetPublishFolders {
  TextList folders;
};

}  // namespace project_edit

using ProjectEdit =
    std::variant<project_edit::SetElementRects, project_edit::SetElementRecord, project_edit::InsertElement,
                 project_edit::RemoveElement, project_edit::SetPageFields, project_edit::InsertPage,
                 project_edit::RemovePage, project_edit::MovePage, project_edit::SetPageTexts,
                 project_edit::SetPageImages, project_edit::SetPageLayers, project_edit::SetSiteSettings,
                 project_edit::SetFolders, project_edit::SetPublishFolders>;

// Makes `edit` to `project` and returns the edit that takes it back. The places it names must be
// in the project (an insert's place may be one past the last).
ProjectEdit ApplyEdit(Project& project, ProjectEdit edit);

// Whether making `edit` would leave `project` as it is: a change of a value to the value there.
bool ChangesNothing(const Project& project, const ProjectEdit& edit);

// Whether `later`, made after `earlier`, sets the same value of the same thing, so that a history
// keeping the value from before `earlier` needs nothing of `later` to take both back.
bool SetsTheSameAs(const ProjectEdit& earlier, const ProjectEdit& later);

// About how many bytes the edit holds, for a history that keeps its memory within a limit.
size_t BytesHeld(const ProjectEdit& edit);

// The folders, pages and publish folders of `project` without any page's elements: what the
// site's rules check, at the cost of the names alone.
Project SiteOf(const Project& project);

SiteSettings SiteSettingsOf(const Project& project);
