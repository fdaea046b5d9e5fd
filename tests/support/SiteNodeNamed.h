#pragma once

#include "site/SiteStructure.h"

// The first node of `site` in pre-order whose "name" attribute is `name`, letter case kept; null
// when there is none.
inline CSiteNode* SiteNodeNamed(CSiteStructure& site, TextView name) {
  CSiteNode* found = nullptr;
  VisitSitePreorder(site.m_Root, [&](CSiteNode& node, int) {
    if (site.GetAttribute(&node, u"name") != name) return SiteWalk::IntoChildren;
    found = &node;
    return SiteWalk::Stop;
  });
  return found;
}
