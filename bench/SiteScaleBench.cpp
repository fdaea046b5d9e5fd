// Sites at the sizes users have and beyond: publishing 100 and 5000 pages of five menus each
// (time per page and the most memory a publish holds), the editor's model over 2000 pages (open,
// and each change a person makes, with its undo and redo), and a project of one menu of
// 1 000 000 items. Memory is counted by the program's own operator new (tests/support/HeapCounter.h),
// which the loaded module's allocations go through too.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FreshFolders.h"
#include "core/PavixExtension.h"
#include "host/editor/EditSession.h"
#include "host/module/ElementRecord.h"
#include "host/module/ExtensionModule.h"
#include "host/project/SiteNames.h"
#include "host/publish/SitePublisher.h"
#include "support/HeapCounter.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMenusPerPage = 5;
constexpr double kMegabyte = 1 << 20;

const ExtensionModule& Module() {
  static const std::unique_ptr<ExtensionModule> module = [] {
    std::string error;
    auto loaded = ExtensionModule::Load(SPOKEWISE_MODULE, error);
    if (!loaded) throw std::runtime_error(error);
    return loaded;
  }();
  return *module;
}

Text Number(int value) { return text::FromAscii(std::to_string(value)); }

// `pages` pages of five menus, each of five items leading to pages of the site.
Project Site(int pages) {
  Project project;
  project.pages.reserve(static_cast<size_t>(pages));
  for (int page = 0; page < pages; ++page) {
    CPavixExtension element;
    for (int i = 0; i < element.m_MenuItems.GetSize(); ++i)
      element.m_MenuItems[i].m_strURL = u"./page" + Number((page + i + 1) % pages) + u".html";
    const std::vector<uint8_t> record = RecordBytes(element);
    ProjectPage& added = project.pages.emplace_back();
    added.title = u"Page " + Number(page);
    added.fileName = u"page" + Number(page) + u".html";
    for (int menu = 0; menu < kMenusPerPage; ++menu)
      added.elements.push_back(
          {page * kMenusPerPage + menu + 1, RECT{10, 10 + 100 * menu, 82, 82 + 100 * menu}, record});
  }
  return project;
}

// What one publish took and the most memory it held beyond what was held before it.
struct PublishCost {
  double seconds = 0;
  double peakBytes = 0;
};

// Publishes `project` into a fresh folder. Before the clock starts every earlier write is on the
// disk (sync), so that no publish pays for flushing what came before it: each file it writes is
// synced, and a sync waits for whatever else is pending.
PublishCost PublishOnce(const SitePublisher& publisher, const Project& project) {
  const fs::path out = fresh_folders::Next();
  ::sync();
  const size_t held = heap_counter::Held();
  heap_counter::StartPeak();
  const auto start = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(publisher.Publish(project, out));
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return {took.count(), static_cast<double>(heap_counter::Peak() - held)};
}

// Every repetition publishes 5000 pages in all, a smaller site as many times over, so that both
// sides of a ratio take about the same while and meet the machine's other work (above all other
// writers to the same disk, whose data each of our syncs may wait for) alike. The iteration's
// time is the time per page; the counter is the most memory one publish held.
void PublishPages(benchmark::State& state) {
  constexpr int kPagesPerRepetition = 5000;
  const int pages = static_cast<int>(state.range(0));
  const Project project = Site(pages);
  const SitePublisher publisher(Module(), SPOKEWISE_RESOURCES);
  const int publishes = std::max(1, kPagesPerRepetition / pages);
  for (auto _ : state) {
    PublishCost total;
    for (int i = 0; i < publishes; ++i) {
      const PublishCost one = PublishOnce(publisher, project);
      total.seconds += one.seconds;
      total.peakBytes = std::max(total.peakBytes, one.peakBytes);
    }
    state.SetIterationTime(total.seconds / (publishes * pages));
    state.counters["peak MB"] = total.peakBytes / kMegabyte;
  }
}

// One page with one menu of 1 000 000 one-letter items, a project of about 36 MB.
void PublishMillionItems(benchmark::State& state) {
  CPavixExtension element;
  element.m_MenuItems.RemoveAll();
  CMenuItem item;
  item.m_strText = u"a";
  for (int i = 0; i < 1000000; ++i) element.m_MenuItems.Add(item);
  Project project;
  project.pages.push_back({u"Home", u"index.html", {{1, RECT{10, 10, 82, 82}, RecordBytes(element)}}});
  const double projectBytes = static_cast<double>(EncodeProject(project).size());
  const SitePublisher publisher(Module(), SPOKEWISE_RESOURCES);
  double peak = 0, page = 0;
  for (auto _ : state) {
    const fs::path out = fresh_folders::Next();
    const size_t held = heap_counter::Held();
    heap_counter::StartPeak();
    publisher.Publish(project, out);
    peak = static_cast<double>(heap_counter::Peak() - held);
    page = static_cast<double>(fs::file_size(out / "index.html"));
    // One file of hundreds of megabytes, not kept till the end of the run.
    fs::remove_all(out);
  }
  state.counters["project MB"] = projectBytes / kMegabyte;
  state.counters["page MB"] = page / kMegabyte;
  state.counters["peak MB"] = peak / kMegabyte;
  state.counters["peak per bound"] = peak / (4 * page + projectBytes);
}

