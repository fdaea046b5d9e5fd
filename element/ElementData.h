#pragma once

#include "element/SettingsRecord.h"
#include "platform/Geometry.h"
#include "platform/Text.h"
#include "site/SiteStructure.h"

// What one radial menu element holds besides its stored settings: where it is on the page, the
// site structure the host last handed it, the folders linked files are published to, and the
// breakpoint being edited. The page texts (output/) and the drawing (preview/) are functions
// over it; the element (core/) adds the host's operations.
struct SPOKEWISE_EXPORT ElementData : SettingsRecord {
  RECT m_rect;
  CSiteStructure m_SiteStructure;
  TextList m_PublishFolders;
  int m_nCurrentBreakpoint = -1;
};
