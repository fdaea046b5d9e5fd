/*
 * Works out which kind of link a stored URL is and keeps URL, target, bookmark and layout
 * consistent as the user changes them, without touching a control. Initialise finds the current
 * page, fills its bookmarks and classifies the URL by its scheme, or by page and bookmark when it
 * has no colon; Choose records the result. Later handlers rewrite m_strURL at once, except for a
 * file link, whose URL is put together in OnOK. Handlers expect the members to have been read from
 * the controls just before.
 */
#include "ui/dialogs/MenuItemDlgState.h"

#include "element/MenuItem.h"
#include "site/SitePageLookup.h"
#include "site/SiteStructure.h"

namespace {

using State = MenuItemDlgState;

//                                  URL    page   file   smart  Select Browse
constexpr State::Layout kLayouts[] = {
    {{true, false, false, false, false, false}, u"&URL:", false, true},     // external web address
    {{false, true, false, false, true, false}, u"&Page:", true, true},      // page in this project
    {{true, false, false, false, false, false}, u"T&o:", false, false},     // e-mail address
    {{false, false, true, false, false, true}, u"Filename:", false, true},  // file
    {{false, false, false, true, false, false}, u"Type:", false, true},     // smartlink
};

// Searched for when a file URL is taken apart and put in front again by OnOK, so both directions
// must use the same text.
constexpr char16_t kFileMarker[] = u"file://";

bool Contains(TextView text, TextView part) { return text.find(part) != TextView::npos; }

// The text before the first "#", all of it when there is none.
TextView BeforeHash(TextView url) { return url.substr(0, url.find(u'#')); }

// The page file name of a page link without its extension: "./docs/about.html" gives "about".
Text PageNameOf(TextView url) {
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole text is taken as the
  // name.
  TextView name = url.substr(url.rfind(u'/') + 1);
  const size_t dot = name.rfind(u'.');
  if (dot != TextView::npos) name = name.substr(0, dot);
  return Text(name);
}

}  // namespace

// The enum value is the row number, so the rows of kLayouts must stay in LinkType order.
const State::Layout& MenuItemDlgState::LayoutOf(LinkType kind) { return kLayouts[kind]; }

// Only copies the texts; Initialise must run afterwards to derive link kind, target kind and
// bookmarks from them.
void MenuItemDlgState::SetItem(const CMenuItem& item) {
  m_bNewItem = false;
  m_strText = item.m_strText;
  m_strURL = item.m_strURL;
  m_strTarget = item.m_strTarget;
  m_strIcon = item.m_strIcon;
}

CMenuItem MenuItemDlgState::ItemTexts() const {
  CMenuItem texts;
  texts.m_strText = m_strText;
  texts.m_strURL = m_strURL;
  texts.m_strTarget = m_strTarget;
  texts.m_strIcon = m_strIcon;
  return texts;
}

Text MenuItemDlgState::ShownTarget(TextView target) {
  // An empty target would otherwise count as the beginning of the first entry and turn into
  // "_blank".
  if (target.empty()) return Text();
  for (TextView entry : kTargetValueEntries)
    if (entry.size() >= target.size() && text::EqualsNoCase(entry.substr(0, target.size()), target)) return Text(entry);
  return Text(target);
}

void MenuItemDlgState::Initialise() {
  // The current page has to be known before FillBookmarks(nullptr), which falls back on it.
  if (m_pSiteStructure) m_pCurrentPage = site_page_lookup::FindCurrentPage(*m_pSiteStructure);
  FillBookmarks(nullptr);
  // An empty target counts as the same window; "_parent", "_top" and frame names fall under the
  // other window kind.
  if (m_strTarget.empty() || text::EqualsNoCase(m_strTarget, u"_self"))
    m_nTargetType = kSameWindow;
  else if (text::EqualsNoCase(m_strTarget, u"_blank"))
    m_nTargetType = kNewWindow;
  else
    m_nTargetType = kOtherWindow;
  m_strTarget = ShownTarget(m_strTarget);
  ShowLinkTypeOf(m_strURL);
  // An empty URL has just been classified as external; this makes a page link the starting kind
  // instead, with no page chosen.
  if (m_strURL.empty()) {
    m_nLinkType = kPageLink;
    OnLinkTypeChange();
  }
}

void MenuItemDlgState::ShowLinkTypeOf(TextView url) {
  const size_t colon = url.find(u':');
  if (colon == TextView::npos)
    ShowPageOrBookmarkLink(url);
  else
    ShowSchemeLink(url, url.substr(0, colon));
}

// The page is looked up first because FillBookmarks(page) replaces the list that the part after
// "#" is then searched in. For "#top" alone, the list is still the current page's: if it holds
// "top" the link is a page link, otherwise an external one.
void MenuItemDlgState::ShowPageOrBookmarkLink(TextView url) {
  m_strPageName = kNoPageChosen;
  bool pageFound = false;
  if (Contains(url, u"./")) {
    const Text name = PageNameOf(url);
    if (CSiteNode* page = m_pSiteStructure ? site_page_lookup::FindPageByName(*m_pSiteStructure, name) : nullptr) {
      pageFound = true;
      m_strPageName = name;
      Choose(kPageLink);
      FillBookmarks(page);
    }
  }
  const size_t hash = url.find(u'#');
  if (hash != TextView::npos) {
    const TextView bookmark = url.substr(hash + 1);
    m_nBookmark = -1;
    for (size_t i = 0; i < m_Bookmarks.size(); ++i)
      if (text::EqualsNoCase(m_Bookmarks[i], bookmark)) {
        m_nBookmark = static_cast<int>(i);
        break;
      }
    Choose(m_nBookmark >= 0 ? kPageLink : kExternalLink);
  } else if (!pageFound) {
    Choose(kExternalLink);
  }
}

