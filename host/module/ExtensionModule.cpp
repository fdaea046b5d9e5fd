/*
 * Opens the extension module as a shared library and wraps its C entry points in typed methods.
 * Load resolves the required functions, then makes and deletes one probe element to compare
 * versions, and only then looks up the optional extras. An extra that was not found stays a null
 * pointer, which its wrapper tests before each call. Visitors cross the C boundary as a plain
 * function plus a context pointer to the caller's std::function.
 */
#include "host/module/ExtensionModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <new>

#include "core/PavixExtension.h"

namespace {

// A name that is not found is added to `missing` instead of ending the search, so that Load can
// report all lacking functions in one message, separated by commas.
template <typename Function>
bool Resolve(void* handle, const char* name, Function& function, std::string& missing) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  if (!function) missing += missing.empty() ? name : std::string(", ") + name;
  return function != nullptr;
}

// What a visiting extra passes back to its visitor: the host's function, and the call into it.
template <typename Function>
void* ContextOf(const Function& visit) {
  return const_cast<void*>(static_cast<const void*>(&visit));
}
// Undoes ContextOf: the context has to point at a std::function of exactly this signature, or the
// cast back is undefined. It points at the caller's own object, so the module has to make its
// calls before the visit returns.
template <typename Item>
void ForwardTo(void* context, const Item* item) {
  (*static_cast<const std::function<void(const Item&)>*>(context))(*item);
}

// The module may report a length greater than the buffer holds; the cap keeps the Text inside it,
// so a reported 600 gives 511 characters.
Text ReadText(entry_points::GetTextFn get) {
  char16_t buffer[512];
  const int length = get(buffer, sizeof buffer / sizeof buffer[0]);
  return Text(buffer, static_cast<size_t>(std::min<int>(length, 511)));
}

}  // namespace

// On Linux /proc/self/exe links to the running binary, so the answer does not depend on the
// working directory; that is used only when the link cannot be read.
std::filesystem::path ProgramFolder() {
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::current_path() : program.parent_path();
}

std::filesystem::path ModuleFolder() {
  const std::filesystem::path program = ProgramFolder();
  std::error_code error;
  if (std::filesystem::exists(program / "Spokewise.pvx", error)) return program;
  // Resolves ".." by text alone, without looking at the disk: /usr/bin/../lib/spokewise becomes
  // /usr/lib/spokewise.
  return (program / SPOKEWISE_INSTALLED_MODULE_FOLDER).lexically_normal();
}

std::string ExtensionModule::DefaultPath() { return (ModuleFolder() / "Spokewise.pvx").string(); }

std::unique_ptr<ExtensionModule> ExtensionModule::Load(const std::string& path, std::string& error) {
  // The module stays mapped after dlclose: the Qt libraries it brings along keep memory from
  // their static initialisers, which must not be unmapped under them while the process runs.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!handle) {
    const char* reason = dlerror();
    error = "cannot load the module " + path + ": " + (reason ? reason : "unknown reason");
    return nullptr;
  }
  // From here the object owns the handle, so each early return below closes it through the
  // destructor.
  std::unique_ptr<ExtensionModule> module(new ExtensionModule(handle));
  std::string missing;
  Resolve(handle, entry_points::kGetToolbarBitmap, module->getToolbarBitmap_, missing);
  Resolve(handle, entry_points::kGetToolbarText, module->getToolbarText_, missing);
  Resolve(handle, entry_points::kGetDescription, module->getDescription_, missing);
  Resolve(handle, entry_points::kCreateExtensionObject, module->createObject_, missing);
  Resolve(handle, entry_points::kDeleteExtensionObject, module->deleteObject_, missing);
  // Has to come before the probe, which calls createObject_ and deleteObject_.
  if (!missing.empty()) {
    error = "the module " + path + " is not an extension this host can drive: it lacks " + missing;
    return nullptr;
  }
  CPavixExtension* probe = module->createObject_();
  if (!probe) {
    error = "the module " + path + " could not create an element";
    return nullptr;
  }
  // The version comes from a virtual method, so a live element is needed to ask for it. It is read
  // before the probe goes back to the module's own delete function.
  const int version = probe->GetVersion();
  module->deleteObject_(probe);
  if (version != entry_points::kExtensionVersion) {
    error = "the module " + path + " speaks version " + std::to_string(version) + ", this host drives version " +
            std::to_string(entry_points::kExtensionVersion);
    return nullptr;
  }
  module->ResolveExtras();
  return module;
}

