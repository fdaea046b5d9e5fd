// The host's link pass over an element: GetURL for every index, then SetURL for every index,
// through the virtual operations as the host calls them. A million items show how the time grows
// once both sizes compared are beyond the processor's caches.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchTrees.h"

namespace {

void LinkPass(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const auto element = ElementWithItems(count);
  CPavixExtension& host = *element;
  std::vector<Text> rewritten(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) rewritten[static_cast<size_t>(i)] = host.GetURL(i) + u"?v=2";
  for (auto _ : state) {
    size_t seen = 0;
    for (int i = 0; i < count; ++i) seen += host.GetURL(i).size();
    for (int i = 0; i < count; ++i) host.SetURL(i, rewritten[static_cast<size_t>(i)].c_str());
    benchmark::DoNotOptimize(seen);
  }
}

}  // namespace

BENCHMARK(LinkPass)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
