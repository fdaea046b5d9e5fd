#pragma once

#include <string>

#include "host/project/Project.h"
#include "platform/Text.h"

// The names a site may use, so that every page publishes as a file a browser opens, every link
// the elements' Select Page makes finds its page again, and every name goes into the site
// structure text as it stands (the text has no escapes: a double quote, "<" or ">" would end
// the value or the tag). Each check returns why the name cannot be used, or an empty text.

// A name that stays in the output folder as it stands: not empty, "." or "..", without "/", "\\"
// or a zero character.
bool IsPlainFileName(TextView name);

// A page's file: a plain file name of the output folder (no "/" or "\\", not "." or "..") ending in
// ".html" or ".htm" (any case) with a name before it; no control character, unpaired surrogate,
// blank or any of  " < > # ? % & : * |  '  (which a link would have to escape or a file system
// refuses); at most 255 bytes in UTF-8.
std::string PageFileNameProblem(TextView fileName);
// A folder: not empty, no control character and none of  " < > / \ , at most 255 bytes.
std::string FolderNameProblem(TextView name);
// A bookmark, which becomes the id of its anchor: an ASCII letter, then ASCII letters, digits,
// "-" and "_"; not beginning with "spokewise-", which the page's own ids use.
std::string BookmarkNameProblem(TextView name);

// The page's name in the site structure: its file name without the extension.
Text PageName(TextView fileName);

// A name as names are compared: in Unicode normalisation form C and fully case-folded (ICU),
// so that names a volume that folds case or normalises names takes for one are one.
Text FoldedName(TextView name);

// Throws ProjectError naming the first page ('page "TITLE": "FILE" PROBLEM'), folder or bookmark
// that breaks the rules above, a page whose name another page has too (compared as FoldedName
// gives them: the item dialog finds pages by name, and a volume may fold case or normalise
// names), a page in a folder the project does not have, two folders or two bookmarks of one page
// with one name. A control character in a name shows as \xNN.
void CheckSite(const Project& project);
