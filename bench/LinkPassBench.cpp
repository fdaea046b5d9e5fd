// The host's link pass over an element: GetURL for every index, then SetURL for every index,
// through the virtual operations as the host calls them; and the same reads and writes done in
// two plain walks of the tree, with no numbering at all, which is what the pass costs at least.
// A million items show that the pass stays linear once the tree is beyond the processor's caches.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchTrees.h"

namespace {

// The URLs the host writes back: each one changed, so that every write is a real one.
std::vector<Text> Rewritten(CPavixExtension& element, int count) {
  std::vector<Text> rewritten(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) rewritten[static_cast<size_t>(i)] = element.GetURL(i) + u"?v=2";
  return rewritten;
}

void LinkPass(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const auto element = ElementWithItems(count);
  CPavixExtension& host = *element;
  const std::vector<Text> rewritten = Rewritten(host, count);
  for (auto _ : state) {
    size_t seen = 0;
    for (int i = 0; i < count; ++i) seen += host.GetURL(i).size();
    for (int i = 0; i < count; ++i) host.SetURL(i, rewritten[static_cast<size_t>(i)].c_str());
    benchmark::DoNotOptimize(seen);
  }
}

void LinkWalk(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const auto element = ElementWithItems(count);
  const std::vector<Text> rewritten = Rewritten(*element, count);
  for (auto _ : state) {
    size_t seen = 0;
    VisitPreorder(element->m_MenuItems,
                  [&](const CMenuItem& item) { return seen += Text(item.m_strURL).size(), true; });
    const Text* next = rewritten.data();
    VisitPreorder(element->m_MenuItems, [&](CMenuItem& item) { return item.m_strURL = next++->c_str(), true; });
    benchmark::DoNotOptimize(seen);
  }
}

}  // namespace

BENCHMARK(LinkPass)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(LinkWalk)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
