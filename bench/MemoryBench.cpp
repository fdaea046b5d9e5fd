// What a loaded tree of 100 000 items holds beyond the characters of its texts, per item; and the
// most that loading a record of 900 000 minimal items (five empty texts, a flag and a count of
// no sub-items each: eleven bytes) needs at any moment, for everything, per byte of the record.
// Both are counted by the program's own operator new (tests/support/HeapCounter.h); the time is
// not what they measure.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <vector>

#include "BenchTrees.h"
#include "support/HeapCounter.h"

namespace {

constexpr int kItems = 100000;
constexpr int kMinimalItems = 900000;

void TreeMemory(benchmark::State& state) {
  CMenuItemArray built;
  test_trees::FillLevelByLevel(built, kItems, 10);
  Archive stored;
  StoreItems(stored, built);
  size_t characters = 0;
  VisitPreorder(built, [&](const CMenuItem& item) {
    for (const ItemText* text : {&item.m_strText, &item.m_strURL, &item.m_strTarget, &item.m_strIcon, &item.m_strTitle})
      characters += text->size();
    return true;
  });
  size_t held = 0;
  for (auto _ : state) {
    const size_t before = heap_counter::Held();
    CMenuItemArray loaded;
    Archive ar(stored.Bytes().data(), stored.Bytes().size());
    LoadItems(ar, loaded);
    held = heap_counter::Held() - before;
  }
  state.counters["beyond characters"] = static_cast<double>(held - characters * sizeof(char16_t)) / kItems;
}

// An element's record whose menu is `count` minimal items: texts of one length byte, which only
// a record written by another program holds.
std::vector<uint8_t> MinimalItemsRecord(uint32_t count) {
  CPavixExtension element;
  element.m_MenuItems.RemoveAll();
  const std::vector<uint8_t> empty = RecordOf(element);
  // Version and id, then the item count.
  constexpr size_t kItemsAt = 8;
  std::vector<uint8_t> record(empty.begin(), empty.begin() + kItemsAt);
  record.insert(record.end(), {0xFF, 0xFF});
  for (int byte = 0; byte < 4; ++byte) record.push_back(static_cast<uint8_t>(count >> (8 * byte)));
  const uint8_t item[] = {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0};
  for (uint32_t i = 0; i < count; ++i) record.insert(record.end(), std::begin(item), std::end(item));
  record.insert(record.end(), empty.begin() + kItemsAt + 2, empty.end());
  return record;
}

void LoadPeak(benchmark::State& state) {
  const std::vector<uint8_t> record = MinimalItemsRecord(kMinimalItems);
  size_t peak = 0;
  for (auto _ : state) {
    CPavixExtension element;
    Archive ar(record.data(), record.size());
    const size_t before = heap_counter::Held();
    heap_counter::StartPeak();
    element.Serialize(ar);
    peak = heap_counter::Peak() - before;
    if (element.GetURLCount() != kMinimalItems) state.SkipWithError("the record did not load");
  }
  state.counters["per record byte"] = static_cast<double>(peak) / static_cast<double>(record.size());
  state.counters["record bytes"] = static_cast<double>(record.size());
}

}  // namespace

BENCHMARK(TreeMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadPeak)->Iterations(1)->Unit(benchmark::kMillisecond);
