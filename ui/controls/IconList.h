#pragma once

#include "platform/Text.h"

// The icon list's entries: "(None)" first, then the names of IconTable in table order, so that
// entry i (i >= 1) stands for table entry i - 1.
inline constexpr char16_t kNoIconEntry[] = u"(None)";

// The entry that an item's icon name selects: the first icon whose name begins with it, ignoring
// case; 0 ("(None)") when the name is empty or no icon's name begins with it.
int IconListIndexFor(TextView iconName);
