// Parsing the site structure text the host makes for 10 to 5000 pages, and the same 50 MB text,
// with the element's parser and with pugixml. Each
// gets the text in its own form: the element as the UTF-16 text the host hands over, pugixml as
// UTF-8, its native form, through load_buffer, which, like the element, leaves the text as it
// is. Both keep what they parse, so each also reports the memory it holds per element.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <map>
#include <memory>
#include <pugixml.hpp>
#include <vector>

#include "host/project/SiteStructureText.h"
#include "platform/Text.h"
#include "site/SiteStructure.h"
#include "support/SiteOfPages.h"
#include "support/SiteText.h"

namespace {

constexpr size_t kSiteBytes = 50u << 20;

const std::string& Utf8Site() {
  static const std::string site = SiteText(kSiteBytes);
  return site;
}

const Text& Utf16Site() {
  static const Text site = text::FromAscii(Utf8Site());
  return site;
}

size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

size_t CountElements(const CSiteNode& root) {
  size_t count = 0;
  VisitSitePreorder(root, [&](const CSiteNode&, int) { ++count; });
  return count;
}

size_t CountElements(const pugi::xml_node& root) {
  size_t count = 0;
  std::vector<pugi::xml_node> pending{root};
  while (!pending.empty()) {
    const pugi::xml_node node = pending.back();
    pending.pop_back();
    ++count;
    for (const pugi::xml_node child : node.children())
      if (child.type() == pugi::node_element) pending.push_back(child);
  }
  return count;
}

void SiteParse(benchmark::State& state) {
  const Text& site = Utf16Site();
  size_t bytesPerElement = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      const size_t before = HeapInUse();
      auto document = std::make_unique<CSiteStructure>();
      state.ResumeTiming();
      document->Parse(site);
      state.PauseTiming();
      bytesPerElement = (HeapInUse() - before) / CountElements(document->m_Root);
    }
    state.ResumeTiming();
  }
  state.counters["bytes per element"] = static_cast<double>(bytesPerElement);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Utf8Site().size()));
}

// `bytes` bytes at `text` in `encoding`, parsed by pugixml.
void PugixmlParse(benchmark::State& state, const void* text, size_t bytes, pugi::xml_encoding encoding) {
  size_t bytesPerElement = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      const size_t before = HeapInUse();
      auto document = std::make_unique<pugi::xml_document>();
      state.ResumeTiming();
      const pugi::xml_parse_result result = document->load_buffer(text, bytes, pugi::parse_default, encoding);
      state.PauseTiming();
      if (!result) state.SkipWithError(result.description());
      bytesPerElement = (HeapInUse() - before) / CountElements(document->document_element());
    }
    state.ResumeTiming();
  }
  state.counters["bytes per element"] = static_cast<double>(bytesPerElement);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Utf8Site().size()));
}

void PugixmlParseUtf8(benchmark::State& state) {
  PugixmlParse(state, Utf8Site().data(), Utf8Site().size(), pugi::encoding_utf8);
}

void PugixmlParseUtf16(benchmark::State& state) {
  PugixmlParse(state, Utf16Site().data(), 2 * Utf16Site().size(), pugi::encoding_utf16_le);
}

// The site structure text the host makes for a site of `pages` pages, in UTF-16 as it hands it
// over and in UTF-8 for pugixml.
const Text& HostSite(size_t pages) {
  static std::map<size_t, Text> sites;
  Text& site = sites[pages];
  if (site.empty()) site = SiteStructureText(SiteOfPages(pages), pages / 2);
  return site;
}

// At the sizes users have the element parses the text again into the same document on every
// call, and pugixml's load_buffer reuses its document too.
void SiteParseHost(benchmark::State& state) {
  const Text& site = HostSite(static_cast<size_t>(state.range(0)));
  CSiteStructure document;
  for (auto _ : state) {
    document.Parse(site);
    benchmark::DoNotOptimize(document.m_Root.m_Children.First());
  }
  state.counters["bytes"] = static_cast<double>(site.size());
}

void PugixmlHost(benchmark::State& state, const void* text, size_t bytes, pugi::xml_encoding encoding) {
  pugi::xml_document document;
  for (auto _ : state) {
    const pugi::xml_parse_result result = document.load_buffer(text, bytes, pugi::parse_default, encoding);
    if (!result) state.SkipWithError(result.description());
    benchmark::DoNotOptimize(document.first_child());
  }
}

void PugixmlHostUtf8(benchmark::State& state) {
  const std::string site = text::ToUtf8(HostSite(static_cast<size_t>(state.range(0))));
  PugixmlHost(state, site.data(), site.size(), pugi::encoding_utf8);
}

void PugixmlHostUtf16(benchmark::State& state) {
  const Text& site = HostSite(static_cast<size_t>(state.range(0)));
  PugixmlHost(state, site.data(), 2 * site.size(), pugi::encoding_utf16_le);
}

}  // namespace

// The texts at the sizes users have take microseconds, so both parsers get many short repetitions
// (each still hundreds of parses or more, far above the clock's and the scheduler's grain), shuffled among each other;
// the least of each stands for it. Many short ones make it likely that each side has one its neighbours on the machine
// did not slow.
void HostSizes(benchmark::internal::Benchmark* benchmark) {
  for (int pages : {10, 100, 1000, 5000}) benchmark->Arg(pages);
  benchmark->Repetitions(20)->MinTime(0.05);
}

BENCHMARK(SiteParseHost)->Apply(HostSizes);
BENCHMARK(PugixmlHostUtf8)->Apply(HostSizes);
BENCHMARK(PugixmlHostUtf16)->Apply(HostSizes);
BENCHMARK(SiteParse)->Unit(benchmark::kMillisecond);
BENCHMARK(PugixmlParseUtf16)->Unit(benchmark::kMillisecond);
BENCHMARK(PugixmlParseUtf8)->Unit(benchmark::kMillisecond);
