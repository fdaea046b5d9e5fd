#include "host/project/SiteStructureText.h"

#include <unordered_map>
#include <utility>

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

constexpr TextView kCurrentPageMark = u" current_page=\"true\"";

// Writes the text with no page marked and notes where each page's mark goes. Pages are grouped
// by their folder once, so the text takes one pass over the pages.
class SiteWriter {
 public:
  explicit SiteWriter(const Project& project) : project_(project), markAt_(project.pages.size()) {}

  Text Write() {
    std::unordered_map<Text, std::vector<size_t>> inFolder;
    for (const Text& folder : project_.folders) inFolder.try_emplace(folder);
    Line(0, u"<site>");
    for (size_t page = 0; page < project_.pages.size(); ++page) {
      const auto listed =
          project_.pages[page].folder.empty() ? inFolder.end() : inFolder.find(project_.pages[page].folder);
      if (listed == inFolder.end())
        Page(1, page);
      else
        listed->second.push_back(page);
    }
    for (const Text& folder : project_.folders) {
      Line(1, u"<folder" + Attribute(u"name", folder) + u">");
      // A folder named twice lists its pages under its first entry, as the site panel does.
      for (size_t page : std::exchange(inFolder[folder], {})) Page(2, page);
      Line(1, u"</folder>");
    }
    Line(0, u"</site>");
    return std::move(text_);
  }

  std::vector<size_t> TakeMarks() { return std::move(markAt_); }

 private:
  void Page(int depth, size_t index) {
    const ProjectPage& page = project_.pages[index];
    const Text tag = u"<page" + Attribute(u"name", PageName(page.fileName)) + Attribute(u"url", u"./" + page.fileName);
    Indent(depth);
    text_ += tag;
    markAt_[index] = text_.size();
    if (page.bookmarks.empty()) return End(u"/>");
    End(u">");
    for (const ProjectBookmark& bookmark : page.bookmarks)
      Line(depth + 1, u"<bookmark" + Attribute(u"name", bookmark.name) + u"/>");
    Line(depth, u"</page>");
  }

  void Indent(int depth) { text_.append(static_cast<size_t>(depth) * 2, u' '); }
  void End(TextView rest) {
    text_ += rest;
    text_ += u'\n';
  }
  void Line(int depth, TextView line) {
    Indent(depth);
    End(line);
  }

  const Project& project_;
  std::vector<size_t> markAt_;
  Text text_;
};

}  // namespace

SiteStructureTexts::SiteStructureTexts(const Project& project) {
  SiteWriter writer(project);
  text_ = writer.Write();
  markAt_ = writer.TakeMarks();
}

Text SiteStructureTexts::For(size_t page) const {
  if (page >= markAt_.size()) return text_;
  Text text;
  text.reserve(text_.size() + kCurrentPageMark.size());
  text.append(text_, 0, markAt_[page]);
  text += kCurrentPageMark;
  text.append(text_, markAt_[page]);
  return text;
}

Text SiteStructureText(const Project& project, size_t currentPage) {
  return SiteStructureTexts(project).For(currentPage);
}
