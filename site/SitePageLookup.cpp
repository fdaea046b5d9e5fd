/*
 * Searches the tree with a pre-order walk that stops at the first match, and lists bookmarks from
 * the direct children of one page. Attributes are read through the document, which gives an empty
 * text for one that is absent.
 */
#include "site/SitePageLookup.h"

#include <algorithm>

namespace site_page_lookup {

namespace {

// The first node below the root that `match` accepts, in pre-order.
template <typename Match>
CSiteNode* FindFirst(CSiteStructure& site, Match&& match) {
  CSiteNode* found = nullptr;
  VisitSitePreorder(site.m_Root, [&](CSiteNode& node, int depth) {
    // The root is passed over even if it matches, but its children are still visited.
    if (depth == 0 || !match(node)) return SiteWalk::IntoChildren;
    found = &node;
    return SiteWalk::Stop;
  });
  return found;
}

}  // namespace

CSiteNode* FindCurrentPage(CSiteStructure& site) {
  return FindFirst(site, [&site](const CSiteNode& node) {
    return text::EqualsNoCase(site.GetAttribute(&node, u"current_page"), u"true");
  });
}

CSiteNode* FindPageByName(CSiteStructure& site, TextView name) {
  return FindFirst(site, [&site, name](const CSiteNode& node) {
    return text::EqualsNoCase(site.GetAttribute(&node, u"name"), name);
  });
}

TextList BookmarkEntries(CSiteStructure& site, CSiteNode& page) {
  TextList entries{Text()};
  // This moves the position `page` remembers, so it must not run inside another GetNextChild walk
  // over `page`.
  for (CSiteNode* child = site.GetFirstChild(&page); child; child = site.GetNextChild(&page))
    if (text::EqualsNoCase(child->m_strName, u"bookmark")) entries.push_back(site.GetAttribute(child, u"name"));
  // The leading empty entry stays out of the sort; names that differ only in case keep their text
  // order.
  std::stable_sort(entries.begin() + 1, entries.end(),
                   [](const Text& a, const Text& b) { return text::ToLowerCopy(a) < text::ToLowerCopy(b); });
  return entries;
}

}  // namespace site_page_lookup
