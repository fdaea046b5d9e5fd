#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "host/module/ExtensionModule.h"
#include "host/project/Project.h"
#include "host/publish/PublishError.h"
#include "host/publish/SafeOutput.h"

// What a publish may take from outside the project, and what it must leave alone.
struct PublishOptions {
  // The project file: linked files outside its folder's tree are copied only with consent, and
  // no published file may take its place. Empty: every linked file needs consent.
  std::filesystem::path projectFile;
  // The consent to copy linked files from outside the project's folder tree.
  bool allowOutsideFiles = false;
  // Which pages are written, by their place in the project; empty: every page. The pages left
  // out stay in the output folder as an earlier publish of them wrote them.
  std::vector<bool> pagesToWrite = {};
  // How the files go into the output folder (SafeOutput.h).
  SafeOutput::Placing placing = SafeOutput::Placing::Whole;
};

// What a publish did: the pages written, in project order, and the linked local files copied
// (source, then where in the output folder) or skipped (source, then why).
struct PublishReport {
  struct Copied {
    Text source;
    std::filesystem::path destination;
    // A picture published from the copy the project keeps, not read from `source`.
    bool kept = false;
  };
  struct Skipped {
    Text source;
    std::string reason;
  };
  std::vector<std::filesystem::path> pages;
  // The script library and the other files the pages load, copied beside them.
  std::vector<std::filesystem::path> resources;
  std::vector<Copied> copied;
  std::vector<Skipped> skipped;
  // The files an earlier publish wrote that this one no longer writes, removed.
  std::vector<std::filesystem::path> removed;
};

// What a publish needs to know of every element before it writes the first page, made in one
// pass over the pages with one page's elements alive at a time: the script files and fonts
// every page includes, and the local files the links point to, each once, in the order the
// elements name them.
struct SitePreparation {
  TextList resources;
  TextList fonts;
  // The elements' and then the texts' and pictures' (TextLinks.h), page by page, as an
  // element's link names its file after "file://".
  TextList linkedFiles;
  // The pages' pictures read from files (not those kept in the project), each once, in page order.
  TextList images;
};

// Publishes a project as the designer publishes a site: one page file per project page in one
// folder, with the script files the elements ask for and the local files their links point to.
// Each element is driven through its operations only, in the order the designer uses: placed,
// given its id and the publish folders, loaded from its record; its links resolved (LinkPass.h)
// and its linked files copied (LinkedFileStage.h); then asked for its markup, stylesheet,
// breakpoint rules and script. Pages are written one at a time, each from its own elements,
// which go before the next page's are loaded, so a publish holds one page's elements. "$ID$" becomes
// "spokewise-menu-N", N counting the page's elements from 1, so every id on a page is unique and valid as it stands in
// a selector.
//
// A page's pictures are copied into "images/" (LinkedFileStage::AddImage, and AddKeptImage for
// those kept in the project, after the files) and shown as
//   <div class="spokewise-image" id="spokewise-image-N-box"><a href="LINK"><img src="images/NAME"
//   width="W" height="H" alt="ALT"></a></div>
// (the link only where it has one, through the text blocks' link rules, TextLinks.h), width and
// height its Desktop rectangle's, so that the page keeps its place for it while it loads, the
// alternative text empty for a decorative one. A picture that is skipped is left out of the page.
// A text's or a picture's link to a local file (TextLinks.h) copies the file as an element's
// linked file and leads to where it went, "./docs/prices.pdf"; to "#" when it was skipped.
// Menus, text blocks and pictures go into the page in reading order (top to bottom, then left to
// right, by the Desktop layout; a menu first, then a text, then a picture at one place), so that
// Tab follows what the eye sees; where a page holds more than one, each box's z-index is its place
// in the page's paint order (PaintOrder.h), 1 the lowest, so that the page paints as the design
// view does.
//
// The page's layouts, by breakpoint key: -1 is the default layout, at every width; any other
// key is the widest window, in pixels, a layout is for, and its rule goes into a
// "@media (max-width: KEYpx)" query. They come widest first, so a narrower layout's rule comes
// later and wins: -1, 768 (tablets), 480 (phones).
//
// The script library the elements ask for, "jquery-1.12.4.min.js", is the maintained jQuery 3
// release, under its own name, unless the project keeps the release as named
// (ScriptLibrary.h). Every page names the site's language, its own description and the site
// icon, which is written beside the pages (PageTemplate.h).
//
// Around the elements' own texts, which go in as the module wrote them, every page that holds
// at least one menu also has the host's own stylesheet and script (host/publish/page/), once:
// "spokewise-access.css" (focus ring, reduced motion) at the start of its <style>, before the
// elements' rules, and "spokewise-access.js" (keyboard, screen-reader states, closing from
// outside), loaded after what the elements ask for and copied into the output folder with the
// script library.
class SitePublisher {
 public:
  // `resourceFolder` holds the script files the elements ask for by name (IncludeResource) and
  // the host's own page files.
  SitePublisher(const ExtensionModule& module, std::filesystem::path resourceFolder);

  // Publishes every page of `project` into `outDir` (made if missing), through SafeOutput.h, and
  // says what it did. Throws PublishError saying what went wrong; then the output folder is as
  // it was. A publish is refused when a page's file name is not a plain name ending in ".html"
  // or ".htm" (no control character, no unpaired surrogate, at most 255 bytes), an element's
  // record or a resource is unusable, the site icon is an SVG picture that would run a script
  // (SvgScripts.h), or two of the files (pages, the host's files, the linked files, the project
  // file itself) would be one (LinkedFileStage.h says which linked files go).
  PublishReport Publish(const Project& project, const std::filesystem::path& outDir,
                        const PublishOptions& options = {}) const;
  // The same with the project's preparation made already (Prepare of this very project).
  PublishReport Publish(const Project& project, const SitePreparation& prepared, const std::filesystem::path& outDir,
                        const PublishOptions& options = {}) const;

  // Checks the site's names and reads every element and text; throws PublishError as Publish
  // does. `projectFile` as PublishOptions has it (the texts' relative links to local files are
  // read against its folder); the publish that takes the preparation must have the same.
  SitePreparation Prepare(const Project& project, const std::filesystem::path& projectFile) const;

  // The linked local files and pictures that a publish copies only with consent: regular files
  // outside the folder tree of `projectFile`, each once.
  TextList FilesOutsideTheProject(const SitePreparation& prepared, const std::filesystem::path& projectFile) const;
  TextList FilesOutsideTheProject(const Project& project, const std::filesystem::path& projectFile) const;

 private:
  const ExtensionModule& module_;
  std::filesystem::path resourceFolder_;
};
