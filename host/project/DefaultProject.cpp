#include "host/project/DefaultProject.h"

#include "core/PavixExtension.h"
#include "host/module/ElementRecord.h"

namespace {

// Page links are written "./file" as the designer writes them, so that the item dialog knows
// them again as pages of the project.
constexpr char16_t kDefaultSite[] =
    u"<site>\n"
    u"  <page name=\"Home\" url=\"./index.html\" current_page=\"true\">\n"
    u"    <bookmark name=\"top\"/>\n"
    u"  </page>\n"
    u"  <page name=\"About\" url=\"./about.html\"/>\n"
    u"</site>\n";

// Where the first element sits, at the default button size: far enough from the page's top
// left that the default menu, which opens two thirds of its 250-pixel radius around the
// centre, stays on the page.
constexpr RECT kFirstElementRect{240, 240, 312, 312};

}  // namespace

Project MakeDefaultProject(const ExtensionModule& module) {
  auto element = module.CreateElement();
  element->Move(&kFirstElementRect);
  element->SetID(1);

  Project project;
  project.siteStructure = kDefaultSite;
  project.publishFolders = {u"pdf|docs", u"zip|docs", u"jpg|images", u"png|images", u"gif|images"};
  project.pages.push_back({u"Home", u"index.html", {{1, kFirstElementRect, RecordBytes(*element)}}});
  return project;
}
