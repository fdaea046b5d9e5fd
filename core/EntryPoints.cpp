/*
 * Implements the module's five required entry points as thin C-linkage wrappers: texts are copied
 * into the host's buffer, while the picture and elements are heap objects handed to the caller.
 */
#include "core/EntryPoints.h"

#include <new>

#include "core/ModuleText.h"
#include "core/PavixExtension.h"
#include "core/ToolbarBitmap.h"

extern "C" {

HBITMAP GetToolbarBitmap() { return new (std::nothrow) Bitmap(MakeToolbarBitmap()); }

int GetToolbarText(char16_t* buffer, unsigned capacity) {
  return module_text::CopyToBuffer(module_text::kToolbarText, buffer, capacity);
}

int GetDescription(char16_t* buffer, unsigned capacity) {
  return module_text::CopyToBuffer(module_text::kDescription, buffer, capacity);
}

CPavixExtension* CreateExtensionObject() {
  // Turns a failed allocation into null, so that bad_alloc does not cross the C boundary.
  try {
    return new CPavixExtension();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void DeleteExtensionObject(CPavixExtension* extension) { delete extension; }

}  // extern "C"
