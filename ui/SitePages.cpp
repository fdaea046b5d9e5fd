#include "ui/SitePages.h"

#include <algorithm>
#include <vector>

namespace site_pages {

namespace {

template <typename Match>
CSiteNode* FindFirst(CSiteStructure& site, Match&& match) {
  std::vector<CSiteNode*> pending;
  auto queueChildren = [&pending](CSiteNode& node) {
    for (auto it = node.m_Children.rbegin(); it != node.m_Children.rend(); ++it) pending.push_back(it->get());
  };
  queueChildren(site.m_Root);
  while (!pending.empty()) {
    CSiteNode* node = pending.back();
    pending.pop_back();
    if (match(*node)) return node;
    queueChildren(*node);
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

TextList BookmarkEntries(const CSiteStructure& site, const CSiteNode& page) {
  TextList entries{Text()};
  for (const auto& child : page.m_Children)
    if (text::EqualsNoCase(child->m_strName, u"bookmark")) entries.push_back(site.GetAttribute(child.get(), u"name"));
  std::stable_sort(entries.begin() + 1, entries.end(),
                   [](const Text& a, const Text& b) { return text::ToLowerCopy(a) < text::ToLowerCopy(b); });
  return entries;
}

}  // namespace site_pages
