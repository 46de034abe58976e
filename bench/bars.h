#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Speed bars: after Google Benchmark's table the program prints one line per bar,
// "BAR <name> <measured> <limit>"; a bar is met when the measured value is at most its limit.
// A benchmark file registers its bars at namespace scope, e.g.
//   const bool kRegistered = temset::bench::RatioBar("listing_vs_read", "ListSettings", "ReadSettingBytes", 6);
// Benchmarks are named by their registered name (with "/<args>" when they take arguments).
namespace temset::bench {

// Prints the table as the console reporter does (aggregates only for a benchmark that is repeated) and
// keeps every repetition's wall time per iteration. Bars take the fastest repetition of each benchmark:
// other work on the machine only ever adds time, and it should not decide whether a bar is met.
class TimingRecorder : public benchmark::ConsoleReporter {
 public:
  explicit TimingRecorder(OutputOptions options) : ConsoleReporter(options) {}
  void ReportRuns(const std::vector<Run>& runs) override;

  // Seconds per iteration of the fastest repetition; empty when the benchmark did not run.
  std::optional<double> FastestSeconds(const std::string& benchmark) const;
  bool anyFailed() const { return failed_; }

 private:
  std::map<std::string, std::vector<double>> seconds_;
  bool failed_ = false;
};

// The first benchmark's time divided by the baseline's.
bool RatioBar(std::string name, std::string benchmark, std::string baseline, double limit);
// One benchmark's time per iteration, in microseconds.
bool MicrosecondsBar(std::string name, std::string benchmark, double limit);
// The same in milliseconds.
bool MillisecondsBar(std::string name, std::string benchmark, double limit);

// Prints the bars in the order they were registered; false when one could not be measured (its
// benchmark failed or was filtered out), which is said on `notes`.
bool PrintBars(const TimingRecorder& timings, std::ostream& out, std::ostream& notes);

}  // namespace temset::bench
