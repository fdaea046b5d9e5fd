#pragma once

#include <cstddef>

#include "host/project/Project.h"

class CPavixExtension;

// The host's pass over an element's links (GetURLCount, GetURL, SetURL) before the page is
// written. Smart links, which name a browser action or a page by its place in the site, become
// plain links; every other link is left to the element. This host's site is the project's pages
// in order, the first being the home page and every other page its child:
//
//   smartlink://back      javascript:history.back()
//   smartlink://close     javascript:window.close()
//   smartlink://print     javascript:window.print()
//   smartlink://reload    javascript:location.reload()
//   smartlink://next      the next page's file           (the last page: #)
//   smartlink://previous  the previous page's file       (the first page: #)
//   smartlink://parent    the home page's file           (the home page: #)
//   smartlink://child     the second page's file, from the home page only (elsewhere: #)
//   smartlink://other     #
//
// "#" keeps the visitor on the page.
void ResolveLinks(CPavixExtension& element, const Project& project, size_t pageIndex);

// One smart link ("smartlink://..."), as the table above has it, on page `pageIndex`.
Text ResolveSmartLink(TextView url, const Project& project, size_t pageIndex);

constexpr TextView kSmartLink = u"smartlink://";
