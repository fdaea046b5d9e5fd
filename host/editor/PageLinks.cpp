#include "host/editor/PageLinks.h"

#include <algorithm>

#include "core/PavixExtension.h"
#include "host/content/TextLinks.h"
#include "host/editor/EditSession.h"
#include "host/editor/MenuName.h"
#include "platform/Text.h"

namespace {

// Whether the record may hold `text`: records keep their texts in the characters' own bytes, so
// a page whose records lack them is not made alive to be asked.
bool MayHold(const std::vector<uint8_t>& record, const Text& text) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  return std::search(record.begin(), record.end(), bytes, bytes + text.size() * sizeof(char16_t)) != record.end();
}

bool PageMayLinkTo(const ProjectPage& page, const Text& link) {
  for (const ProjectElement& stored : page.elements)
    if (MayHold(stored.record, link)) return true;
  return false;
}

// The element's links to the page, each once, in item order, joined with ", ".
std::string LinksTo(CPavixExtension& element, const Text& link) {
  std::vector<Text> found;
  for (int item = 0; item < element.GetURLCount(); ++item) {
    Text url = element.GetURL(item);
    if ((url == link || url.starts_with(link + u"#")) && std::find(found.begin(), found.end(), url) == found.end())
      found.push_back(std::move(url));
  }
  std::string joined;
  for (const Text& url : found) joined += (joined.empty() ? "" : ", ") + text::ToUtf8(url);
  return joined;
}

// The page's text blocks and pictures that link to the page `link`, one line each after `where`.
// A text links to it where a rename of the page would take its links along.
void TextsAndPicturesLinkingTo(const ProjectPage& page, const Text& link, const std::string& where,
                               std::vector<std::string>& lines) {
  for (size_t block = 0; block < page.texts.size(); ++block)
    if (RelinkMarkdown(page.texts[block].markdown, link, link + u"-") != page.texts[block].markdown)
      lines.push_back(where + "text block " + std::to_string(block + 1));
  for (size_t index = 0; index < page.images.size(); ++index) {
    const ProjectImage& image = page.images[index];
    if (image.link == link || image.link.starts_with(link + u"#"))
      lines.push_back(where + "picture " + std::to_string(index + 1) + ": " + text::ToUtf8(image.link));
  }
}

}  // namespace

std::vector<std::string> LinksToPage(EditSession& session, size_t page) {
  const Text link = u"./" + session.Page(page).fileName;
  std::vector<std::string> lines;
  for (size_t other = 0; other < session.PageCount(); ++other) {
    if (other == page) continue;
    const ProjectPage& shown = session.Page(other);
    const std::string where = "page \"" + text::ToUtf8(shown.title) + "\" (" + text::ToUtf8(shown.fileName) + "), ";
    if (PageMayLinkTo(shown, link))
      for (const PlacedElement& placed : session.Elements(other)) {
        const std::string links = LinksTo(*placed.element, link);
        if (!links.empty()) lines.push_back(where + MenuName(placed.id) + ": " + links);
      }
    TextsAndPicturesLinkingTo(shown, link, where, lines);
  }
  return lines;
}
