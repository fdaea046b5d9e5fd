/*
 * Builds lists of pixels with the colour expected at each, and compares an image against them. The
 * builders take rectangles whose right and bottom edges are exclusive, and their lists can be
 * joined into one. MismatchedPixels then returns a line of text per differing pixel, so an empty
 * result means that no probe inside the image differed.
 */
#include "support/PixelProbe.h"

#include <QColor>
#include <QImage>

#include "platform/qt/QtColor.h"

namespace {

std::string Hex(const QColor& color) { return color.name().toUpper().toStdString(); }

}  // namespace

std::string MismatchedPixels(const QImage& image, const std::vector<PixelProbe>& probes) {
  std::string out;
  for (const PixelProbe& probe : probes) {
    // Probes beyond the image are skipped, so builders may name points outside a shape that
    // touches the image's border.
    if (!image.valid(probe.x, probe.y)) continue;
    const QColor expected = ToQColor(probe.color);
    const QColor actual = image.pixelColor(probe.x, probe.y);
    // rgb() leaves alpha out, so only red, green and blue are compared.
    if (actual.rgb() != expected.rgb())
      out += std::to_string(probe.x) + "," + std::to_string(probe.y) + ": " + Hex(actual) + ", expected " +
             Hex(expected) + "\n";
  }
  return out;
}

// Probes the four corner pixels and the two outer neighbours of each. For a rectangle from 0 to 10
// both ways, (9, 9) is inside while (10, 9) and (9, 10) are outside.
std::vector<PixelProbe> EdgeProbes(const RECT& r, COLORREF inside, COLORREF outside) {
  const int right = r.right - 1;
  const int bottom = r.bottom - 1;
  return {
      {r.left, r.top, inside},     {right, r.top, inside},       {r.left, bottom, inside},
      {right, bottom, inside},     {r.left - 1, r.top, outside}, {r.left, r.top - 1, outside},
      {r.right, r.top, outside},   {right, r.top - 1, outside},  {r.left - 1, bottom, outside},
      {r.left, r.bottom, outside}, {r.right, bottom, outside},   {right, r.bottom, outside},
  };
}

std::vector<PixelProbe> RingProbes(const RECT& bounds, int line, COLORREF ring, COLORREF fill, COLORREF outside) {
  const int midX = (bounds.left + bounds.right) / 2;
  const int midY = (bounds.top + bounds.bottom) / 2;
  std::vector<PixelProbe> probes{
      {bounds.left - 1, midY, outside},   {bounds.right, midY, outside},
      {midX, bounds.top - 1, outside},    {midX, bounds.bottom, outside},
      {bounds.left, bounds.top, outside}, {bounds.right - 1, bounds.bottom - 1, outside},
  };
  // Walks inward from the four sides along the middle lines, one step past the ring. With a line
  // of 2, offsets 0 and 1 expect the ring and offset 2 the fill.
  for (int i = 0; i <= line; ++i) {
    const COLORREF color = i < line ? ring : fill;
    probes.insert(probes.end(), {{bounds.left + i, midY, color},
                                 {bounds.right - 1 - i, midY, color},
                                 {midX, bounds.top + i, color},
                                 {midX, bounds.bottom - 1 - i, color}});
  }
  return probes;
}

std::vector<PixelProbe> AreaProbes(const RECT& area, COLORREF color) {
  std::vector<PixelProbe> probes;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) probes.push_back({x, y, color});
  return probes;
}

std::vector<PixelProbe> Joined(std::initializer_list<std::vector<PixelProbe>> lists) {
  std::vector<PixelProbe> all;
  for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}
