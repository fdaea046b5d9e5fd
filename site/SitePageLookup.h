#pragma once

#include "platform/Text.h"
#include "site/SiteStructure.h"

// What the menu item dialog looks up in the host's site structure. Each search runs depth first,
// in pre-order from the document's root, letter case aside, and returns the first node below the
// root that it finds, or null.
namespace site_page_lookup {

// The page being edited: the node whose "current_page" is "true".
CSiteNode* FindCurrentPage(CSiteStructure& site);
// The node whose "name" is `name`.
CSiteNode* FindPageByName(CSiteStructure& site, TextView name);
// The names of the "bookmark" children of `page`, in the order the bookmark list keeps them:
// the empty entry first, then sorted letter case aside.
TextList BookmarkEntries(CSiteStructure& site, CSiteNode& page);

}  // namespace site_page_lookup
