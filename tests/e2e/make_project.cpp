// Writes a project for the browser test: one page, index.html, holding one radial menu per
// element argument. An element argument is a blank-separated list of settings, name=value:
//
//   rect=L,T,R,B   the element's rectangle (default 240,240,312,312)
//   items=N        N top-level items captioned "Item k", linking to the in-page anchor #item-k
//   animation= duration= easing= startAngle= endAngle= radius= buttonSize= iconSize=
//   borderWidth= mainBorderWidth= closeOnClick=   the stored setting of that name
//
// A first argument --library=as-named keeps the script library the elements name in place of
// the maintained release.
//
//   e2e_make_project OUT.swp "items=3 animation=2 rect=100,100,161,175" "items=1"
//
// Beside the project, OUT.swp.open-menu.json holds where the module's open menu (the extra the
// design view draws) puts each element's buttons on the page: [[{"x":X,"y":Y},...],...].
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "core/PavixExtension.h"
#include "host/commands/CommandSupport.h"
#include "host/module/ElementRecord.h"
#include "host/project/Project.h"
#include "output/OpenMenu.h"

namespace {

struct IntSetting {
  const char* name;
  int SettingsRecord::*field;
};

constexpr IntSetting kIntSettings[] = {
    {"animation", &SettingsRecord::m_nAnimation},
    {"duration", &SettingsRecord::m_nDuration},
    {"easing", &SettingsRecord::m_nEasing},
    {"startAngle", &SettingsRecord::m_nStartAngle},
    {"endAngle", &SettingsRecord::m_nEndAngle},
    {"radius", &SettingsRecord::m_nRadius},
    {"buttonSize", &SettingsRecord::m_nButtonSize},
    {"iconSize", &SettingsRecord::m_nIconSize},
    {"borderWidth", &SettingsRecord::m_nBorderWidth},
    {"mainBorderWidth", &SettingsRecord::m_nMainBorderWidth},
    {"closeOnClick", &SettingsRecord::m_bCloseOnClick},
};

void SetItems(CPavixExtension& element, int count) {
  element.m_MenuItems.RemoveAll();
  for (int k = 1; k <= count; ++k) {
    CMenuItem item;
    item.m_strText = text::FromAscii("Item " + std::to_string(k));
    item.m_strURL = text::FromAscii("#item-" + std::to_string(k));
    element.m_MenuItems.Add(item);
  }
}

// Applies one name=value; false when it is not a setting this tool knows.
bool Apply(CPavixExtension& element, RECT& rect, const std::string& setting) {
  const size_t equals = setting.find('=');
  if (equals == std::string::npos) return false;
  const std::string name = setting.substr(0, equals);
  const std::string value = setting.substr(equals + 1);
  int number = 0;
  if (name == "rect") return ParseRect(value, rect);
  if (!ParseInt(value, number)) return false;
  if (name == "items") {
    if (number < 0) return false;
    SetItems(element, number);
    return true;
  }
  for (const IntSetting& known : kIntSettings) {
    if (name != known.name) continue;
    element.*known.field = number;
    return true;
  }
  return false;
}

// The page's places of the element's open buttons, as a JSON array.
std::string OpenCentres(CPavixExtension& element, const RECT& rect) {
  element.m_rect = rect;
  std::ostringstream json;
  json.precision(17);
  json << "[";
  const char* comma = "";
  for (const OpenMenuButton& button : OpenMenuOf(element).buttons) {
    json << comma << "{\"x\":" << rect.left + button.centreX << ",\"y\":" << rect.top + button.centreY << "}";
    comma = ",";
  }
  json << "]";
  return json.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: e2e_make_project OUT.swp [ELEMENT_SETTINGS]...\n";
    return 2;
  }
  Project project;
  int first = 2;
  if (argc > 2 && std::string(argv[2]) == "--library=as-named") {
    project.scriptLibrary = ScriptLibrary::AsNamed;
    ++first;
  }
  ProjectPage page{u"Radial menu test", u"index.html", {}};
  std::ostringstream openMenus;
  openMenus << "[";
  for (int i = first; i < argc; ++i) {
    CPavixExtension element;
    RECT rect{240, 240, 312, 312};
    std::istringstream settings(argv[i]);
    for (std::string setting; settings >> setting;) {
      if (!Apply(element, rect, setting)) {
        std::cerr << "e2e_make_project: not a setting: " << setting << "\n";
        return 2;
      }
    }
    page.elements.push_back({i - first + 1, rect, RecordBytes(element)});
    openMenus << (i > first ? "," : "") << OpenCentres(element, rect);
  }
  openMenus << "]\n";
  project.pages.push_back(std::move(page));
  try {
    SaveProject(argv[1], project);
    std::ofstream(std::string(argv[1]) + ".open-menu.json") << openMenus.str();
  } catch (const ProjectError& error) {
    std::cerr << "e2e_make_project: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
