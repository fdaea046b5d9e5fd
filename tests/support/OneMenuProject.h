#pragma once

#include "host/module/ElementRecord.h"
#include "host/module/ExtensionModule.h"
#include "host/project/Project.h"

// A project of one page, index.html, holding one radial menu of the module at its defaults, with
// the id 1, at `rect`.
inline Project OneMenuProject(const ExtensionModule& module, const RECT& rect) {
  const ExtensionModule::Element element = module.CreateElement();
  element->Move(&rect);
  element->SetID(1);
  Project project;
  project.pages.push_back({u"Home", u"index.html", {{1, rect, RecordBytes(*element)}}});
  return project;
}
