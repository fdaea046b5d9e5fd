/*
 * Passes menu records through the clipboard as archive bytes, stored and read under the single
 * format g_cfMenuData.
 */
#include "ui/sheet/MenuClipboard.h"

#include "platform/Archive.h"

ClipboardFormat g_cfMenuData = 0;

void CopyItemsToClipboard(const CMenuBarItemArray& records) {
  Archive ar;
  StoreItems(ar, records);
  SetClipboardData(g_cfMenuData, ar.TakeBytes());
}

bool ClipboardOffersMenuItems() { return IsClipboardFormatAvailable(g_cfMenuData); }

bool PasteItemsFromClipboard(CMenuBarItemArray& records) {
  const auto payload = GetClipboardData(g_cfMenuData);
  if (!payload) return false;
  Archive ar(payload->data(), payload->size());
  // Filled first, so that a throw from LoadItems or an empty list leaves the caller's `records`
  // alone.
  CMenuBarItemArray read;
  LoadItems(ar, read);
  if (read.IsEmpty()) return false;
  records = std::move(read);
  return true;
}
