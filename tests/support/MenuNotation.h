#pragma once

#include <QString>

#include "element/MenuItem.h"

// Menu trees written as text, for tables of cases: captions separated by ",", sub-items in
// parentheses, and "-" after a caption whose item is collapsed. "A(A1(A1a),A2-(x)),B" is A with
// the sub-items A1 (with A1a) and a collapsed A2 (with x), then B. Every item's URL is its
// caption followed by ".html".
namespace menu_notation {

CMenuItemArray Parse(const QString& notation);
// The same form of `items`; "-" is written only for a collapsed item that has sub-items.
QString Describe(const CMenuItemArray& items);

}  // namespace menu_notation
