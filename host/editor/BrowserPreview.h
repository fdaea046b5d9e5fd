#pragma once

#include <cstddef>

#include "host/editor/PreviewFolder.h"
#include "host/module/ExtensionModule.h"
#include "host/project/Project.h"

class QWidget;

// The site as a browser shows it, before it is published anywhere: the project published into
// a private folder of its own (PreviewFolder), which lasts as long as the preview, and one of
// its pages opened with the desktop's browser. Every preview publishes anew into the same
// folder, so the browser's reload shows the latest one.
class BrowserPreview {
 public:
  // Removes what previews of programs that died left behind.
  explicit BrowserPreview(const ExtensionModule& module);

  // Publishes `project` and opens its page `page`; whatever goes wrong is said over `parent`.
  // Linked files from outside the project's folder are copied without asking: the folder is
  // this user's alone and goes with the preview. Returns the page opened, empty when none was.
  QString Show(const Project& project, size_t page, QWidget* parent);

 private:
  const ExtensionModule& module_;
  PreviewFolder folder_;
};
