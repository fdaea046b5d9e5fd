/*
 * Keeps the fastest repetition of each benchmark and turns the results into a Markdown table.
 * ReportRuns fills measured_ under the name that NameOf builds, and Print looks its rows up by
 * that same name, so it has to come after the runs. A row whose benchmark has no measurement is
 * printed as "not run" and makes the result false.
 */
#include "RatioTable.h"

#include <cstdio>
#include <iostream>

namespace {

double ToSeconds(double value, benchmark::TimeUnit unit) {
  switch (unit) {
    case benchmark::kNanosecond: return value * 1e-9;
    case benchmark::kMicrosecond: return value * 1e-6;
    case benchmark::kMillisecond: return value * 1e-3;
    case benchmark::kSecond: return value;
  }
  return value;
}

// Settings such as the iteration count stay out of the name, so a row asks for "PublishPages/100"
// however the benchmark was registered.
std::string NameOf(const benchmark::BenchmarkReporter::Run& run) {
  return run.run_name.args.empty() ? run.run_name.function_name : run.run_name.function_name + "/" + run.run_name.args;
}

std::string Format(const char* format, double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

}  // namespace

// Returning false would keep the library from running the benchmarks.
bool RatioTable::ReportContext(const Context&) { return true; }

// A benchmark's time is the least of its repetitions: on a shared machine other work only ever
// adds time, so the least is the one nearest what the code itself takes, for both sides of a
// ratio alike. Its counters are those of that repetition.
void RatioTable::ReportRuns(const std::vector<Run>& runs) {
  const Measurement* shown = nullptr;
  for (const Run& run : runs) {
    // Aggregates such as a mean or median are skipped, as they would otherwise pass for
    // repetitions.
    if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
    const double seconds = ToSeconds(run.GetAdjustedRealTime(), run.time_unit);
    // An existing entry stays unless the new time is strictly less: 5, 4 and 6 ms leave 4 ms.
    const auto [it, first] = measured_.try_emplace(NameOf(run), Measurement{seconds, run.counters});
    if (!first && seconds < it->second.seconds) it->second = {seconds, run.counters};
    shown = &it->second;
  }
  // The repetitions of one benchmark come together: its time shows the run's progress.
  if (shown) std::cerr << NameOf(runs.front()) << ": " << Format("%.4g", shown->seconds * 1e3) << " ms\n";
}

const RatioTable::Measurement* RatioTable::Find(const std::string& name) const {
  auto it = measured_.find(name);
  return it == measured_.end() ? nullptr : &it->second;
}

bool RatioTable::Print(std::ostream& out) const {
  bool allRan = true;
  out << "| row | measured | goal | |\n|---|---|---|---|\n";
  for (const Ratio& row : ratios_) {
    const Measurement* measured = Find(row.measured);
    const Measurement* baseline = Find(row.baseline);
    if (!measured || !baseline) {
      out << "| " << row.what << " | not run | | |\n";
      allRan = false;
      continue;
    }
    const double ratio = measured->seconds / baseline->seconds;
    out << "| " << row.what << " | " << Format("%.2f", ratio) << "× | ";
    if (!row.limit) {
      out << "| |\n";
      continue;
    }
    // The unrounded ratio decides: 1.004 against a limit of 1 prints as 1.00× and is MISSED. A
    // miss does not change the return value.
    const bool met = row.atLeast ? ratio >= *row.limit : ratio <= *row.limit;
    out << (row.atLeast ? "≥ " : "≤ ") << Format("%g", *row.limit) << "× | " << (met ? "met" : "MISSED") << " |\n";
  }
  for (const Figure& row : figures_) {
    const Measurement* measured = Find(row.benchmark);
    // Without a measurement this iterator is a mere placeholder; the check below tests `measured`
    // first and so never compares it.
    const auto counter = measured ? measured->counters.find(row.counter) : benchmark::UserCounters::const_iterator();
    const bool timed = row.counter.empty();
    if (!measured || (!timed && counter == measured->counters.end())) {
      out << "| " << row.what << " | not run | | |\n";
      allRan = false;
      continue;
    }
    // 0.002 s with `per` at 100 gives 20 microseconds.
    const double value = timed ? measured->seconds * 1e6 / row.per : counter->second.value;
    out << "| " << row.what << " | " << Format("%.3g", value) << " " << row.unit << " | ";
    if (!row.limit) {
      out << "| |\n";
      continue;
    }
    out << "≤ " << Format("%g", *row.limit) << " " << row.unit << " | " << (value <= *row.limit ? "met" : "MISSED")
        << " |\n";
  }
  return allRan;
}
