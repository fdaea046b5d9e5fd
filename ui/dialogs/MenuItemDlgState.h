#pragma once

#include <array>

#include "platform/Text.h"

class CMenuItem;
class CSiteNode;
class CSiteStructure;

// The menu item dialog without its window: its members, what its controls show beyond them,
// and every rule by which it recognises a stored URL and rebuilds it. The dialog reads its
// controls into this state, runs one of the handlers, and shows the state again.
class MenuItemDlgState {
 public:
  // Link To entries; the smartlink kind has no entry of its own.
  enum LinkType { kExternalLink = 0, kPageLink = 1, kEmailLink = 2, kFileLink = 3, kSmartLink = 4 };
  // Target kind entries.
  enum TargetType { kSameWindow = 0, kNewWindow = 1, kOtherWindow = 2 };
  // The controls that share one place; the layout of a link kind shows some of them.
  enum SharedControl { kUrlField, kPageNameField, kFileNameField, kSmartLinkList, kSelectButton, kBrowseButton };
  static constexpr int kSharedControlCount = 6;

  struct Layout {
    std::array<bool, kSharedControlCount> shown;
    const char16_t* urlLabel;
    bool bookmarksEnabled;
    bool targetKindEnabled;
  };

  static constexpr char16_t kNoPageChosen[] = u"Click 'Select' to choose a page";
  static constexpr std::array<const char16_t*, 4> kLinkTypeEntries = {u"External web address", u"Page in this project",
                                                                      u"Email address", u"File"};
  static constexpr std::array<const char16_t*, 3> kTargetTypeEntries = {
      u"Open in the same browser window", u"Open in a new browser window", u"Open in another window or frame"};
  static constexpr std::array<const char16_t*, 4> kTargetValueEntries = {u"_blank", u"_self", u"_parent", u"_top"};
  static constexpr std::array<const char16_t*, 8> kSmartLinkEntries = {u"Parent Page",
                                                                       u"Child Page",
                                                                       u"Next Page",
                                                                       u"Previous Page ",
                                                                       u"Back",
                                                                       u"Close the current browser window",
                                                                       u"Print the current page",
                                                                       u"Reload Page"};
  static constexpr std::array<const char16_t*, 8> kSmartLinkUrls = {
      u"smartlink://parent", u"smartlink://child", u"smartlink://next",  u"smartlink://previous",
      u"smartlink://back",   u"smartlink://close", u"smartlink://print", u"smartlink://reload"};

  static const Layout& LayoutOf(LinkType kind);

  // The dialog set to edit `item`: its text, URL, target and icon name.
  void SetItem(const CMenuItem& item);
  // What the dialog hands back: text, URL, target and icon name.
  CMenuItem ItemTexts() const;
  // What the target value box shows for `target`: its first entry that begins with it, letter
  // case aside, else `target` as it is.
  static Text ShownTarget(TextView target);

  // The dialog's initialisation, once the caller's members are in place (the URL history and the
  // icon list are the window's).
  void Initialise();
  // The Link To list's selection changed.
  void OnLinkTypeChange();
  // The target kind list's selection changed.
  void OnTargetTypeChange();
  // The bookmark list's selection changed.
  void OnBookmarkChange();
  // The smartlink list's selection changed: the URL becomes the chosen smartlink's.
  void OnSmartLinkChange();
  // The Select Page dialog closed with OK on `page`.
  void OnPageSelected(CSiteNode& page);
  // The file dialog closed with OK on `path`.
  void OnFileChosen(TextView path);
  // OK, once the URL history has been offered the URL field's text: a file link gets its URL.
  void OnOK();

  bool OkEnabled() const { return !m_strText.empty(); }
  bool TargetValueEnabled() const { return m_nTargetType == kOtherWindow; }
  const Layout& CurrentLayout() const { return LayoutOf(m_nLayout); }
  const char16_t* Caption() const { return m_bNewItem ? u"Add Menu Item" : u"Edit Menu Item"; }

  // Members, as the caller and the data exchange see them.
  bool m_bNewItem = true;
  CSiteStructure* m_pSiteStructure = nullptr;
  CSiteNode* m_pCurrentPage = nullptr;
  Text m_strText;
  Text m_strURL;
  Text m_strPageName;
  int m_nLinkType = kExternalLink;
  Text m_strTarget;
  Text m_strFileName;
  int m_nTargetType = -1;
  int m_nSmartLink = 0;
  Text m_strIcon;

  // What the controls show beyond the members.
  TextList m_Bookmarks;
  int m_nBookmark = -1;
  LinkType m_nLayout = kExternalLink;
  // Where a change of link kind puts the focus: the Select button for a page link, else the
  // field the link is typed into.
  SharedControl m_FocusAfterLinkChange = kUrlField;

 private:
  // Fills the bookmark list from `page`, or from the current page when null; with neither, the
  // list keeps its entries.
  void FillBookmarks(CSiteNode* page);
  void SelectEmptyBookmark();
  void ShowLinkTypeOf(TextView url);
  void ShowPageOrBookmarkLink(TextView url);
  void ShowSchemeLink(TextView url, TextView scheme);
  void Choose(LinkType kind);
};
