// The extras that show a host the site structure an element parsed (see EntryPoints.h).
#include "core/EntryPoints.h"
#include "core/PavixExtension.h"
#include "site/SiteTreeText.h"

extern "C" {

int SpokewiseExtrasVersion() { return entry_points::kExtrasVersionNumber; }

void SpokewiseVisitSiteTreeLines(CPavixExtension* element, SpokewiseTextLineVisitor visit, void* context) {
  ForEachSiteTreeLine(element->m_SiteStructure.m_Root,
                      [&](TextView line) { visit(context, entry_points::ViewOf(line)); });
}

}  // extern "C"
