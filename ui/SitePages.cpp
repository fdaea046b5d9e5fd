#include "ui/SitePages.h"

#include <algorithm>
#include <vector>

namespace site_pages {

namespace {

// The first node below the root that `match` accepts, in pre-order.
// The first node below the root that `match` accepts, in pre-order. Each node on the stack
// walks its own children, so the walks nest as the document allows.
template <typename Match>
CSiteNode* FindFirst(CSiteStructure& site, Match&& match) {
  struct Frame {
    CSiteNode* node;
    bool started;
  };
  std::vector<Frame> stack{{&site.m_Root, false}};
  while (!stack.empty()) {
    Frame& frame = stack.back();
    CSiteNode* child = frame.started ? site.GetNextChild(frame.node) : site.GetFirstChild(frame.node);
    frame.started = true;
    if (!child) {
      stack.pop_back();
      continue;
    }
    if (match(*child)) return child;
    stack.push_back({child, false});
  }
  return nullptr;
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
  for (CSiteNode* child = site.GetFirstChild(&page); child; child = site.GetNextChild(&page))
    if (text::EqualsNoCase(child->m_strName, u"bookmark")) entries.push_back(site.GetAttribute(child, u"name"));
  std::stable_sort(entries.begin() + 1, entries.end(),
                   [](const Text& a, const Text& b) { return text::ToLowerCopy(a) < text::ToLowerCopy(b); });
  return entries;
}

}  // namespace site_pages
