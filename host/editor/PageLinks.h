#pragma once

#include <string>
#include <vector>

class EditSession;

// The radial menus on the other pages whose items link to `page` ("./FILE", with or without a
// bookmark), one line each, named as the property sheet's title names them, with their links to
// it: `page "Home" (index.html), Radial Menu 1: ./about.html, ./about.html#team`. Said before the
// page is deleted, as those links would then lead nowhere.
std::vector<std::string> MenusLinkingTo(EditSession& session, size_t page);
