#pragma once

#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Text.h"

// What one published page holds, gathered from its elements; RenderPage lays it out. Every
// text here is final: the elements' "$ID$" has been replaced already.
struct PageContent {
  // One element's or text block's markup, UTF-8 (a menu's markup is most of a page, and is
  // kept in one form only), and the id of its box, which the style places in each layout;
  // `boxClass` says which it is.
  struct Placed {
    Text boxId;
    std::string markup;
    const char16_t* boxClass = u"spokewise-element";
    // Its place in the page's paint order, 1 the lowest; 0 where the page has one object alone,
    // which needs none.
    size_t zIndex = 0;
  };
  // A bookmark's anchor: its name and where on the page it is.
  struct Anchor {
    Text name;
    POINT at;
  };

  Text title;
  // The meta description; none when empty.
  Text description;
  // The page's language tag (`lang`).
  Text language = u"en";
  // The site icon's file beside the page; none when empty.
  Text iconFile;
  // Whether the page's texts hold a heading, the first of which is the page's <h1>; without
  // one the title is, for screen readers and search engines (it shows nowhere on the page).
  bool hasMainHeading = false;
  // How many text blocks are among the placed boxes: they number their boxes, and the page's
  // text rules are for them.
  size_t textCount = 0;
  // How many pictures are among them, which number their boxes too.
  size_t imageCount = 0;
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
//   <html lang="LANGUAGE">
//   <head>
//   <meta charset="utf-8">
//   <meta name="viewport" content="width=device-width, initial-scale=1">
//   <title>TITLE</title>
//   <meta name="description" content="DESCRIPTION">     only when there is one
//   <link rel="icon" href="ICON">                         only when the site has one
//   <!-- Fonts: FAMILY, FAMILY -->                        only when an element names one
//   <link rel="stylesheet" href="FILE">                   one per stylesheet
//   <style>
//   body { margin: 0; }
//   .spokewise-element { position: absolute; }
//   .spokewise-bookmark { position: absolute; }
//   .spokewise-title { ... }                              the title's <h1>, shown to no eye
//   .spokewise-text { ... }                               the text blocks' box and type, only
//   .spokewise-text > :first-child { margin-top: 0; }     where the page holds one
//   #NAME { left: Xpx; top: Ypx; }                        one per bookmark
//   #BOX { z-index: N; }                                  one per box with a place in the paint
//                                                         order, in the order of the boxes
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
//   <main>
//   <h1 class="spokewise-title">TITLE</h1>               only when no text gives the heading
//   <span class="spokewise-bookmark" id="NAME"></span>   one per bookmark
//   <div class="spokewise-element" id="BOX">              (spokewise-text for a text block,
//                                                         spokewise-image for a picture)
//   MARKUP                                                one such box per element and text
//   </div>
//   </main>
//   </body>
//   </html>
//
// The title, the description, the language, the font names, the file names and the bookmarks'
// names are escaped. The elements'
// texts go in as they are, but for a "</style", "</script" or "<!--" (in any case) in the style
// and the script, written "<\/style", "<\/script", "<\!--", which CSS and JavaScript read as the
// same text and which cannot end the host's element.
std::string RenderPage(const PageContent& page);

// `raw` as the text of an element or of an attribute in quotes: "&", "<", ">" and '"' escaped.
Text EscapeHtml(TextView raw);
