#pragma once

#include <cstddef>
#include <string>

#include "host/project/Project.h"

// A project of `pages` pages as a person builds a site: ten pages to a folder, every third page
// at the site's top, every page with a bookmark and every fifth with two. Its site structure text
// (SiteStructureText) takes about a hundred bytes a page.
inline Project SiteOfPages(size_t pages) {
  Project project;
  for (size_t folder = 0; folder * 10 < pages; ++folder)
    project.folders.push_back(u"Folder " + text::FromAscii(std::to_string(folder)));
  for (size_t page = 0; page < pages; ++page) {
    const Text number = text::FromAscii(std::to_string(page));
    ProjectPage added{u"Page " + number, u"page" + number + u".html", {}};
    if (page % 3 != 0) added.folder = project.folders[page / 10];
    added.bookmarks.push_back({u"top", {0, 0}});
    if (page % 5 == 0) added.bookmarks.push_back({u"section-" + number, {0, 400}});
    project.pages.push_back(std::move(added));
  }
  return project;
}
