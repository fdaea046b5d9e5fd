// Publishing a project of 100 pages with 10 elements each, through the module and the host's
// publisher as `spokewise publish` does it, into a fresh folder every time (bench/FreshFolders.h).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FreshFolders.h"
#include "core/PavixExtension.h"
#include "host/module/ExtensionModule.h"
#include "host/publish/SitePublisher.h"
#include "platform/Archive.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPages = 100;
constexpr int kElementsPerPage = 10;

// Every element a default one whose five items link to pages of the project.
Project HundredPages() {
  CPavixExtension element;
  for (int i = 0; i < element.m_MenuItems.GetSize(); ++i)
    element.m_MenuItems[i].m_strURL = u"./page" + text::FromAscii(std::to_string(i)) + u".html";
  Archive stored;
  element.Serialize(stored);
  const std::vector<uint8_t> record = stored.TakeBytes();

  Project project;
  project.publishFolders = {u"pdf|docs"};
  for (int page = 0; page < kPages; ++page) {
    const Text number = text::FromAscii(std::to_string(page));
    ProjectPage& added = project.pages.emplace_back();
    added.title = u"Page " + number;
    added.fileName = u"page" + number + u".html";
    for (int i = 0; i < kElementsPerPage; ++i)
      added.elements.push_back({i + 1, RECT{10, 10 + 100 * i, 82, 82 + 100 * i}, record});
  }
  return project;
}

void Publish(benchmark::State& state) {
  std::string error;
  const auto module = ExtensionModule::Load(SPOKEWISE_MODULE, error);
  if (!module) {
    state.SkipWithError(error.c_str());
    return;
  }
  const SitePublisher publisher(*module, SPOKEWISE_RESOURCES);
  const Project project = HundredPages();
  for (auto _ : state) {
    state.PauseTiming();
    const fs::path out = fresh_folders::Next();
    state.ResumeTiming();
    benchmark::DoNotOptimize(publisher.Publish(project, out));
  }
}

}  // namespace

BENCHMARK(Publish)->Unit(benchmark::kMillisecond);
