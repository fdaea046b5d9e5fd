#pragma once

#include <string>
#include <vector>

class EditSession;

// The radial menus on the other pages whose items link to `page` ("./FILE", with or without a
// bookmark), one line each: `page "Home" (index.html), radial menu 1 links to ./about.html#team`.
// Said before the page is deleted, as those links would then lead nowhere.
std::vector<std::string> MenusLinkingTo(EditSession& session, size_t page);
