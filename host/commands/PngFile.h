#pragma once

#include <string>

class QImage;

// Writes `image` as a PNG file at `path`: a new file or none, so that a failed write leaves
// what was there. Says on stderr, in one line, why it cannot, and returns false.
bool SavePngOrReport(const QImage& image, const std::string& path);
