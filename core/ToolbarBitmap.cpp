/*
 * Paints a 16 by 16 picture, choosing each pixel's colour from its position alone and storing it
 * through Put.
 */
#include "core/ToolbarBitmap.h"

#include <cstddef>

namespace {

constexpr int kSide = 16;

void Put(Bitmap& bitmap, int x, int y, uint32_t rgb) {
  // Rows follow one another without padding: x 2, y 1 starts at byte (16 + 2) * 3 = 54.
  uint8_t* pixel = &bitmap.bgr[static_cast<size_t>((y * kSide + x) * 3)];
  pixel[0] = rgb & 0xFF;
  pixel[1] = (rgb >> 8) & 0xFF;
  pixel[2] = (rgb >> 16) & 0xFF;
}

}  // namespace

Bitmap MakeToolbarBitmap() {
  Bitmap bitmap{kSide, kSide, std::vector<uint8_t>(kSide * kSide * 3)};
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Pixel centres within 7.5 of the picture's centre make the disc.
      const double dx = x - 7.5, dy = y - 7.5;
      // The disc spans 1 to 14: at x 0, y 7 the sum is 56.5, over the limit of 56.25.
      const bool inDisc = dx * dx + dy * dy <= 7.5 * 7.5;
      const bool onBar = x >= 4 && x <= 11 && (y == 4 || y == 5 || y == 7 || y == 8 || y == 10 || y == 11);
      Put(bitmap, x, y, !inDisc ? 0xC0C0C0 : onBar ? 0xFFFFFF : 0x424242);
    }
  }
  return bitmap;
}
