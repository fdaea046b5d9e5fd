#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/PavixExtension.h"
#include "platform/Text.h"

// Exact page text for the tests: one literal per line (trailing blanks stay visible inside the
// quotes), joined with the CR LF that ends every line the element writes.
inline std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

// One rule block of a stylesheet: its selector line and its whole text, line ends included.
struct RuleBlock {
  std::string selector;
  std::string text;
};

// Cuts a stylesheet into its rule blocks, each from its selector line to its "}" line.
inline std::vector<RuleBlock> SplitBlocks(const std::string& css) {
  std::vector<RuleBlock> blocks;
  size_t start = 0;
  while (start < css.size()) {
    const size_t selectorEnd = css.find("\r\n", start);
    const size_t close = css.find("\r\n}\r\n", start);
    if (selectorEnd == std::string::npos || close == std::string::npos) {
      blocks.push_back({"(not a whole block)", css.substr(start)});
      break;
    }
    const size_t end = close + 5;
    blocks.push_back({css.substr(start, selectorEnd - start), css.substr(start, end - start)});
    start = end;
  }
  return blocks;
}

// An element at its defaults on a square of `size` pixels.
inline void PlaceOnSquare(CPavixExtension& element, int size) {
  const RECT rect{0, 0, size, size};
  element.Move(&rect);
}

// Replaces the items with top-level items of these captions.
inline void SetCaptions(CPavixExtension& element, std::initializer_list<const char16_t*> captions) {
  element.m_MenuItems.RemoveAll();
  CMenuItem item;
  for (const char16_t* caption : captions) {
    item.m_strText = caption;
    element.m_MenuItems.Add(item);
  }
}
