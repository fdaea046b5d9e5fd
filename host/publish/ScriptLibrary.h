#pragma once

#include "host/project/Project.h"

// The script library the elements ask for by name (IncludeResource).
constexpr TextView kNamedScriptLibrary = u"jquery-1.12.4.min.js";
// The maintained release that stands in for it by default, under its own name; the program
// finds both beside itself.
constexpr TextView kMaintainedScriptLibrary = u"jquery-3.8.0.min.js";

// The file the page loads for a script the elements ask for: the named jQuery release becomes
// the maintained one unless the project keeps the release as named; any other is itself.
inline Text PublishedScript(const Text& asked, ScriptLibrary library) {
  return asked == kNamedScriptLibrary && library == ScriptLibrary::Maintained ? Text(kMaintainedScriptLibrary) : asked;
}
