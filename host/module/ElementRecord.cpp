/*
 * Turns elements into stored bytes and back through the same Serialize call, whose direction
 * depends on the Archive: one made empty stores, one made over bytes loads.
 */
#include "host/module/ElementRecord.h"

#include "core/PavixExtension.h"
#include "platform/Archive.h"

std::vector<uint8_t> RecordBytes(CPavixExtension& element) {
  Archive ar;
  element.Serialize(ar);
  return ar.TakeBytes();
}

ExtensionModule::Element LoadedOrNone(const ExtensionModule& module, const std::vector<uint8_t>& record) {
  auto element = module.CreateElement();
  Archive ar(record.data(), record.size());
  try {
    element->Serialize(ar);
  } catch (const std::exception&) {
    return {};
  }
  return element;
}
