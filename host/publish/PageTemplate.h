#pragma once

#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Text.h"

// What one published page holds, gathered from its elements; RenderPage lays it out. Every
// text here is final: the elements' "$ID$" has been replaced already.
struct PageContent {
  // One element's markup, UTF-8 (a menu's markup is most of a page, and is kept in one form
  // only), and the id of its box, which the style places in each layout.
  struct Placed {
    Text boxId;
    std::string markup;
  };
  // A bookmark's anchor: its name and where on the page it is.
  struct Anchor {
    Text name;
    POINT at;
  };

  Text title;
  // The font families the elements name (IncludeFonts).
  TextList fonts;
  // Files beside the page, linked and loaded in this order: first what the elements ask for
  // (IncludeResource), then what the host adds around them.
  TextList stylesheets;
  TextList scripts;
  // Every element's box places, stylesheet and breakpoint rules (ElementStyle.h), UTF-8.
  std::string style;
  // Every element's document-ready lines, UTF-8.
  std::string readyScript;
  std::vector<Anchor> anchors;
  std::vector<Placed> elements;
};

// The page as one HTML5 document, UTF-8, every line ended by CR LF like the elements' own texts:
//
//   <!DOCTYPE html>
//   <html lang="en">
//   <head>
//   <meta charset="utf-8">
//   <meta name="viewport" content="width=device-width, initial-scale=1">
//   <title>TITLE</title>
//   <!-- Fonts: FAMILY, FAMILY -->                        only when an element names one
//   <link rel="stylesheet" href="FILE">                   one per stylesheet
//   <style>
//   body { margin: 0; }
//   .spokewise-element { position: absolute; }
//   .spokewise-bookmark { position: absolute; }
//   STYLE
//   </style>
//   <script src="FILE"></script>                          one per script
//   <script>                                              only when there is a ready script
//   $(document).ready(function()
//   {
//   READY SCRIPT
//   });
//   </script>
//   </head>
//   <body>
//   <span class="spokewise-bookmark" id="NAME" style="left: Xpx; top: Ypx;"></span>  one per bookmark
//   <div class="spokewise-element" id="BOX">
//   MARKUP                                                one such box per element
//   </div>
//   </body>
//   </html>
//
// The title, the font names, the file names and the bookmarks' names are escaped. The elements'
// texts go in as they are, but for a "</style", "</script" or "<!--" (in any case) in the style
// and the script, written "<\/style", "<\/script", "<\!--", which CSS and JavaScript read as the
// same text and which cannot end the host's element.
std::string RenderPage(const PageContent& page);
