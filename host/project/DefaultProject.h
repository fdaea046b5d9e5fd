#pragma once

#include "host/module/ExtensionModule.h"
#include "host/project/Project.h"

// The demo site, which `spokewise new --demo` writes and `spokewise edit` opens for a file that is
// not there yet: a small site that shows what a project holds. Home (index.html, bookmark "news",
// a picture of the menu open that this program draws, kept in the project) and About us
// (about.html, bookmark "team") at the site's top, Guide (guide.html) in the folder Help; on
// every page one radial menu whose items lead to Home, About, the About page's team, Guide and
// a mail address, placed for each of the three layouts; the publish folders for documents and
// pictures.
Project MakeDefaultProject(const ExtensionModule& module);

// What `spokewise new` writes: one page, Home (index.html), with nothing on it, and the demo's
// publish folders.
Project MakeBlankProject();
