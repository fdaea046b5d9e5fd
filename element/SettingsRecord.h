#pragma once

#include <cstdint>

#include "element/MenuItem.h"
#include "platform/DeviceContext.h"
#include "platform/Export.h"
#include "platform/Text.h"
#include "platform/TextMap.h"

// The settings the element stores with the project, in their order of declaration, each with
// its default. Colours are 0x00BBGGRR.
struct SPOKEWISE_EXPORT SettingsRecord {
  int m_nID = 0;
  CMenuItemArray m_MenuItems;
  COLORREF m_clrText = 0xFFFFFF;
  COLORREF m_clrBackground = 0x424242;
  COLORREF m_clrTextHover = 0x000000;
  COLORREF m_clrBackgroundHover = 0xA9A9A9;
  COLORREF m_clrBorder = 0x424242;
  COLORREF m_clrBorderHover = 0xA9A9A9;
  Text m_strFontName = u"Arial";
  int m_nFontSize = 10;
  int m_nReserved1 = 0;
  // 0 Normal, 1 Italic, 2 Bold, 3 Bold Italic.
  int m_nFontStyle = 0;
  // 0 none, 1 slide, 2 fade, 3 rotate, 4 scale.
  int m_nAnimation = 1;
  int m_nDuration = 500;
  // 0 linear, 1 ease, 2 ease-in, 3 ease-out, 4 ease-in-out, 5 cubic-bezier.
  int m_nEasing = 5;
  int m_nReserved2 = 1;
  int m_nButtonSize = 72;
  int m_nMainBorderWidth = 0;
  int m_nBorderWidth = 0;
  int m_nIconSize = 32;
  COLORREF m_clrIcon = 0xFFFFFF;
  COLORREF m_clrMainBorder = 0x424242;
  COLORREF m_clrMainBackground = 0x424242;
  COLORREF m_clrIconHover = 0xFFFFFF;
  COLORREF m_clrMainBorderHover = 0x424242;
  COLORREF m_clrMainBackgroundHover = 0x424242;
  int m_bCloseOnClick = 0;
  int m_nStartAngle = 0;
  int m_nEndAngle = 360;
  int m_nRadius = 250;
  // Font size in points per breakpoint key; see CPavixExtension::StoreBreakpointData.
  TextMap m_BreakpointData;
};

// The element's record as the project file holds it (version 101).
void StoreRecord(Archive& ar, const SettingsRecord& record);
// Reads a record into `record`, whose map keeps the pairs the record does not replace. A record
// that ends early raises ArchiveEndOfFile with `record` partly read: callers read into a fresh one.
void LoadRecord(Archive& ar, SettingsRecord& record);
