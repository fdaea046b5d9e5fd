#pragma once

#include <QColor>

#include "platform/DeviceContext.h"

// Colours between the stored form 0x00BBGGRR and Qt's; bits 24 to 31 are ignored.
QColor ToQColor(COLORREF color);
COLORREF ToColorRef(const QColor& color);
