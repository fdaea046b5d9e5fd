#include "site/SiteTreeText.h"

void ForEachSiteTreeLine(const CSiteNode& root, const std::function<void(TextView line)>& line) {
  // One buffer for all lines: the indent of a deep tree alone would otherwise cost an
  // allocation per node.
  Text buffer;
  VisitSitePreorder(root, [&](const CSiteNode& node, int depth) {
    buffer.assign(2 * static_cast<size_t>(depth), u' ');
    buffer += u'[';
    buffer += node.m_strName;
    buffer += u']';
    for (const SiteAttribute& attribute : node.m_Attributes) {
      buffer += u' ';
      buffer += attribute.name();
      buffer += u"=\"";
      buffer += attribute.value();
      buffer += u'"';
    }
    line(buffer);
  });
}

Text SiteTreeText(const CSiteNode& root) {
  Text out;
  ForEachSiteTreeLine(root, [&out](TextView line) {
    out += line;
    out += u'\n';
  });
  return out;
}
