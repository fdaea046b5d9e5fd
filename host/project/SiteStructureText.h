#pragma once

#include <cstddef>
#include <limits>

#include "host/project/Project.h"

inline constexpr size_t kNoCurrentPage = std::numeric_limits<size_t>::max();

// The site structure text the elements of one page are given (SetSiteStructure): the project's
// pages at the site's top, in project order, then each folder with its pages; every page with
// its name (its file name without the extension), its url ("./" and the file name, as the item
// dialog writes page links) and its bookmarks; the page at `currentPage` marked as the one being
// edited. For a project of a home page with a bookmark and a folder Docs with one page:
//
//   <site>
//     <page name="index" url="./index.html" current_page="true">
//       <bookmark name="top"/>
//     </page>
//     <folder name="Docs">
//       <page name="guide" url="./guide.html"/>
//     </folder>
//   </site>
//
// A folder no page names is listed empty; a page whose folder the project lacks is listed at the
// top. The text has no escapes, so a double quote, "<" or ">" in a name, which SiteNames.h does
// not let a site have, is left out rather than let it end the value or the tag.
Text SiteStructureText(const Project& project, size_t currentPage = kNoCurrentPage);

// The site structure texts of every page of a project at once, made in one pass: the text with
// no page marked, and where each page's tag takes the mark, so that a page's own text costs one
// copy of it. Made again whenever the folders, pages or bookmarks change.
class SiteStructureTexts {
 public:
  explicit SiteStructureTexts(const Project& project);
  // SiteStructureText(project, page) of the project it was made from.
  Text For(size_t page) const;

 private:
  Text text_;
  // For each page, the offset in text_ where its current-page mark goes.
  std::vector<size_t> markAt_;
};
