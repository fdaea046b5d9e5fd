// Storing and loading the record of an element of 15, 1000 and 100 000 items, and the baseline:
// copying the same bytes into a new buffer, as a store has to obtain one too. Only that work is timed: building
// the element to load into and freeing what was made happen off the clock. Two more show what
// the tree itself costs, with no record at all: making the same items and texts (a deep copy
// in memory) and reading every character of every text.
#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "BenchTrees.h"
#include "platform/Archive.h"

namespace {

constexpr int kItems = 100000;

const std::vector<uint8_t>& Record(int items) {
  static std::map<int, std::vector<uint8_t>> records;
  std::vector<uint8_t>& record = records[items];
  if (record.empty()) record = RecordOf(*ElementWithItems(items));
  return record;
}

void RecordStore(benchmark::State& state) {
  const auto element = ElementWithItems(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Archive ar;
    Stopwatch stopwatch;
    element->Serialize(ar);
    benchmark::DoNotOptimize(ar.Bytes().data());
    state.SetIterationTime(stopwatch.Seconds());
  }
}

void RecordLoad(benchmark::State& state) {
  const std::vector<uint8_t>& record = Record(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    CPavixExtension element;
    Archive ar(record.data(), record.size());
    Stopwatch stopwatch;
    element.Serialize(ar);
    state.SetIterationTime(stopwatch.Seconds());
  }
}

void RecordCopy(benchmark::State& state) {
  const std::vector<uint8_t>& record = Record(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Stopwatch stopwatch;
    std::unique_ptr<uint8_t[]> copy(new uint8_t[record.size()]);
    std::memcpy(copy.get(), record.data(), record.size());
    benchmark::DoNotOptimize(copy.get());
    benchmark::ClobberMemory();
    state.SetIterationTime(stopwatch.Seconds());
  }
  state.counters["bytes"] = static_cast<double>(record.size());
}

void TreeCopy(benchmark::State& state) {
  CMenuItem tree;
  tree.m_SubItems = std::move(ElementWithItems(kItems)->m_MenuItems);
  for (auto _ : state) {
    Stopwatch stopwatch;
    CMenuItem copy(tree);
    state.SetIterationTime(stopwatch.Seconds());
  }
}

void TreeRead(benchmark::State& state) {
  const auto element = ElementWithItems(kItems);
  for (auto _ : state) {
    char16_t seen = 0;
    VisitPreorder(element->m_MenuItems, [&](const CMenuItem& item) {
      for (const ItemText* text :
           {&item.m_strText, &item.m_strURL, &item.m_strTarget, &item.m_strIcon, &item.m_strTitle})
        for (char16_t c : text->View()) seen ^= c;
      return true;
    });
    benchmark::DoNotOptimize(seen);
  }
}

}  // namespace

BENCHMARK(TreeCopy)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(TreeRead)->Unit(benchmark::kMillisecond);
BENCHMARK(RecordStore)->UseManualTime()->Arg(15)->Arg(1000)->Arg(kItems);
BENCHMARK(RecordLoad)->UseManualTime()->Arg(15)->Arg(1000)->Arg(kItems);
BENCHMARK(RecordCopy)->UseManualTime()->Arg(15)->Arg(1000)->Arg(kItems);
