/*
 * Answers the host's calls on one menu element, mostly by handing its data to free functions that
 * make the page texts, files and drawing. SetDefaults and loading replace the settings as a whole:
 * each fills a separate SettingsRecord and moves it over the base part, leaving position, site
 * structure, publish folders and current breakpoint alone. Items are addressed by depth-first
 * number from 0, by a walk in GetMenuItem and by a cached pointer list in GetURL and SetURL.
 */
#include "core/PavixExtension.h"

#include "core/PropertiesEditor.h"
#include "output/LinkedFiles.h"
#include "output/Markup.h"
#include "output/Stylesheet.h"
#include "platform/TextFormat.h"
#include "preview/Draw.h"

namespace {
const char16_t* const kDefaultCaptions[] = {u"Email", u"Facebook", u"Instagram", u"Twitter", u"YouTube"};
}

CPavixExtension::CPavixExtension() { SetDefaults(); }

CPavixExtension::~CPavixExtension() = default;

void CPavixExtension::SetDefaults() {
  // Items and breakpoint entries move into the fresh record first, or the assignment below would
  // lose them. The captions go in after the items already there, so each call adds five more.
  SettingsRecord defaults;
  defaults.m_MenuItems = std::move(m_MenuItems);
  defaults.m_BreakpointData = std::move(m_BreakpointData);
  static_cast<SettingsRecord&>(*this) = std::move(defaults);
  CMenuItem item;
  for (const char16_t* caption : kDefaultCaptions) {
    item.m_strText = caption;
    m_MenuItems.Add(item);
  }
  // The font size has just been reset, so the entry of the current breakpoint is rewritten to
  // match.
  StoreBreakpointData();
}

void CPavixExtension::StoreBreakpointData() {
  m_BreakpointData.Set(IntToString(m_nCurrentBreakpoint), IntToString(m_nFontSize));
}

void CPavixExtension::LoadBreakpointData(int key, int) {
  // The key becomes current even when nothing is stored under it; the font size then stays as it
  // was.
  m_nCurrentBreakpoint = key;
  if (const Text* value = m_BreakpointData.Find(IntToString(key)))
    m_nFontSize = text::ParseLeadingInt(ExtractField(*value, 0, u'|'));
}

void CPavixExtension::Serialize(Archive& ar) {
  if (ar.IsStoring()) {
    StoreRecord(ar, *this);
    return;
  }
  // Into a fresh record, so that a record that ends early leaves the element as it was.
  SettingsRecord loaded;
  // LoadRecord starts from the entries already held. They are copied, not moved, so the element
  // still has them if loading throws.
  for (const auto& [key, value] : m_BreakpointData) loaded.m_BreakpointData.Set(key, value);
  LoadRecord(ar, loaded);
  static_cast<SettingsRecord&>(*this) = std::move(loaded);
}

void CPavixExtension::Properties(HWND parent) { properties_editor::Open(*this, parent); }

void CPavixExtension::Move(const RECT* rect) {
  if (rect) m_rect = *rect;
}

void CPavixExtension::SetID(int id) { m_nID = id; }

void CPavixExtension::SetSiteStructure(const char16_t* siteText) { m_SiteStructure.Parse(text::FromHost(siteText)); }

void CPavixExtension::SetPublishFolders(const TextList& folders) {
  TextList copy(folders);
  m_PublishFolders.swap(copy);
}

// Items by number.

CMenuItem* CPavixExtension::GetMenuItem(int index, int& counter, CMenuItem* parent) {
  CMenuItem* found = nullptr;
  VisitPreorder(parent ? parent->m_SubItems : m_MenuItems, [&](CMenuItem& item) {
    // Counts before comparing, so a counter of -1 gives the first item number 0. With items A
    // (sub-item B) and C, index 2 finds C; a failed search leaves the counter advanced by the
    // items visited.
    if (++counter == index) found = &item;
    return found == nullptr;
  });
  return found;
}

int CPavixExtension::GetURLCountMenu(const CMenuItem& item) const { return CountDescendants(item); }

