#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/DeviceContext.h"

// The colours of the palette popup with their English names. Cell i of the 14 by 10 grid shows
// entry i; all colours are distinct (Fuchsia is FE00FE and Aqua 00FEFE, so that they differ from
// Magenta and Cyan).
struct NamedColor {
  COLORREF color;
  std::u16string_view name;
};

inline constexpr int kNamedColorCount = 140;
extern const std::array<NamedColor, kNamedColorCount> NamedColorTable;
