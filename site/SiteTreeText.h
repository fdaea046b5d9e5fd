#pragma once

#include <functional>

#include "platform/Text.h"
#include "site/SiteNode.h"

// The tree below and including `root` as text, one node a line: two blanks of indent per depth,
// the name in brackets, then ` name="value"` for each attribute in order of name.

// Hands each line, without its line end, to `line`, in depth-first pre-order. The view is
// valid during the call only.
void ForEachSiteTreeLine(const CSiteNode& root, const std::function<void(TextView line)>& line);

// The whole text, every line ended by a line feed.
Text SiteTreeText(const CSiteNode& root);
