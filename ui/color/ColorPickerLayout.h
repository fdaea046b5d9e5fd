#pragma once

#include "platform/DeviceContext.h"
#include "platform/Geometry.h"

// The sizes of a colour picker: a swatch with a drop-down arrow at its right end, sized from the
// system's 3-D edges and scroll-bar thumbs so that it stands as high as a combo box.
class ColorPickerLayout {
 public:
  struct Metrics {
    int cxEdge;
    int cyEdge;
    int cxHThumb;
    int cyVThumb;
  };

  explicit ColorPickerLayout(const Metrics& metrics);

  // The size a button of size `current` takes: at least as wide as two arrows, exactly as high
  // as an arrow with its edges.
  SIZE Size(SIZE current) const;
  // The arrow area at the right end of a client area of size `client`, inside the edges.
  RECT ArrowRect(SIZE client) const;
  // The area the colour fills, left of the arrow.
  RECT SwatchRect(SIZE client) const;
  // Where the focus rectangle goes, just inside the swatch.
  RECT FocusRect(SIZE client) const;

 private:
  Metrics metrics_;
  // The side of the square arrow area.
  int arrowSide_;
};

// The colour the swatch shows: `value`, or the button face when the control is disabled or the
// value is the "no colour" 0xFF000000.
COLORREF SwatchColor(COLORREF value, bool enabled, COLORREF buttonFace);
