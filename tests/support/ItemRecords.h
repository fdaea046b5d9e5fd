#pragma once

// The records the tests store and load, as bytes of the test's own: an item list's and an
// element's.
#include <cstdint>
#include <vector>

#include "core/PavixExtension.h"
#include "element/MenuItem.h"
#include "platform/Archive.h"

namespace test_records {

using Bytes = std::vector<uint8_t>;

// The record of an item list.
template <typename Items>
Bytes StoredItems(const Items& items) {
  Archive ar;
  StoreItems(ar, items);
  return ar.TakeBytes();
}

// A list loaded from the record of one.
template <typename Items>
Items LoadedItems(const Bytes& record) {
  Items items;
  Archive ar(record.data(), record.size());
  LoadItems(ar, items);
  return items;
}

// The record of an element.
inline Bytes StoredRecord(CPavixExtension& element) {
  Archive ar;
  element.Serialize(ar);
  return ar.TakeBytes();
}

}  // namespace test_records
