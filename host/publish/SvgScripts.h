#pragma once

#include <string>
#include <string_view>

// Why the SVG picture `svg` may not be published: what would run a script when a visitor opens
// the picture on its own from the site (a page's <img> runs none), said as a reason. It holds a
// script or foreign markup (the elements script, foreignObject, handler, iframe, embed, object),
// an event attribute ("onload") or an animation of one, a "javascript:" link in any attribute
// (blanks and control characters inside it aside, as browsers read it), or entity declarations
// (which a browser expands into markup); or it is not well-formed XML, as parsed by pugixml.
// Empty when none of these is found. Nothing is taken out of a picture: it is refused whole.
std::string SvgScriptProblem(std::string_view svg);
