#pragma once

#include <cstddef>

#include "platform/Bitmap.h"
#include "platform/DeviceContext.h"
#include "platform/Export.h"
#include "platform/Text.h"

class CPavixExtension;

// The module boundary: every function a host looks up by name in the module. A host drives an
// element through these and the element's virtual operations (core/PavixExtension.h) alone.
// All of them are called from the thread that drives the elements.

// The five entry points. Required: a host refuses a module that lacks one of them.
extern "C" {
// The toolbar picture, 16 x 16 at 24 bits; the caller owns it and frees it with DeleteBitmap.
// Any time.
SPOKEWISE_EXPORT HBITMAP GetToolbarBitmap();
// Copy the display name (or the description) into `buffer`: at most capacity - 1 characters and
// a terminating zero; nothing for a capacity of 0. Return the smaller of the text's length and
// the capacity. Any time.
SPOKEWISE_EXPORT int GetToolbarText(char16_t* buffer, unsigned capacity);
SPOKEWISE_EXPORT int GetDescription(char16_t* buffer, unsigned capacity);
// A new element at its defaults, or null when it cannot be allocated. The caller owns it and
// destroys it with DeleteExtensionObject.
SPOKEWISE_EXPORT CPavixExtension* CreateExtensionObject();
// Destroys an element made by CreateExtensionObject; null is ignored.
SPOKEWISE_EXPORT void DeleteExtensionObject(CPavixExtension* extension);
}

// The extras: optional functions for hosts that show more of an element than its operations
// do. A host asks for SpokewiseExtrasVersion first and uses the others only when it answers the
// version the host was built for; a module without them is still a module.
extern "C" {
// Optional; present whenever any extra is. The version of the extras' set and forms.
SPOKEWISE_EXPORT int SpokewiseExtrasVersion();

// A text handed out by an extra: UTF-16 code units, not terminated, valid during the call only.
struct SpokewiseText {
  const char16_t* characters;
  size_t length;
};
using SpokewiseTextLineVisitor = void (*)(void* context, SpokewiseText line);

// Optional. The site structure `element` parsed from the text of its last SetSiteStructure, as
// text handed to `visit` one node a line, without its line end, the root first in depth-first
// pre-order: two blanks of indent per depth, the name in brackets, then ` name="value"` for each
// attribute in order of name; `context` is passed along.
SPOKEWISE_EXPORT void SpokewiseVisitSiteTreeLines(CPavixExtension* element, SpokewiseTextLineVisitor visit,
                                                  void* context);

// One menu item of an element, valid during the call only.
struct SpokewiseMenuItem {
  // 0 for a top-level item, which the element publishes as a link; 1 for its sub-items, and so
  // on, which the element keeps and stores but does not publish.
  int depth;
  // Its depth-first number, as GetURL and SetURL count.
  int index;
  SpokewiseText text;
  SpokewiseText url;
};
using SpokewiseMenuItemVisitor = void (*)(void* context, const SpokewiseMenuItem* item);

// Optional. Hands `visit` every menu item of `element`, in depth-first pre-order (an item, then
// its sub-items), with `context`. Any time; a tree of any depth is walked without recursion.
SPOKEWISE_EXPORT void SpokewiseVisitMenuItems(CPavixExtension* element, SpokewiseMenuItemVisitor visit, void* context);
// Optional. Replaces the text of the item with depth-first number `index` (as SetURL does its
// link) by the `length` characters at `characters`, which the element copies; an index without
// an item changes nothing. Any time but while the element's property sheet is open.
SPOKEWISE_EXPORT void SpokewiseSetMenuItemText(CPavixExtension* element, int index, const char16_t* characters,
                                               size_t length);

// One button of an element's open menu, as the published page places and draws it; valid
// during the call only. Places are in pixels from the top left corner of the element's
// rectangle in its current layout (after LoadBreakpointData).
struct SpokewiseOpenMenuButton {
  // The centre of the button's circle, open; and of its border box the side, border included.
  double centreX;
  double centreY;
  int side;
  int borderWidth;
  SpokewiseText caption;
  COLORREF textColor;
  COLORREF backgroundColor;
  COLORREF borderColor;
};

// An element's menu, open, as the published page shows it in the element's current layout.
struct SpokewiseOpenMenu {
  // The trigger: the square at the rectangle's top left corner, its side and border.
  int triggerSide;
  int triggerBorderWidth;
  COLORREF triggerBackgroundColor;
  COLORREF triggerBorderColor;
  COLORREF iconColor;
  // The captions' font: its family, its size in CSS pixels, bold and italic (0 or 1).
  SpokewiseText fontName;
  double fontPixels;
  int bold;
  int italic;
  // One per top-level item, in order.
  const SpokewiseOpenMenuButton* buttons;
  size_t buttonCount;
};
using SpokewiseOpenMenuVisitor = void (*)(void* context, const SpokewiseOpenMenu* menu);

// Optional. Hands `visit` the open menu of `element` once, with `context`: worked out by the
// same arc layout and sizes as the element's stylesheet, so that a host can draw or check the
// open menu as the page will show it.
SPOKEWISE_EXPORT void SpokewiseVisitOpenMenu(CPavixExtension* element, SpokewiseOpenMenuVisitor visit, void* context);
// Optional. Sets the arc the open menu spreads over, as the Style page's start angle, end angle
// and radius do: for a host that makes menus itself, such as a new site's, placed to open on a
// narrow window. Any time but while the element's property sheet is open.
SPOKEWISE_EXPORT void SpokewiseSetArc(CPavixExtension* element, int startAngle, int endAngle, int radius);

// Optional; built with the property sheet only. One of the element's dialogs, laid out and
// drawn as a person sees it when it opens, without showing it on any screen: "general" and
// "style" (the property sheet on that page), "item-dialog" (the menu item dialog on the first
// item), "select-page" (the page picker over the element's site structure), "palette" (the
// colour palette as the Style page's first picker opens it). Needs the host's QApplication and
// reads or writes the user's settings as the dialog would; the caller owns the picture and frees
// it with DeleteBitmap. Null for an unknown name.
SPOKEWISE_EXPORT HBITMAP SpokewiseRenderDialog(CPavixExtension* element, const char* dialog);
}

