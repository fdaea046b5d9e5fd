#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "host/module/ExtensionModule.h"
#include "host/project/Project.h"

// What a publish would not bring to the page as its designer may expect, said before publishing,
// one line per finding, naming the page, the element and the item:
// - a page without a description;
// - a link of a text block that publishes as "#" (a scheme a text may not use) or leads to a
//   page or bookmark the site does not have, or a local file that is not there;
// - a text block or picture that reaches past the page's top or left edge, or past the right edge
//   of a window of a layout's width, in that layout (OpenMenuFit.h), where the page scrolls
//   sideways;
// - an item with nested items: the nested ones are kept in the project but not published;
// - a published item without a link: its href="" reloads the page;
// - a published item linked to a local file ("file://") that is not there, a relative path read
//   against the folder of `projectFile` as the publish reads it;
// - a published item linked to a page of the site ("./FILE", as Select Page links) that the
//   project does not have, or to a bookmark ("./FILE#NAME") that page does not have;
// - a picture that is not published (missing, not a picture, too large, a symbolic link, an SVG
//   that would run a script: it is left out of the page), one without an alternative text that is not marked
//   decorative, a decorative one with a link (which then says nowhere where it leads), and a picture's link that a text
//   block's link would be warned of.
// `projectFile` is the project's file, against whose folder pictures named relatively are read.
// Elements are read through the module's menu item extra; a module without it, or an element
// whose record cannot be loaded (which the publish itself refuses), gives no findings.
std::vector<std::string> PublishWarnings(const ExtensionModule& module, const Project& project,
                                         const std::filesystem::path& projectFile);

// Why the published link `url` of an item or a text, not a local file, may not lead where it
// should (no link, a page or bookmark the site does not have), or an empty text.
std::string LinkProblem(const Project& project, TextView url);

// Why the local file `source` (a link's text after "file://") is not there, read as the publish
// reads it: a relative path against `projectFolder`; empty when it is.
std::string LocalFileProblem(const Text& source, const std::filesystem::path& projectFolder);
