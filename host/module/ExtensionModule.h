#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/EntryPoints.h"
#include "platform/Text.h"

class CPavixExtension;

// The folder of the running program: the module and the page scripts sit there.
std::filesystem::path ProgramFolder();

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
  // The module beside the running program.
  static std::string DefaultPath();

  ~ExtensionModule();
  ExtensionModule(const ExtensionModule&) = delete;
  ExtensionModule& operator=(const ExtensionModule&) = delete;

  // A new element at its defaults; throws std::bad_alloc when the module cannot make one.
  Element CreateElement() const;
  Text ToolbarText() const;
  Text Description() const;
  HBITMAP ToolbarBitmap() const { return getToolbarBitmap_(); }

 private:
  explicit ExtensionModule(void* handle) : handle_(handle) {}

  void* handle_;
  entry_points::GetToolbarBitmapFn getToolbarBitmap_ = nullptr;
  entry_points::GetTextFn getToolbarText_ = nullptr;
  entry_points::GetTextFn getDescription_ = nullptr;
  entry_points::CreateExtensionObjectFn createObject_ = nullptr;
  entry_points::DeleteExtensionObjectFn deleteObject_ = nullptr;
};
