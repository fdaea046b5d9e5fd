/*
 * Stores the element into a fresh archive and takes its bytes.
 */
#include "host/module/ElementRecord.h"

#include "core/PavixExtension.h"
#include "platform/Archive.h"

std::vector<uint8_t> RecordBytes(CPavixExtension& element) {
  Archive ar;
  element.Serialize(ar);
  return ar.TakeBytes();
}
