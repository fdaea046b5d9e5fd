#pragma once

#include <array>
#include <type_traits>

#include "element/MenuItem.h"

// The parts of the two kinds of menu item that storing, loading, copying and moving them go
// through one by one.
namespace item_fields {

constexpr size_t kTextCount = 5;

// The five texts of an item in record order.
template <typename Item>
auto TextsOf(Item& item) {
  return std::array<decltype(&item.m_strText), kTextCount>{&item.m_strText, &item.m_strURL, &item.m_strTarget,
                                                           &item.m_strIcon, &item.m_strTitle};
}

// Only the editor's items carry the expanded flag; the clipboard's form does not.
template <typename Item>
constexpr bool kHasExpandedFlag = std::is_same_v<std::remove_const_t<Item>, CMenuItem>;

}  // namespace item_fields
