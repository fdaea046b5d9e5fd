// Any bytes as an element record. A record either loads or raises ArchiveEndOfFile, and what
// loads stores a record that loads again into an element storing the very same bytes.
#include "FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CPavixExtension element;
  Archive input(data, size);
  try {
    element.Serialize(input);
  } catch (const ArchiveEndOfFile&) {
    return 0;
  }
  const Bytes stored = StoredRecord(element);
  CPavixExtension reloaded;
  Archive again(stored.data(), stored.size());
  reloaded.Serialize(again);
  FuzzRequire(again.BytesLeft() == 0, "a stored record is read to its end");
  FuzzRequire(StoredRecord(reloaded) == stored, "a stored record loads back into the same record");
  return 0;
}
