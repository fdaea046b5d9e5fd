#pragma once

#include "platform/Bitmap.h"
#include "platform/Export.h"

class CPavixExtension;

// The five plain entry points a host looks up by name.
extern "C" {
// The toolbar picture, 16 x 16 at 24 bits; the caller owns it and frees it with DeleteBitmap.
SPOKEWISE_EXPORT HBITMAP GetToolbarBitmap();
// Copy the display name (or the description) into `buffer`: at most capacity - 1 characters and
// a terminating zero; nothing for a capacity of 0. Return the smaller of the text's length and
// the capacity.
SPOKEWISE_EXPORT int GetToolbarText(char16_t* buffer, unsigned capacity);
SPOKEWISE_EXPORT int GetDescription(char16_t* buffer, unsigned capacity);
// A new element at its defaults, or null when it cannot be allocated.
SPOKEWISE_EXPORT CPavixExtension* CreateExtensionObject();
// Destroys an element made by CreateExtensionObject; null is ignored.
SPOKEWISE_EXPORT void DeleteExtensionObject(CPavixExtension* extension);
}

// The same, as a host sees them through the dynamic loader.
namespace entry_points {
using GetToolbarBitmapFn = HBITMAP (*)();
using GetTextFn = int (*)(char16_t*, unsigned);
using CreateExtensionObjectFn = CPavixExtension* (*)();
using DeleteExtensionObjectFn = void (*)(CPavixExtension*);

inline constexpr const char* kGetToolbarBitmap = "GetToolbarBitmap";
inline constexpr const char* kGetToolbarText = "GetToolbarText";
inline constexpr const char* kGetDescription = "GetDescription";
inline constexpr const char* kCreateExtensionObject = "CreateExtensionObject";
inline constexpr const char* kDeleteExtensionObject = "DeleteExtensionObject";

// The version of the element's operations a host compiled against this header drives.
inline constexpr int kExtensionVersion = 10;
}  // namespace entry_points
