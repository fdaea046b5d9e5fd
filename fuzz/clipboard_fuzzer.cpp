// Any bytes as the clipboard's item list. The list either loads or raises ArchiveEndOfFile, and
// what loads stores a list that loads again into the very same bytes.
#include "FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CMenuBarItemArray items;
  Archive input(data, size);
  try {
    LoadItems(input, items);
  } catch (const ArchiveEndOfFile&) {
    return 0;
  }
  const Bytes stored = StoredItems(items);
  CMenuBarItemArray reloaded;
  Archive again(stored.data(), stored.size());
  LoadItems(again, reloaded);
  FuzzRequire(again.BytesLeft() == 0, "a stored list is read to its end");
  FuzzRequire(StoredItems(reloaded) == stored, "a stored list loads back into the same list");
  return 0;
}