void ExtensionModule::ResolveExtras() {
  const auto version = reinterpret_cast<entry_points::ExtrasVersionFn>(dlsym(handle_, entry_points::kExtrasVersion));
  // With another extras version the pointers stay null, since calling functions through mismatched
  // signatures would be undefined.
  if (!version || version() != entry_points::kExtrasVersionNumber) return;
  visitSiteTreeLines_ =
      reinterpret_cast<entry_points::VisitSiteTreeLinesFn>(dlsym(handle_, entry_points::kVisitSiteTreeLines));
  renderDialog_ = reinterpret_cast<entry_points::RenderDialogFn>(dlsym(handle_, entry_points::kRenderDialog));
  visitMenuItems_ = reinterpret_cast<entry_points::VisitMenuItemsFn>(dlsym(handle_, entry_points::kVisitMenuItems));
  setMenuItemText_ = reinterpret_cast<entry_points::SetMenuItemTextFn>(dlsym(handle_, entry_points::kSetMenuItemText));
  visitOpenMenu_ = reinterpret_cast<entry_points::VisitOpenMenuFn>(dlsym(handle_, entry_points::kVisitOpenMenu));
  setArc_ = reinterpret_cast<entry_points::SetArcFn>(dlsym(handle_, entry_points::kSetArc));
}

// RTLD_NODELETE keeps the code mapped after this, so the delete function an Element carries still
// points at code.
ExtensionModule::~ExtensionModule() { dlclose(handle_); }

ExtensionModule::Element ExtensionModule::CreateElement() const {
  CPavixExtension* element = createObject_();
  if (!element) throw std::bad_alloc();
  return Element(element, Deleter{deleteObject_});
}

Text ExtensionModule::ToolbarText() const { return ReadText(getToolbarText_); }
Text ExtensionModule::Description() const { return ReadText(getDescription_); }

// The lambda captures nothing, so it converts to a plain function pointer; it turns the module's
// SpokewiseText into the TextView the visitor expects.
bool ExtensionModule::VisitSiteTreeLines(CPavixExtension& element,
                                         const std::function<void(TextView line)>& visit) const {
  if (!visitSiteTreeLines_) return false;
  visitSiteTreeLines_(
      &element,
      [](void* context, SpokewiseText line) {
        (*static_cast<const std::function<void(TextView)>*>(context))(entry_points::ViewOf(line));
      },
      ContextOf(visit));
  return true;
}

bool ExtensionModule::VisitMenuItems(CPavixExtension& element,
                                     const std::function<void(const SpokewiseMenuItem&)>& visit) const {
  if (!visitMenuItems_) return false;
  visitMenuItems_(&element, ForwardTo<SpokewiseMenuItem>, ContextOf(visit));
  return true;
}

bool ExtensionModule::VisitOpenMenu(CPavixExtension& element,
                                    const std::function<void(const SpokewiseOpenMenu&)>& visit) const {
  if (!visitOpenMenu_) return false;
  visitOpenMenu_(&element, ForwardTo<SpokewiseOpenMenu>, ContextOf(visit));
  return true;
}

bool ExtensionModule::SetArc(CPavixExtension& element, int startAngle, int endAngle, int radius) const {
  if (!setArc_) return false;
  setArc_(&element, startAngle, endAngle, radius);
  return true;
}

// Passes a pointer and a length, so `text` needs no terminator. True says that the module was
// called, not that `index` names an item.
bool ExtensionModule::SetMenuItemText(CPavixExtension& element, int index, TextView text) const {
  if (!setMenuItemText_) return false;
  setMenuItemText_(&element, index, text.data(), text.size());
  return true;
}

HBITMAP ExtensionModule::RenderDialog(CPavixExtension& element, const char* dialog) const {
  return renderDialog_ ? renderDialog_(&element, dialog) : nullptr;
}
