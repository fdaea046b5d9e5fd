#pragma once

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/PavixExtension.h"
#include "element/MenuItem.h"
#include "platform/Archive.h"

using Bytes = std::vector<uint8_t>;

// A broken invariant is a finding: say which and stop, so that libFuzzer keeps the input.
inline void FuzzRequire(bool holds, const char* invariant) {
  if (holds) return;
  std::fprintf(stderr, "fuzz: broken invariant: %s\n", invariant);
  std::abort();
}

inline Bytes StoredRecord(CPavixExtension& element) {
  Archive ar;
  element.Serialize(ar);
  return ar.TakeBytes();
}

template <typename Items>
Bytes StoredItems(const Items& items) {
  Archive ar;
  StoreItems(ar, items);
  return ar.TakeBytes();
}
