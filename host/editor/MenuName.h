#pragma once

#include <cstdint>
#include <string>

// How the editor names a radial menu to the designer, by its id as the publish warnings count
// it: "Radial Menu 2" (the property sheet's title, Delete Page's list of menus).
inline std::string MenuName(int32_t id) { return "Radial Menu " + std::to_string(id); }
