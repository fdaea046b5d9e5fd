#include "output/LinkedFiles.h"

#include "output/FileLink.h"
#include "platform/FileSystem.h"
#include "platform/TextFormat.h"

namespace {

// A file's extension is read up to this many characters, its dot included.
constexpr size_t kMaxExtensionLength = 255;

// A sub-folder from the folder list may only lead further into the publish root: it is
// relative (no leading separator, no drive) and has no ".." component.
bool StaysInsideRoot(TextView subFolder) {
  if (!subFolder.empty() && IsPathSeparator(subFolder.front())) return false;
  const auto isLetter = [](char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
  if (subFolder.size() >= 2 && isLetter(subFolder[0]) && subFolder[1] == u':') return false;
  size_t start = 0;
  while (start <= subFolder.size()) {
    size_t end = start;
    while (end < subFolder.size() && !IsPathSeparator(subFolder[end])) ++end;
    if (subFolder.substr(start, end - start) == u"..") return false;
    start = end + 1;
  }
  return true;
}

// "." and ".." name the folder and its parent, not a file in it.
bool NamesAFile(TextView name) { return !name.empty() && name != u"." && name != u".."; }

// Copies the local file an item links to, if any, into the root or the sub-folder that its
// extension is published to. A link whose last component names no file is not copied.
void CopyLinkedFile(ElementData& element, TextView root, const CMenuItem& item) {
  const size_t marker = FindFileMarker(item.m_strURL);
  if (marker == TextView::npos) return;
  const TextView source = TextView(item.m_strURL).substr(marker + kFileMarker.size());
  const Text name = FileNameFromPath(source);
  if (!NamesAFile(name)) return;
  const Text destination = Text(root) + PrepareImagesFolder(element, root, source) + name;
  fs_ops::CopyFileReplacing(source, destination);
}

}  // namespace

Text PublishSubFolder(ElementData& element, TextView path) {
  const size_t separator = FindLastPathSeparator(path);
  const size_t nameStart = separator == TextView::npos ? 0 : separator + 1;
  const size_t dot = path.rfind(u'.');
  // A name without a dot matches no entry; one ending in a dot has an empty extension, which
  // matches an entry with an empty field 0.
  const bool hasDot = dot != TextView::npos && dot >= nameStart;
  const Text extension = hasDot ? text::ToLowerCopy(path.substr(dot + 1, kMaxExtensionLength - 1)) : Text();
  // Every entry is looked at, so a later match wins over an earlier one.
  Text folder;
  for (Text& entry : element.m_PublishFolders) {
    text::ToLowerInPlace(entry);
    if (hasDot && ExtractField(entry, 0, u'|') == extension) folder = ExtractField(entry, 1, u'|');
  }
  // A folder that would lead out of the root counts as none, for the link and the copy alike.
  if (!StaysInsideRoot(folder)) return {};
  return folder;
}

Text PrepareImagesFolder(ElementData& element, TextView root, TextView filePath) {
  Text folder = WithNativeSeparators(PublishSubFolder(element, filePath));
  CreateFolderPath(Text(root) + folder);
  if (!folder.empty()) folder += kPathSeparator;
  return folder;
}

void CopyLinkedFiles(ElementData& element, TextView root, const CMenuItem& item) {
  CopyLinkedFile(element, root, item);
  VisitPreorder(item.m_SubItems, [&](const CMenuItem& subItem) {
    CopyLinkedFile(element, root, subItem);
    return true;
  });
}

void CopyFiles(ElementData& element, TextView root) {
  for (const CMenuItem& item : element.m_MenuItems) CopyLinkedFiles(element, root, item);
}

// A link to a file on the designer's disk becomes a relative link to the copy CopyFiles makes:
// everything from "file://" up to the last separator turns into "./" and the sub-folder. The
// marker's own slashes are not separators, so "file://README" stays as it is.
Text RealURL(ElementData& element, TextView url) {
  const size_t marker = FindFileMarker(url);
  Text real(url);
  if (marker == TextView::npos) return real;
  const size_t separator = FindLastPathSeparator(real);
  if (separator == Text::npos || separator < marker + kFileMarker.size()) return real;
  const Text prefix = real.substr(marker, separator + 1 - marker);
  const Text folder = PublishSubFolder(element, url);
  text::ReplaceAll(real, prefix, folder.empty() ? Text(u"./") : u"./" + folder + u"/");
  return real;
}
