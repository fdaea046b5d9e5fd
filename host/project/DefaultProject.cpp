#include "host/project/DefaultProject.h"

#include <string_view>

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

// The site's icon, made here: the menu's trigger, three white bars on a dark disc.
constexpr std::string_view kDemoIcon =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 32\">"
    "<circle cx=\"16\" cy=\"16\" r=\"16\" fill=\"#333333\"/>"
    "<path d=\"M9 10h14M9 16h14M9 22h14\" stroke=\"#ffffff\" stroke-width=\"2.5\" stroke-linecap=\"round\"/>"
    "</svg>\n";

// The demo's text blocks: right of the menu on a desktop, under it on a tablet and a phone.
constexpr LayoutRects kTextPlaces{{700, 60, 1220, 460}, RECT{40, 520, 728, 900}, RECT{16, 520, 359, 1000}};

ProjectText DemoText(const char16_t* markdown) { return {kTextPlaces, markdown}; }

}  // namespace

Project MakeDefaultProject(const ExtensionModule& module) {
  Project project;
  project.folders = {u"Help"};
  project.publishFolders = kPublishFolders;
  project.iconFile = u"favicon.svg";
  project.icon.assign(kDemoIcon.begin(), kDemoIcon.end());
  project.pages.push_back(
      {u"Home",
       u"index.html",
       {DemoMenu(module, 1)},
       u"",
       {{u"news", {40, 640}}},
       u"A small demo site made with Spokewise: three pages joined by a radial menu.",
       {DemoText(u"# Welcome to the demo site\n\n"
                 u"This small site was made with Spokewise. Open the round menu to reach the other "
                 u"pages: *About us* says who made it, and the *Guide* shows how the menu works.\n")}});
  project.pages.push_back({u"About us",
                           u"about.html",
                           {DemoMenu(module, 2)},
                           u"",
                           {{u"team", {700, 180}}},
                           u"Who made this demo site, and the team behind it.",
                           {DemoText(u"# About us\n\n"
                                     u"We make tools for people who build web sites for a living.\n\n"
                                     u"## The team\n\n"
                                     u"Anna draws the pages, Ben writes the code and Chris answers the mail.\n")}});
  project.pages.push_back({u"Guide",
                           u"guide.html",
                           {DemoMenu(module, 3)},
                           u"Help",
                           {},
                           u"How to find your way around the demo site with its radial menu.",
                           {DemoText(u"# How to use the menu\n\n"
                                     u"1. Click or tap the round button: the pages open around it.\n"
                                     u"2. Choose one, or click the button again to fold them back.\n"
                                     u"3. By keyboard: Tab to the button, Enter opens it, the arrow keys move between "
                                     u"the pages and Escape closes it.\n\n"
                                     u"Meet [the team](./about.html#team), or write to "
                                     u"[hello@example.com](mailto:hello@example.com).\n")}});
  return project;
}

Project MakeBlankProject() {
  Project project;
  project.publishFolders = kPublishFolders;
  project.pages.push_back({u"Home", u"index.html", {}});
  return project;
}
