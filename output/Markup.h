#pragma once

#include "element/ElementData.h"
#include "platform/Text.h"

// The element's markup and script on the page.

// The container, one link per top-level item (sub-items have no button) and the trigger; links
// to files on the designer's disk as RealURL makes them.
Text MenuHtml(ElementData& element);
// The script that opens and closes the menu on a click, and closes it on a click of an item
// where the element asks for it.
Text ToggleScript(const ElementData& element);
// Adds the script library the page needs to `resources`, once.
void AddScriptLibrary(TextList& resources);
// Adds the element's font to `fonts`, once.
void AddFont(const ElementData& element, TextList& fonts);
