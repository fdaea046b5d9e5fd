#pragma once

#include <chrono>
#include <memory>

#include "TreeBuilders.h"
#include "core/PavixExtension.h"
#include "platform/Archive.h"

// An element whose menu holds `count` items, `fanOut` sub-items to an item, level by level, as
// the host has it after opening a project: loaded from its record.
inline std::unique_ptr<CPavixExtension> ElementWithItems(int count, int fanOut = 10) {
  CPavixExtension built;
  test_trees::FillLevelByLevel(built.m_MenuItems, count, fanOut);
  Archive stored;
  built.Serialize(stored);
  auto element = std::make_unique<CPavixExtension>();
  Archive loading(stored.Bytes().data(), stored.Bytes().size());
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
