#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

// Collects the least time of every benchmark's repetitions and prints the rows asked for as one
// table. Benchmarks are named by function and arguments, "LinkPass/10000".
class RatioTable : public benchmark::BenchmarkReporter {
 public:
  // The time of `measured` divided by the time of `baseline`; the goal holds when the ratio is
  // at most (or, with `atLeast`, at least) `limit`. A ratio without a limit explains another.
  struct Ratio {
    std::string what;
    std::string measured;
    std::string baseline;
    std::optional<double> limit{};
    bool atLeast = false;
  };
  // A counter that a benchmark reports, shown as it is; without a counter, the benchmark's time
  // in microseconds divided by `per`. With a limit, the goal holds when the figure is at most it.
  struct Figure {
    std::string what;
    std::string benchmark;
    std::string counter;
    std::string unit;
    double per = 1;
    std::optional<double> limit{};
  };

  void Add(Ratio row) { ratios_.push_back(std::move(row)); }
  void Add(Figure row) { figures_.push_back(std::move(row)); }

  bool ReportContext(const Context& context) override;
  void ReportRuns(const std::vector<Run>& runs) override;

  // Prints the table, each row with a goal marked met or MISSED; returns false when a benchmark it needs
  // did not run.
  bool Print(std::ostream& out) const;

 private:
  struct Measurement {
    double seconds = 0;
    benchmark::UserCounters counters;
  };
  const Measurement* Find(const std::string& name) const;

  std::vector<Ratio> ratios_;
  std::vector<Figure> figures_;
  std::map<std::string, Measurement> measured_;
};
