/*
 * Builds the guide's path by swapping the module's extension.
 */
#include "ui/sheet/ManualPath.h"

#include "platform/FileSystem.h"

namespace help_document {

Text ManualPathFor(TextView modulePath) {
  const size_t nameStart = modulePath.size() - FileNameFromPath(modulePath).size();
  const size_t dot = modulePath.rfind(u'.');
  // The dot must come after the name's first character: "/a.b/mod" becomes "/a.b/mod.pdf", and
  // "/a/.mod" becomes "/a/.mod.pdf".
  const size_t stemEnd = dot != TextView::npos && dot > nameStart ? dot : modulePath.size();
  return Text(modulePath.substr(0, stemEnd)) + u".pdf";
}

}  // namespace help_document
