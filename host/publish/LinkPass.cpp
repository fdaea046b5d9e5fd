/*
 * Replaces an element's smart links with links a browser can follow. ResolveLinks picks them out
 * by their prefix and ResolveSmartLink turns each into a script, a page's file name or "#".
 */
#include "host/publish/LinkPass.h"

#include "core/PavixExtension.h"

namespace {

struct BrowserAction {
  const char16_t* smartLink;
  const char16_t* script;
};

constexpr BrowserAction kBrowserActions[] = {
    {u"smartlink://back", u"javascript:history.back()"},
    {u"smartlink://close", u"javascript:window.close()"},
    {u"smartlink://print", u"javascript:window.print()"},
    {u"smartlink://reload", u"javascript:location.reload()"},
};

}  // namespace

Text ResolveSmartLink(TextView url, const Project& project, size_t page) {
  for (const BrowserAction& action : kBrowserActions)
    if (url == action.smartLink) return action.script;
  const size_t pages = project.pages.size();
  // The page is looked up only when `exists` holds, so the wrapped index that page - 1 gives on
  // the first page is never used. On the last of three pages, 3 < 3 fails and next gives "#".
  const auto fileOf = [&](bool exists, size_t index) { return exists ? project.pages[index].fileName : Text(u"#"); };
  if (url == u"smartlink://next") return fileOf(page + 1 < pages, page + 1);
  if (url == u"smartlink://previous") return fileOf(page > 0, page - 1);
  if (url == u"smartlink://parent") return fileOf(page > 0, 0);
  if (url == u"smartlink://child") return fileOf(page == 0 && pages > 1, 1);
  return u"#";
}

void ResolveLinks(CPavixExtension& element, const Project& project, size_t pageIndex) {
  const int count = element.GetURLCount();
  for (int index = 0; index < count; ++index) {
    const Text url = element.GetURL(index);
    if (!url.starts_with(kSmartLink)) continue;
    element.SetURL(index, ResolveSmartLink(url, project, pageIndex).c_str());
  }
}
