// The editor's window over a site of 2000 pages × 5 menus, offscreen: a change as the window
// shows it (the step recorded, the design view, the site panel's rows and the page list brought
// up to date), for Add Page, Delete Page, Move Page and a nudge.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>
#include <memory>
#include <string>

#include "core/PavixExtension.h"
#include "host/editor/EditHistory.h"
#include "host/editor/EditSession.h"
#include "host/editor/EditorWindow.h"
#include "host/module/ElementRecord.h"
#include "host/module/ExtensionModule.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPages = 2000;
constexpr int kMenusPerPage = 5;

Project Site() {
  Project project;
  const std::vector<uint8_t> record = RecordBytes(*std::make_unique<CPavixExtension>());
  for (int page = 0; page < kPages; ++page) {
    const Text number = text::FromAscii(std::to_string(page));
    ProjectPage& added = project.pages.emplace_back();
    added.title = u"Page " + number;
    added.fileName = u"page" + number + u".html";
    for (int menu = 0; menu < kMenusPerPage; ++menu)
      added.elements.push_back(
          {page * kMenusPerPage + menu + 1, RECT{10, 10 + 100 * menu, 82, 82 + 100 * menu}, record});
  }
  return project;
}

// The window on the site, made once, with the application it needs. They last as long as the
// program: Qt's own state may be gone when static objects are destroyed.
EditorWindow& Window() {
  static std::unique_ptr<ExtensionModule>* module = nullptr;
  static EditorWindow* window = nullptr;
  if (!window) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "spokewise_bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    std::string error;
    module = new std::unique_ptr<ExtensionModule>(ExtensionModule::Load(SPOKEWISE_MODULE, error));
    if (!*module) throw std::runtime_error(error);
    const fs::path path = fs::temp_directory_path() / ("spokewise-bench-" + std::to_string(getpid()) + ".spokewise");
    SaveProject(path.string(), Site());
    window = new EditorWindow(**module, QString::fromStdString(path.string()));
    window->show();
    QApplication::processEvents();
    fs::remove(path);
  }
  return *window;
}

// Times `change` with its step recorded and shown; each is undone, untimed, before the next.
template <class Change>
void ThroughTheWindow(benchmark::State& state, const QString& name, Change change) {
  EditorWindow& window = Window();
  for (auto _ : state) {
    change(window.Session());
    window.History().Record(name);
    state.PauseTiming();
    window.History().Stack().undo();
    state.ResumeTiming();
  }
}

void WindowAddPage(benchmark::State& state) {
  ThroughTheWindow(state, "Add Page", [](EditSession& session) { session.AddPage(u"New", u"new.html", u""); });
}

// A page from the middle of the site, as the site panel's Delete and Down buttons do it.
void WindowDeletePage(benchmark::State& state) {
  ThroughTheWindow(state, "Delete Page", [](EditSession& session) { session.DeletePage(kPages / 2); });
}

void WindowMovePage(benchmark::State& state) {
  ThroughTheWindow(state, "Move Page", [](EditSession& session) { session.MovePage(kPages / 2, kPages / 2 + 1); });
}

void WindowNudge(benchmark::State& state) {
  ThroughTheWindow(state, "Move Radial Menu", [](EditSession& session) {
    session.MoveElement(0, 0, RECT{11, 10, 83, 82});
  });
}

}  // namespace

BENCHMARK(WindowAddPage)->Unit(benchmark::kMillisecond);
BENCHMARK(WindowDeletePage)->Unit(benchmark::kMillisecond);
BENCHMARK(WindowMovePage)->Unit(benchmark::kMillisecond);
BENCHMARK(WindowNudge)->Unit(benchmark::kMillisecond);
