#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The icons of the Font Awesome 4.6 font that the icon list offers, by name in the list's order,
// each with the code point of its glyph in the font's private-use range. Three code points carry
// two names each (facebook and facebook-f, inr and rupee, circle-thin and genderless).
struct IconTableEntry {
  std::u16string_view name;
  char16_t codePoint;
};

inline constexpr size_t kIconCount = 636;
extern const std::array<IconTableEntry, kIconCount> IconTable;
