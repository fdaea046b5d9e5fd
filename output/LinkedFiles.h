#pragma once

#include "element/ElementData.h"
#include "platform/Text.h"

// The files on the designer's disk that menu items link to, published beside the page.

// The sub-folder of the publish root that a file at `path` goes to, by its extension, as the
// element's folder list says (which is lower-cased in place); empty for the root itself, and for
// a folder that would lead out of the root.
Text PublishSubFolder(ElementData& element, TextView path);
// Makes the folder under `root` that the file at `filePath` goes to; its path relative to `root`
// with a separator after it, or empty for the root.
Text PrepareImagesFolder(ElementData& element, TextView root, TextView filePath);
// Copies the local files `item` and its sub-items link to under `root`.
void CopyLinkedFiles(ElementData& element, TextView root, const CMenuItem& item);
// Copies the local files every item links to under `root`.
void CopyFiles(ElementData& element, TextView root);
// The page's link for `url`: a link to a file on the designer's disk becomes a relative link to
// the copy CopyFiles makes; any other stays as it is.
Text RealURL(ElementData& element, TextView url);
