#pragma once

#include "platform/Bitmap.h"

// The module's toolbar picture: the closed trigger, a dark disc with three white bars, on the
// toolbar's light grey.
Bitmap MakeToolbarBitmap();
