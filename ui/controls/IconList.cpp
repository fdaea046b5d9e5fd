/*
 * Searches the table in order; the + 1 makes room for "(None)" at entry 0.
 */
#include "ui/controls/IconList.h"

#include "ui/controls/IconTable.h"

int IconListIndexFor(TextView iconName) {
  if (iconName.empty()) return 0;
  for (size_t i = 0; i < IconTable.size(); ++i)
    if (text::StartsWithNoCase(IconTable[i].name, iconName)) return static_cast<int>(i) + 1;
  return 0;
}
