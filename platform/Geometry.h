#pragma once

#include <cstdint>

// Device coordinates with the host's conventions: right and bottom are exclusive.
struct RECT {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  int32_t Width() const { return right - left; }
  int32_t Height() const { return bottom - top; }
  bool operator==(const RECT&) const = default;
};

struct POINT {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const POINT&) const = default;
};

struct SIZE {
  int32_t cx = 0;
  int32_t cy = 0;
  bool operator==(const SIZE&) const = default;
};