int CPavixExtension::GetURLCount() { return CountItems(m_MenuItems); }

CMenuItem* CPavixExtension::ItemByNumber(int index) {
  // The generation is shared by all item arrays, so a change in another element also causes a
  // rebuild, which costs time only. The pointers go stale when items move, hence the check before
  // each use. Editing an item's texts keeps the list.
  if (m_preorderGeneration != item_array::ShapeGeneration()) {
    m_preorder.clear();
    VisitPreorder(m_MenuItems, [&](CMenuItem& item) { return m_preorder.push_back(&item), true; });
    m_preorderGeneration = item_array::ShapeGeneration();
  }
  if (index < 0 || static_cast<size_t>(index) >= m_preorder.size()) return nullptr;
  return m_preorder[static_cast<size_t>(index)];
}

Text CPavixExtension::GetURL(int index) {
  const CMenuItem* item = ItemByNumber(index);
  return item ? item->m_strURL : Text();
}

// A number outside the list changes nothing.
void CPavixExtension::SetURL(int index, const char16_t* url) {
  if (CMenuItem* item = ItemByNumber(index)) item->m_strURL = text::FromHost(url);
}

// The page texts, the linked files and the drawing, from the element's data.

void CPavixExtension::Draw(HDC dc, const RECT* rect) { DrawElement(*this, dc, rect); }
Text CPavixExtension::GetHtml(const char16_t*) { return MenuHtml(*this); }
Text CPavixExtension::GetCSS() { return MenuCss(*this); }
Text CPavixExtension::GetBreakPointCSS(int, int, int key, int) { return BreakpointCss(*this, key); }
Text CPavixExtension::GetDocumentReadyScript() { return ToggleScript(*this); }
void CPavixExtension::IncludeResource(TextList& resources) { AddScriptLibrary(resources); }
void CPavixExtension::IncludeFonts(TextList& fonts) { AddFont(*this, fonts); }
Text CPavixExtension::GetEasing() const { return Easing(*this); }

// The leading :: reaches the free function, which this member's name would otherwise hide.
int CPavixExtension::CopyFiles(const char16_t* root, const char16_t*) {
  ::CopyFiles(*this, text::FromHost(root));
  return 1;
}

Text CPavixExtension::GetRealURL(TextView url) { return RealURL(*this, url); }
Text CPavixExtension::GetPublishSubFolder(TextView path) { return PublishSubFolder(*this, path); }
Text CPavixExtension::PrepareImagesFolder(TextView root, TextView filePath) {
  return ::PrepareImagesFolder(*this, root, filePath);
}
void CPavixExtension::CopyLinkedFiles(TextView root, const CMenuItem& item) { ::CopyLinkedFiles(*this, root, item); }

// Constant answers.

int CPavixExtension::GetVersion() { return 10; }
int CPavixExtension::UseDIV() { return 1; }
void CPavixExtension::GetMinimumSize(int& width, int& height) { width = height = 16; }
int CPavixExtension::IncludePngFix() { return 0; }
Text CPavixExtension::GetHeaderHtml() { return {}; }
Text CPavixExtension::GetBkColor() { return {}; }
Text CPavixExtension::GetUniqueName() { return {}; }
void CPavixExtension::SetUniqueName(const char16_t*) {}
Text CPavixExtension::GetAssetFileName(int) { return {}; }
void CPavixExtension::SetAssetFileName(int, const char16_t*) {}
Text CPavixExtension::GetTheme() { return {}; }
Text CPavixExtension::GetBkImage() { return {}; }
Text CPavixExtension::GetStartofPageHTML() { return {}; }
Text CPavixExtension::GetBeginOfBodyHTML() { return {}; }
Text CPavixExtension::GetEndOfBodyHTML() { return {}; }
int CPavixExtension::GetAssetCount() { return 0; }
int CPavixExtension::GetDisplayMode() { return 0; }
void CPavixExtension::SetRootFolder(const char16_t*) {}
void CPavixExtension::SetSharedFolder(const char16_t*) {}
void CPavixExtension::SetStyleSheet(const char16_t*) {}
