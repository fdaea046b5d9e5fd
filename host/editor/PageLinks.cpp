#include "host/editor/PageLinks.h"

#include <algorithm>

#include "core/PavixExtension.h"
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

}  // namespace

std::vector<std::string> MenusLinkingTo(EditSession& session, size_t page) {
  const Text link = u"./" + session.Page(page).fileName;
  std::vector<std::string> lines;
  for (size_t other = 0; other < session.PageCount(); ++other) {
    if (other == page || !PageMayLinkTo(session.Page(other), link)) continue;
    const ProjectPage& shown = session.Page(other);
    for (const PlacedElement& placed : session.Elements(other)) {
      const std::string links = LinksTo(*placed.element, link);
      if (!links.empty())
        lines.push_back("page \"" + text::ToUtf8(shown.title) + "\" (" + text::ToUtf8(shown.fileName) + "), " +
                        MenuName(placed.id) + ": " + links);
    }
  }
  return lines;
}