void MenuItemDlgState::ShowSchemeLink(TextView url, TextView scheme) {
  // Lower-casing lets "MAILTO:" match as well.
  const Text lowered = text::ToLowerCopy(scheme);
  if (lowered == u"mailto") {
    Choose(kEmailLink);
  } else if (lowered == u"file") {
    Choose(kFileLink);
    const size_t marker = url.find(kFileMarker);
    if (marker != TextView::npos) m_strFileName = Text(url.substr(marker + TextView(kFileMarker).size()));
  } else if (lowered == u"smartlink") {
    Choose(kSmartLink);
    for (size_t i = 0; i < kSmartLinkUrls.size(); ++i)
      if (url == kSmartLinkUrls[i]) m_nSmartLink = static_cast<int>(i);
  } else {
    Choose(kExternalLink);
  }
}

// The layout is kept apart from the list index because the index alone cannot tell a smartlink
// from no selection.
void MenuItemDlgState::Choose(LinkType kind) {
  m_nLayout = kind;
  // The smartlink kind has no entry, so the Link To list then shows no selection.
  m_nLinkType = kind == kSmartLink ? -1 : kind;
}

void MenuItemDlgState::OnLinkTypeChange() {
  switch (m_nLinkType) {
    case kExternalLink:
      // A URL with "./" survives the switch to an external link, so a chosen page's relative
      // address can be edited by hand.
      if (!Contains(m_strURL, u"./")) m_strURL = u"http://";
      break;
    case kPageLink:
      m_strURL.clear();
      m_strPageName = kNoPageChosen;
      break;
    case kEmailLink:
      m_strURL = u"mailto:";
      m_strTarget.clear();
      m_nTargetType = kSameWindow;
      break;
    case kFileLink:
      m_strURL = kFileMarker;
      m_strTarget.clear();
      m_nTargetType = kSameWindow;
      break;
    // Leaves for -1 too, before the value is cast to LinkType and used as an index into the four
    // entries of kFocus.
    default: return;
  }
  m_nLayout = static_cast<LinkType>(m_nLinkType);
  SelectEmptyBookmark();
  static constexpr SharedControl kFocus[] = {kUrlField, kSelectButton, kUrlField, kFileNameField};
  m_FocusAfterLinkChange = kFocus[m_nLinkType];
}

// Choosing the other window kind empties the target, ready for a name to be entered in the value
// box.
void MenuItemDlgState::OnTargetTypeChange() {
  static constexpr const char16_t* kTargets[] = {u"_self", u"_blank", u""};
  if (m_nTargetType >= 0 && m_nTargetType <= kOtherWindow) m_strTarget = kTargets[m_nTargetType];
}

void MenuItemDlgState::OnBookmarkChange() {
  if (m_nBookmark < 0 || static_cast<size_t>(m_nBookmark) >= m_Bookmarks.size()) return;
  const Text& entry = m_Bookmarks[static_cast<size_t>(m_nBookmark)];
  // The empty entry only takes a bookmark off; a link without one stays as it is.
  if (entry.empty()) {
    // BeforeHash returns a view into m_strURL, so a separate Text is built before the assignment.
    m_strURL = Text(BeforeHash(m_strURL));
  } else if (m_nLinkType == kPageLink) {
    // Cutting at "#" first replaces an old bookmark: "./about.html#old" with "top" gives
    // "./about.html#top". With an empty URL the result is "#top".
    m_strURL = Text(BeforeHash(m_strURL)) + u"#" + entry;
  }
}

void MenuItemDlgState::OnSmartLinkChange() {
  if (m_nSmartLink >= 0 && static_cast<size_t>(m_nSmartLink) < kSmartLinkUrls.size())
    m_strURL = kSmartLinkUrls[static_cast<size_t>(m_nSmartLink)];
}

// The page must come from m_pSiteStructure, which is used here without a null test. FillBookmarks
// leaves no selection, so SelectEmptyBookmark has to follow it.
void MenuItemDlgState::OnPageSelected(CSiteNode& page) {
  m_strPageName = m_pSiteStructure->GetAttribute(&page, u"name");
  m_strURL = m_pSiteStructure->GetAttribute(&page, u"url");
  FillBookmarks(&page);
  m_nLinkType = kPageLink;
  SelectEmptyBookmark();
}

void MenuItemDlgState::OnFileChosen(TextView path) { m_strFileName = Text(path); }

void MenuItemDlgState::OnOK() {
  if (m_nLinkType == kFileLink) m_strURL = kFileMarker + m_strFileName;
}

void MenuItemDlgState::FillBookmarks(CSiteNode* page) {
  // A page, given or current, implies that m_pSiteStructure is set, which is why it can be
  // dereferenced below.
  if (!page) page = m_pCurrentPage;
  if (!page) return;
  m_Bookmarks = site_page_lookup::BookmarkEntries(*m_pSiteStructure, *page);
  m_nBookmark = -1;
}

// Takes entry 0 to be the empty one; an empty list gets no selection.
void MenuItemDlgState::SelectEmptyBookmark() { m_nBookmark = m_Bookmarks.empty() ? -1 : 0; }
