#include "host/project/DefaultProject.h"

#include <cmath>
#include <string>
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

// Home's picture, drawn here: the demo's menu open, its items on a circle around the trigger,
// whose bars have turned into a cross, in the menu's own colours. 240 by 240 pixels.
std::string OpenMenuPicture() {
  constexpr double kPi = 3.14159265358979323846;
  constexpr int kCentre = 120, kRadius = 82;
  const auto number = [](double value) { return std::to_string(std::lround(value)); };
  std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"240\" height=\"240\" viewBox=\"0 0 240 240\">\n"
      "<circle cx=\"120\" cy=\"120\" r=\"119\" fill=\"#F2F2F2\"/>\n";
  std::string items;
  const size_t count = std::size(kDemoItems);
  for (size_t index = 0; index < count; ++index) {
    const double angle = -kPi / 2 + 2 * kPi * static_cast<double>(index) / static_cast<double>(count);
    const std::string x = number(kCentre + kRadius * std::cos(angle));
    const std::string y = number(kCentre + kRadius * std::sin(angle));
    svg += "<path d=\"M120 120L" + x + " " + y + "\" stroke=\"#A9A9A9\" stroke-width=\"2\"/>\n";
    items += "<circle cx=\"" + x + "\" cy=\"" + y + "\" r=\"27\" fill=\"#424242\"/>\n<text x=\"" + x + "\" y=\"" + y +
             "\" dy=\"4.5\">" + text::ToUtf8(kDemoItems[index].text) + "</text>\n";
  }
  return svg + "<g font-family=\"Arial, sans-serif\" font-size=\"13\" fill=\"#FFFFFF\" text-anchor=\"middle\">\n" +
         items +
         "</g>\n<circle cx=\"120\" cy=\"120\" r=\"30\" fill=\"#424242\"/>\n"
         "<path d=\"M109 109L131 131M131 109L109 131\" stroke=\"#FFFFFF\" stroke-width=\"4\" "
         "stroke-linecap=\"round\"/>\n"
         "</svg>\n";
}

// The picture beside Home's text: left of the menu on a desktop and a tablet, under the text on a phone.
constexpr LayoutRects kPicturePlaces{{40, 120, 240, 320}, RECT{16, 100, 196, 280}, RECT{87, 1020, 287, 1220}};

ProjectImage DemoPicture() {
  const std::string svg = OpenMenuPicture();
  return {kPicturePlaces,
          u"open-menu.svg",
          u"The site's round menu, open: Home, About, Team, Guide and Email around the button that closes it",
          false,
          u"",
          std::vector<uint8_t>(svg.begin(), svg.end())};
}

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
                 u"pages: *About us* says who made it, and the *Guide* shows how the menu works.\n")},
       {DemoPicture()}});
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
