#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

#include "host/editor/PreviewFolder.h"
#include "host/module/ExtensionModule.h"
#include "host/project/Project.h"
#include "host/publish/SitePublisher.h"

class QWidget;

// The site as a browser shows it, before it is published anywhere: the project published into
// a private folder of its own (PreviewFolder), which lasts as long as the preview, and one of
// its pages opened with the desktop's browser. Every preview publishes into the same folder, so
// the browser's reload shows the latest one, and writes only the pages that changed since the
// one before (all of them when what every page holds changed: the pages' files, the publish
// folders, the scripts and fonts the elements ask for).
class BrowserPreview {
 public:
  // Removes what previews of programs that died left behind.
  explicit BrowserPreview(const ExtensionModule& module);

  // Publishes `project`, saved as `projectFile` (empty: not yet), and opens its page `page`;
  // whatever goes wrong is said over `parent`. Files named relatively are read against the
  // project file's folder, as a publish reads them. Linked files from outside the project's
  // folder are copied without asking: the folder is this user's alone and goes with the preview.
  // Returns the page opened, empty when none was.
  QString Show(const Project& project, const std::filesystem::path& projectFile, size_t page, QWidget* parent);

 private:
  // Which of the project's pages differ from those the last preview wrote; notes them as written.
  std::vector<bool> PagesChanged(const Project& project, const SitePreparation& prepared, const QString& folder);

  const ExtensionModule& module_;
  PreviewFolder folder_;
  // A fingerprint of what every page holds and of each page, as the last preview wrote them.
  size_t siteWritten_ = 0;
  std::vector<size_t> pagesWritten_;
};
