/*
 * Turns a project into an indented, tagged text of its pages, folders and bookmarks. Write goes
 * over the pages once for those at the top and once more for each folder, Page writes one entry
 * with its bookmarks, and Line appends each finished line to the text_ they share. Names and urls
 * pass through AttributeValue on the way.
 */
#include "host/project/SiteStructureText.h"

#include <algorithm>

#include "host/project/SiteNames.h"

namespace {

// `value` as an attribute value: the characters that would end it or its tag are left out.
Text AttributeValue(TextView value) {
  Text safe;
  for (char16_t c : value)
    if (c != u'"' && c != u'<' && c != u'>') safe += c;
  return safe;
}

Text Attribute(TextView name, TextView value) { return u" " + Text(name) + u"=\"" + AttributeValue(value) + u"\""; }

class SiteWriter {
 public:
  SiteWriter(const Project& project, size_t currentPage) : project_(project), currentPage_(currentPage) {}

  Text Write() {
    Line(0, u"<site>");
    for (size_t page = 0; page < project_.pages.size(); ++page)
      if (!InKnownFolder(project_.pages[page])) Page(1, page);
    for (const Text& folder : project_.folders) {
      Line(1, u"<folder" + Attribute(u"name", folder) + u">");
      // Scanning all pages for each folder keeps them in project order. Two folders of one name
      // would both list the same pages; CheckSite refuses such a project.
      for (size_t page = 0; page < project_.pages.size(); ++page)
        if (project_.pages[page].folder == folder) Page(2, page);
      Line(1, u"</folder>");
    }
    Line(0, u"</site>");
    // Moves the text out, so a writer serves for one Write.
    return std::move(text_);
  }

 private:
  // Has to compare exactly as the folder loop in Write does, or a page could be listed twice or
  // not at all.
  bool InKnownFolder(const ProjectPage& page) const {
    return !page.folder.empty() &&
           std::find(project_.folders.begin(), project_.folders.end(), page.folder) != project_.folders.end();
  }

  void Page(int depth, size_t index) {
    const ProjectPage& page = project_.pages[index];
    Text tag = u"<page" + Attribute(u"name", PageName(page.fileName)) + Attribute(u"url", u"./" + page.fileName);
    if (index == currentPage_) tag += Attribute(u"current_page", u"true");
    if (page.bookmarks.empty()) return Line(depth, tag + u"/>");
    Line(depth, tag + u">");
    for (const ProjectBookmark& bookmark : page.bookmarks)
      Line(depth + 1, u"<bookmark" + Attribute(u"name", bookmark.name) + u"/>");
    Line(depth, u"</page>");
  }

  void Line(int depth, TextView line) {
    text_.append(static_cast<size_t>(depth) * 2, u' ');
    text_ += line;
    text_ += u'\n';
  }

  const Project& project_;
  const size_t currentPage_;
  Text text_;
};

}  // namespace

Text SiteStructureText(const Project& project, size_t currentPage) { return SiteWriter(project, currentPage).Write(); }
