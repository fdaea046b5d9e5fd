// What the module does when it is loaded, before any entry point runs: it registers the
// clipboard format of copied menu items and installs the property sheet that `Properties` opens.
#include "core/PropertiesEditor.h"
#include "ui/sheet/ElementSheet.h"
#include "ui/sheet/MenuClipboard.h"

namespace {

struct ModuleStart {
  ModuleStart() {
    g_cfMenuData = RegisterClipboardFormat(kMenuDataFormatName);
    properties_editor::Install(&ShowElementProperties);
  }
};

const ModuleStart g_moduleStart;

}  // namespace
