#pragma once

#include "element/MenuItem.h"
#include "platform/qt/Clipboard.h"

// Menu items travel over the clipboard under this format name, registered when the module
// starts (ModuleStart.cpp); the payload is the clipboard item list of the records.
inline constexpr char16_t kMenuDataFormatName[] = u"PVX_MENU_DATA";
extern ClipboardFormat g_cfMenuData;

// Puts `records` on the clipboard as its only content.
void CopyItemsToClipboard(const CMenuBarItemArray& records);

// Whether the clipboard offers menu items.
bool ClipboardOffersMenuItems();

// Reads the records the clipboard offers into `records` and returns whether there was at least
// one; false when the clipboard offers none. A payload that cannot be read throws
// ArchiveEndOfFile and leaves `records` as it was.
bool PasteItemsFromClipboard(CMenuBarItemArray& records);
