#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/PavixExtension.h"
#include "platform/Archive.h"
#include "support/TreeBuilders.h"

// The record of `element`.
inline std::vector<uint8_t> RecordOf(CPavixExtension& element) {
  Archive stored;
  element.Serialize(stored);
  return stored.TakeBytes();
}

// An element whose menu holds `count` items, `fanOut` sub-items to an item, level by level, as
// the host has it after opening a project: loaded from its record.
inline std::unique_ptr<CPavixExtension> ElementWithItems(int count, int fanOut = 10) {
  CPavixExtension built;
  test_trees::FillLevelByLevel(built.m_MenuItems, count, fanOut);
  const std::vector<uint8_t> record = RecordOf(built);
  auto element = std::make_unique<CPavixExtension>();
  Archive loading(record.data(), record.size());
  element->Serialize(loading);
  return element;
}

// For benchmarks that time only part of an iteration (UseManualTime).
class Stopwatch {
 public:
  double Seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point start_ = Clock::now();
};
