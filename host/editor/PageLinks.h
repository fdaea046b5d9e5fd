#pragma once

#include <string>
#include <vector>

class EditSession;

// What on the other pages links to `page` ("./FILE", with or without a bookmark), one line each:
// the radial menus, named as the property sheet's title names them, with their links to it
// (`page "Home" (index.html), Radial Menu 1: ./about.html, ./about.html#team`), then the text
// blocks and pictures, counted from 1 as the publish warnings count them (`page "Guide"
// (guide.html), text block 1`). Said before the page is deleted, as those links would then lead
// nowhere.
std::vector<std::string> LinksToPage(EditSession& session, size_t page);
