#include "host/project/DefaultProject.h"

#include "core/PavixExtension.h"
#include "host/module/ElementRecord.h"

namespace {

// The demo site's menu: one item per place of the site, each linked as the item dialog links
// pages ("./file", with "#bookmark"), and a mail link.
struct DemoItem {
  const char16_t* text;
  const char16_t* url;
};
constexpr DemoItem kDemoItems[] = {
    {u"Home", u"./index.html"},
    {u"About", u"./about.html"},
    {u"Team", u"./about.html#team"},
    {u"Guide", u"./guide.html"},
    {u"Email", u"mailto:hello@example.com"},
};

// Where the menu sits in each layout, at the default button size, and how far it opens: its items
// at two thirds of a 220-pixel radius around the trigger's centre, so that open it reaches about
// 175 pixels each way and stays on a phone's 375 pixels (the narrowest the Phone layout's 480
// is for). The trigger sits right of the middle on a desktop and in the middle of a tablet (768
// pixels) and of a phone.
constexpr LayoutRects kMenuPlaces{{440, 260, 512, 332}, RECT{348, 240, 420, 312}, RECT{151, 220, 223, 292}};
constexpr int kMenuRadius = 220;

ProjectElement DemoMenu(const ExtensionModule& module, int32_t id) {
  auto element = module.CreateElement();
  element->Move(&kMenuPlaces.desktop);
  element->SetID(id);
  module.SetArc(*element, 0, 360, kMenuRadius);
  for (int index = 0; index < static_cast<int>(std::size(kDemoItems)); ++index) {
    module.SetMenuItemText(*element, index, kDemoItems[index].text);
    element->SetURL(index, kDemoItems[index].url);
  }
  return {id, kMenuPlaces, RecordBytes(*element)};
}

// Where linked files of the common kinds are published: documents and pictures in folders of their own.
const TextList kPublishFolders = {u"pdf|docs", u"zip|docs", u"jpg|images", u"png|images", u"gif|images"};

}  // namespace

Project MakeDefaultProject(const ExtensionModule& module) {
  Project project;
  project.folders = {u"Help"};
  project.publishFolders = kPublishFolders;
  project.pages.push_back({u"Home", u"index.html", {DemoMenu(module, 1)}, u"", {{u"news", {40, 640}}}});
  project.pages.push_back({u"About us", u"about.html", {DemoMenu(module, 2)}, u"", {{u"team", {40, 640}}}});
  project.pages.push_back({u"Guide", u"guide.html", {DemoMenu(module, 3)}, u"Help", {}});
  return project;
}

Project MakeBlankProject() {
  Project project;
  project.publishFolders = kPublishFolders;
  project.pages.push_back({u"Home", u"index.html", {}});
  return project;
}
