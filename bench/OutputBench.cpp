// The stylesheet and the markup of an element with 1 000 top-level items, and the baseline for
// each: appending the very same lines, one at a time, to a text; and both of a menu of 10 items,
// the size a radial menu has.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BenchTrees.h"

namespace {

constexpr int kItems = 1000;

std::unique_ptr<CPavixExtension> PlacedElement(int items) {
  auto made = ElementWithItems(items, items);
  const RECT rect{0, 0, 400, 400};
  made->Move(&rect);
  return made;
}

CPavixExtension& Element() {
  static const auto element = PlacedElement(kItems);
  return *element;
}

void SmallMenuCss(benchmark::State& state) {
  const auto element = PlacedElement(10);
  for (auto _ : state) benchmark::DoNotOptimize(element->GetCSS());
}

void SmallMenuHtml(benchmark::State& state) {
  const auto element = PlacedElement(10);
  for (auto _ : state) benchmark::DoNotOptimize(element->GetHtml(u""));
}

std::vector<Text> LinesOf(const Text& text) {
  std::vector<Text> lines;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find(u"\r\n", start), text.size() - 2) + 2;
    lines.push_back(text.substr(start, end - start));
    start = end;
  }
  return lines;
}

// The baseline at its best: the text has room for all of it from the start.
void AppendLines(benchmark::State& state, const Text& output) {
  const std::vector<Text> lines = LinesOf(output);
  for (auto _ : state) {
    Text appended;
    appended.reserve(output.size());
    for (const Text& line : lines) appended += line;
    benchmark::DoNotOptimize(appended.data());
  }
}

void PageCss(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Element().GetCSS());
}

void PageCssAppend(benchmark::State& state) { AppendLines(state, Element().GetCSS()); }

void PageHtml(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Element().GetHtml(u""));
}

void PageHtmlAppend(benchmark::State& state) { AppendLines(state, Element().GetHtml(u"")); }

}  // namespace

BENCHMARK(PageCss)->Unit(benchmark::kMicrosecond);
BENCHMARK(PageCssAppend)->Unit(benchmark::kMicrosecond);
BENCHMARK(PageHtml)->Unit(benchmark::kMicrosecond);
BENCHMARK(PageHtmlAppend)->Unit(benchmark::kMicrosecond);
BENCHMARK(SmallMenuCss)->Unit(benchmark::kMicrosecond);
BENCHMARK(SmallMenuHtml)->Unit(benchmark::kMicrosecond);
