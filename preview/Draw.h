#pragma once

#include "element/ElementData.h"
#include "platform/DeviceContext.h"
#include "platform/Geometry.h"

// The closed trigger as the design view shows it, in `rect` on `dc`: the round button in the
// main colours with the three-bar icon. The sub-buttons are not drawn. Nothing without a device
// or a rectangle.
void DrawElement(const ElementData& element, HDC dc, const RECT* rect);
