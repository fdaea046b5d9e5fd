#pragma once

#include <QMetaType>
#include <string>
#include <vector>

#include "platform/DeviceContext.h"
#include "platform/Geometry.h"

class QImage;

// One pixel of an image and the colour it should have.
struct PixelProbe {
  int x = 0;
  int y = 0;
  COLORREF color = 0;
};

// The probes `image` does not match, one a line, or empty when it matches them all. Probes off
// the image are passed over: a shape's edge may be the image's.
std::string MismatchedPixels(const QImage& image, const std::vector<PixelProbe>& probes);

// A filled rectangle's edges: its four corner pixels in `inside`, and the pixels just beyond
// each corner, left and right, above and below, in `outside`.
std::vector<PixelProbe> EdgeProbes(const RECT& rect, COLORREF inside, COLORREF outside);

// Where a circle in `bounds` drawn with a pen `line` pixels wide changes colour, along its middle
// row and middle column: `outside`, then `line` pixels of `ring`, then `fill`; and its bounds'
// corners in `outside`.
std::vector<PixelProbe> RingProbes(const RECT& bounds, int line, COLORREF ring, COLORREF fill, COLORREF outside);

// Every pixel of `area` in `color`.
std::vector<PixelProbe> AreaProbes(const RECT& area, COLORREF color);

// All probes of `lists` in one.
std::vector<PixelProbe> Joined(std::initializer_list<std::vector<PixelProbe>> lists);

// For Qt Test data rows.
Q_DECLARE_METATYPE(RECT)
Q_DECLARE_METATYPE(std::vector<PixelProbe>)
