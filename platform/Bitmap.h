#pragma once

#include <cstdint>
#include <vector>

// A device-independent bitmap handed out by the module. Rows run top to bottom, three bytes a
// pixel in blue, green, red order, no padding.
struct Bitmap {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> bgr;
};

using HBITMAP = Bitmap*;

// Frees a bitmap that the module handed out. Inline, so host and module agree on the heap.
inline void DeleteBitmap(HBITMAP bitmap) { delete bitmap; }