// The same, as a host sees them through the dynamic loader.
namespace entry_points {
using GetToolbarBitmapFn = HBITMAP (*)();
using GetTextFn = int (*)(char16_t*, unsigned);
using CreateExtensionObjectFn = CPavixExtension* (*)();
using DeleteExtensionObjectFn = void (*)(CPavixExtension*);
using ExtrasVersionFn = int (*)();
using VisitSiteTreeLinesFn = void (*)(CPavixExtension*, SpokewiseTextLineVisitor, void*);
using RenderDialogFn = HBITMAP (*)(CPavixExtension*, const char*);
using VisitMenuItemsFn = void (*)(CPavixExtension*, SpokewiseMenuItemVisitor, void*);
using SetMenuItemTextFn = void (*)(CPavixExtension*, int, const char16_t*, size_t);
using VisitOpenMenuFn = void (*)(CPavixExtension*, SpokewiseOpenMenuVisitor, void*);
using SetArcFn = void (*)(CPavixExtension*, int, int, int);

inline constexpr const char* kGetToolbarBitmap = "GetToolbarBitmap";
inline constexpr const char* kGetToolbarText = "GetToolbarText";
inline constexpr const char* kGetDescription = "GetDescription";
inline constexpr const char* kCreateExtensionObject = "CreateExtensionObject";
inline constexpr const char* kDeleteExtensionObject = "DeleteExtensionObject";
inline constexpr const char* kExtrasVersion = "SpokewiseExtrasVersion";
inline constexpr const char* kVisitSiteTreeLines = "SpokewiseVisitSiteTreeLines";
inline constexpr const char* kRenderDialog = "SpokewiseRenderDialog";
inline constexpr const char* kVisitMenuItems = "SpokewiseVisitMenuItems";
inline constexpr const char* kSetMenuItemText = "SpokewiseSetMenuItemText";
inline constexpr const char* kVisitOpenMenu = "SpokewiseVisitOpenMenu";
inline constexpr const char* kSetArc = "SpokewiseSetArc";

// The version of the element's operations a host compiled against this header drives.
inline constexpr int kExtensionVersion = 10;
// The version of the extras this header describes.
// 2: the menu items (SpokewiseVisitMenuItems, SpokewiseSetMenuItemText).
// 3: the open menu (SpokewiseVisitOpenMenu, SpokewiseSetArc).
inline constexpr int kExtrasVersionNumber = 3;

// A text across the extras, either way.
inline SpokewiseText ViewOf(TextView text) { return {text.data(), text.size()}; }
inline TextView ViewOf(SpokewiseText text) { return TextView(text.characters, text.length); }
}  // namespace entry_points
