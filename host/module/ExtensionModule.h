#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/EntryPoints.h"
#include "platform/Text.h"

class CPavixExtension;

// The folder of the running program.
std::filesystem::path ProgramFolder();
// The folder of the module and of the files the published pages load: the program's own in the
// build tree, else the one it was installed with (lib/spokewise beside bin/).
std::filesystem::path ModuleFolder();

// A loaded extension module, driven only through its entry points and the element's virtual
// operations, as the designer drives it.
class ExtensionModule {
 public:
  struct Deleter {
    entry_points::DeleteExtensionObjectFn deleteObject;
    void operator()(CPavixExtension* extension) const { deleteObject(extension); }
  };
  using Element = std::unique_ptr<CPavixExtension, Deleter>;

  // Loads the module at `path` and checks that it is one this host can drive; on failure
  // returns null and says why in `error`.
  static std::unique_ptr<ExtensionModule> Load(const std::string& path, std::string& error);
  // The module in ModuleFolder().
  static std::string DefaultPath();

  ~ExtensionModule();
  ExtensionModule(const ExtensionModule&) = delete;
  ExtensionModule& operator=(const ExtensionModule&) = delete;

  // A new element at its defaults; throws std::bad_alloc when the module cannot make one.
  Element CreateElement() const;
  Text ToolbarText() const;
  Text Description() const;
  HBITMAP ToolbarBitmap() const { return getToolbarBitmap_(); }

  // The extras of core/EntryPoints.h, when the module offers them in the version this host
  // knows; each answers false (or null) when it does not.
  bool VisitSiteTreeLines(CPavixExtension& element, const std::function<void(TextView line)>& visit) const;
  // The element's menu items in depth-first order; false when the module does not show them.
  bool VisitMenuItems(CPavixExtension& element, const std::function<void(const SpokewiseMenuItem&)>& visit) const;
  // The element's menu, open, as the published page shows it in its current layout; false when
  // the module does not show it.
  bool VisitOpenMenu(CPavixExtension& element, const std::function<void(const SpokewiseOpenMenu&)>& visit) const;
  // Sets the arc of the element's open menu; false when the module does not offer it.
  bool SetArc(CPavixExtension& element, int startAngle, int endAngle, int radius) const;
  // Renames the item with depth-first number `index`; false when the module does not offer it.
  bool SetMenuItemText(CPavixExtension& element, int index, TextView text) const;
  // The dialog's picture, which the caller frees with DeleteBitmap; null when the module cannot
  // draw that dialog.
  HBITMAP RenderDialog(CPavixExtension& element, const char* dialog) const;

 private:
  explicit ExtensionModule(void* handle) : handle_(handle) {}
  // Looks the extras up; leaves them null unless the module offers this host's version.
  void ResolveExtras();

  void* handle_;
  entry_points::GetToolbarBitmapFn getToolbarBitmap_ = nullptr;
  entry_points::GetTextFn getToolbarText_ = nullptr;
  entry_points::GetTextFn getDescription_ = nullptr;
  entry_points::CreateExtensionObjectFn createObject_ = nullptr;
  entry_points::DeleteExtensionObjectFn deleteObject_ = nullptr;
  entry_points::VisitSiteTreeLinesFn visitSiteTreeLines_ = nullptr;
  entry_points::RenderDialogFn renderDialog_ = nullptr;
  entry_points::VisitMenuItemsFn visitMenuItems_ = nullptr;
  entry_points::SetMenuItemTextFn setMenuItemText_ = nullptr;
  entry_points::VisitOpenMenuFn visitOpenMenu_ = nullptr;
  entry_points::SetArcFn setArc_ = nullptr;
};
