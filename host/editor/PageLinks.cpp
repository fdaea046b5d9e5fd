#include "host/editor/PageLinks.h"

#include <algorithm>

#include "core/PavixExtension.h"
#include "host/editor/EditSession.h"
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

}  // namespace

std::vector<std::string> MenusLinkingTo(EditSession& session, size_t page) {
  const ProjectPage& target = session.Page(page);
  const Text link = u"./" + target.fileName;
  std::vector<std::string> lines;
  for (size_t other = 0; other < session.PageCount(); ++other) {
    if (other == page || !PageMayLinkTo(session.Page(other), link)) continue;
    const ProjectPage& shown = session.Page(other);
    std::vector<PlacedElement>& elements = session.Elements(other);
    for (size_t index = 0; index < elements.size(); ++index) {
      CPavixExtension& element = *elements[index].element;
      for (int item = 0; item < element.GetURLCount(); ++item) {
        const Text url = element.GetURL(item);
        if (url != link && !url.starts_with(link + u"#")) continue;
        lines.push_back("page \"" + text::ToUtf8(shown.title) + "\" (" + text::ToUtf8(shown.fileName) +
                        "), radial menu " + std::to_string(elements[index].id) + " links to " + text::ToUtf8(url));
      }
    }
  }
  return lines;
}
