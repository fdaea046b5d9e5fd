#pragma once

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "host/module/ExtensionModule.h"
#include "host/project/Project.h"

class PublishError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Publishes a project as the designer publishes a site: one page file per project page in one
// folder, with the script files the elements ask for and the local files their links point to.
// Each element is driven through its operations only, in the order the designer uses: placed,
// given its id, the site structure and the publish folders, loaded from its record; its links
// resolved (LinkPass.h) and its linked files copied; then asked for its markup, stylesheet,
// breakpoint rules and script. "$ID$" becomes "spokewise-menu-N", N counting the page's
// elements from 1, so every id on a page is unique and valid as it stands in a selector.
//
// The page's layouts, by breakpoint key: -1 is the default layout, at every width; any other
// key is the widest window, in pixels, a layout is for, and its rule goes into a
// "@media (max-width: KEYpx)" query. They come widest first, so a narrower layout's rule comes
// later and wins: -1, 768 (tablets), 480 (phones).
//
// Around the elements' own texts, which go in as the module wrote them, every page that holds
// at least one menu also links the host's own stylesheet and script (host/publish/page/), once, after
// what the elements ask for: "spokewise-access.css" (focus ring, reduced motion) and
// "spokewise-access.js" (keyboard, screen-reader states, closing from outside). They are copied
// into the output folder with the script library.
class SitePublisher {
 public:
  // `resourceFolder` holds the script files the elements ask for by name (IncludeResource) and
  // the host's own page files.
  SitePublisher(const ExtensionModule& module, std::filesystem::path resourceFolder);

  // Publishes every page of `project` into `outDir` (made if missing) and returns the paths of
  // the pages written, in project order. Throws PublishError saying what went wrong; when a
  // page's file name, an element's record or a resource is unusable, nothing has been written.
  std::vector<std::filesystem::path> Publish(const Project& project, const std::filesystem::path& outDir) const;

 private:
  const ExtensionModule& module_;
  std::filesystem::path resourceFolder_;
};
