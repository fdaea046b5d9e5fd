// The extras that show a host the site structure an element parsed (see EntryPoints.h).
#include <vector>

#include "core/EntryPoints.h"
#include "core/PavixExtension.h"
#include "site/SiteTreeText.h"

namespace {
SpokewiseText ViewOf(TextView text) { return {text.data(), text.size()}; }
}  // namespace

extern "C" {

int SpokewiseExtrasVersion() { return entry_points::kExtrasVersionNumber; }

void SpokewiseVisitSiteNodes(CPavixExtension* element, SpokewiseSiteNodeVisitor visit, void* context) {
  // One buffer for every node's attributes.
  std::vector<SpokewiseSiteAttribute> attributes;
  VisitSitePreorder(element->m_SiteStructure.m_Root, [&](const CSiteNode& node, int depth) {
    attributes.clear();
    for (const SiteAttribute& attribute : node.m_Attributes)
      attributes.push_back({ViewOf(attribute.name()), ViewOf(attribute.value())});
    const SpokewiseSiteNode view{depth, ViewOf(node.m_strName), attributes.data(), attributes.size()};
    visit(context, &view);
  });
}

void SpokewiseVisitSiteTreeLines(CPavixExtension* element, SpokewiseTextLineVisitor visit, void* context) {
  ForEachSiteTreeLine(element->m_SiteStructure.m_Root, [&](TextView line) { visit(context, ViewOf(line)); });
}

}  // extern "C"
