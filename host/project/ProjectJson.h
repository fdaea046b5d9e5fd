#pragma once

#include <string>
#include <string_view>

#include "host/project/Project.h"

// The project as JSON, for sites kept under version control, diffed and made by scripts. One
// object; every key is required unless marked optional, and no other key is allowed:
//
//   {
//     "format": "spokewise-project",
//     "version": 2,
//     "folders": ["Help"],                        the folders pages are listed in, in order
//     "publishFolders": ["pdf|docs"],             extension|folder for linked files
//     "pages": [{
//       "title": "Home",
//       "file": "index.html",                     its name in the site: the file without extension
//       "folder": "",                             "" for the site's top, else one of "folders"
//       "bookmarks": [{"name": "news", "x": 40, "y": 640}],
//       "elements": [{
//         "id": 1,
//         "desktop": [440, 260, 512, 332],        left, top, right, bottom in pixels
//         "tablet": [348, 240, 420, 312],         optional: without it the Desktop rectangle
//         "phone": [151, 220, 223, 292],          optional: without it the Tablet one
//         "record": "AQAAAP8...",                 the element's stored record, base64
//         "layer": 2                              optional: its layer (PaintOrder.h), else 0; texts
//                                                 and pictures have one too
//       }]
//     }]
//   }
//
// Numbers are whole and fit in 32 bits. Texts are UTF-8. The same project always gives the same
// text, two blanks of indent a level, keys in the order above and a line end at the end.
std::string ProjectToJson(const Project& project);

// Throws ProjectError saying where the text is wrong: "line 3, column 7: ..." for text that is no
// JSON, else the place in the project, such as "pages[1].elements[0].record: is not base64", and
// for a project the site's rules refuse (SiteNames.h) what CheckSite says.
Project ProjectFromJson(std::string_view json);