// The editor's model over a site of `pages` pages, made once; each benchmark below times one
// operation on it, as the window makes it (the change, then its step taken for the history).
EditSession& Editor(int pages) {
  static std::map<int, std::unique_ptr<EditSession>> sessions;
  auto& session = sessions[pages];
  if (!session) session = std::make_unique<EditSession>(Module(), Site(pages));
  return *session;
}

size_t MiddlePage(const benchmark::State& state) { return static_cast<size_t>(state.range(0) / 2); }

void EditorOpen(benchmark::State& state) {
  const Project project = Site(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const size_t held = heap_counter::Held();
    EditSession session(Module(), project);
    session.Elements(0);
    state.counters["memory MB"] = static_cast<double>(heap_counter::Held() - held) / kMegabyte;
  }
}

// Every page shown once (its elements made alive) and the site's text made: the time, per page,
// of showing a page not shown before, and the editor's memory then.
void EditorAllPagesShown(benchmark::State& state) {
  const Project project = Site(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const size_t held = heap_counter::Held();
    EditSession session(Module(), project);
    for (size_t page = 0; page < session.PageCount(); ++page) session.Elements(page);
    session.GiveSiteStructure(0, 0);
    state.counters["memory MB"] = static_cast<double>(heap_counter::Held() - held) / kMegabyte;
  }
}

void Step(benchmark::State& state, const std::function<void(EditSession&)>& change) {
  EditSession& session = Editor(static_cast<int>(state.range(0)));
  session.Elements(MiddlePage(state));
  for (auto _ : state) {
    change(session);
    EditStep step = session.TakeStep();
    state.PauseTiming();
    session.Undo(step);
    state.ResumeTiming();
  }
}

void EditorAddPage(benchmark::State& state) {
  Step(state, [](EditSession& session) { session.AddPage(u"New", u"new.html", u""); });
}

// A page three menus link to, renamed: the links follow it.
void EditorRename(benchmark::State& state) {
  const size_t page = MiddlePage(state);
  Step(state, [&](EditSession& session) { session.ChangePage(page, u"Renamed", u"renamed.html", u""); });
}

void EditorNudge(benchmark::State& state) {
  const size_t page = MiddlePage(state);
  Step(state, [&](EditSession& session) { session.MoveElement(page, 0, RECT{11, 10, 83, 82}); });
  EditSession& session = Editor(static_cast<int>(state.range(0)));
  session.MoveElement(page, 0, RECT{11, 10, 83, 82});
  EditStep step = session.TakeStep();
  state.counters["step bytes"] = static_cast<double>(step.BytesHeld());
  session.Undo(step);
}

// The property sheet's OK: its site structure given before it opens, its record taken after.
void EditorSheetOk(benchmark::State& state) {
  const size_t page = MiddlePage(state);
  Step(state, [&](EditSession& session) {
    session.GiveSiteStructure(page, 1);
    session.Elements(page)[1].element->m_nRadius += 1;
    session.ElementEdited(page, 1);
  });
}

// Undo and redo of a nudge and of a page added.
void EditorUndoRedo(benchmark::State& state) {
  EditSession& session = Editor(static_cast<int>(state.range(0)));
  const size_t page = MiddlePage(state);
  session.Elements(page);
  session.AddPage(u"New", u"new.html", u"");
  EditStep added = session.TakeStep();
  session.MoveElement(page, 0, RECT{11, 10, 83, 82});
  EditStep moved = session.TakeStep();
  for (auto _ : state) {
    session.Undo(moved);
    session.Undo(added);
    session.Redo(added);
    session.Redo(moved);
  }
  session.Undo(moved);
  session.Undo(added);
  state.counters["per operation"] = 4;
}

}  // namespace

// The site's naming rules over `pages` pages named with accented letters, each name folded (NFC
// and case folding) and kept in a hashed set.
void SiteNamesCheck(benchmark::State& state) {
  Project project;
  for (int page = 0; page < state.range(0); ++page)
    project.pages.push_back({u"Page", u"\u00C9t\u00E9-" + Number(page) + u".html", {}});
  for (auto _ : state) CheckSite(project);
}

// Ten repetitions a side, shuffled among the others: the larger set lives in the cache the machine
// shares, so its time moves with the neighbours' work more than the smaller one's does.
BENCHMARK(SiteNamesCheck)->Arg(5000)->Arg(100000)->Repetitions(10)->Unit(benchmark::kMillisecond);
BENCHMARK(PublishPages)->Arg(100)->Arg(5000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PublishMillionItems)->Iterations(1)->Unit(benchmark::kMillisecond);
// The editor at the sizes of the table in the notes, 2000 pages for the goals.
void EditorSizes(benchmark::internal::Benchmark* benchmark) {
  for (int pages : {100, 1000, 2000, 5000}) benchmark->Arg(pages);
}

BENCHMARK(EditorOpen)->Apply(EditorSizes)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(EditorAllPagesShown)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(EditorAddPage)->Apply(EditorSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(EditorRename)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(EditorNudge)->Apply(EditorSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(EditorSheetOk)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(EditorUndoRedo)->Apply(EditorSizes)->Unit(benchmark::kMillisecond);
