/*
 * Turns benchmark timings into pass limits. Bars register themselves during static initialisation
 * into one list, each holding a closure that knows which benchmarks it needs. While the benchmarks
 * run, the recorder collects seconds per iteration under the same names the closures look up.
 * Printing the bars must therefore come after the run, when each closure is called against the
 * filled recorder.
 */
#include "bars.h"

#include <algorithm>
#include <functional>
#include <iomanip>
#include <utility>

namespace temset::bench {
namespace {

// The key is the function name plus its arguments, so a benchmark Sort run with argument 8 is
// found as "Sort/8" and one without arguments as plain "Sort".
std::string Key(const benchmark::BenchmarkReporter::Run& run) {
  // The full name also holds "repeats:N" and "real_time", which a bar should not have to spell.
  const auto& name = run.run_name;
  return name.args.empty() ? name.function_name : name.function_name + "/" + name.args;
}

struct Bar {
  std::string name;
  double limit;
  // The measured value, or the name of a benchmark that has no timing.
  std::function<std::optional<double>(const TimingRecorder&, std::string& missing)> measure;
};

// A static inside the function is built on first call, so bars registered by other files'
// initialisers find the list ready whatever order those files are initialised in.
std::vector<Bar>& Registry() {
  static std::vector<Bar> bars;
  return bars;
}

// Leaves `missing` untouched on success. When a caller looks up two benchmarks and both lack a
// timing, the later name overwrites the earlier.
std::optional<double> Time(const TimingRecorder& t, const std::string& benchmark, std::string& missing) {
  auto seconds = t.FastestSeconds(benchmark);
  if (!seconds) missing = benchmark;
  return seconds;
}

}  // namespace

void TimingRecorder::ReportRuns(const std::vector<Run>& runs) {
  std::vector<Run> shown;
  for (const Run& run : runs) {
    if (run.error_occurred) failed_ = true;
    // Aggregates such as mean and median are kept out, or they would count as repetitions. The
    // adjusted time is in the run's own unit, so it is divided back to seconds: 2.5 ms / 1000
    // gives 0.0025.
    if (run.run_type == Run::RT_Iteration && !run.error_occurred)
      seconds_[Key(run)].push_back(run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit));
    if (run.run_type == Run::RT_Aggregate || run.repetitions <= 1 || run.error_occurred) shown.push_back(run);
  }
  if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
}

std::optional<double> TimingRecorder::FastestSeconds(const std::string& benchmark) const {
  const auto it = seconds_.find(benchmark);
  if (it == seconds_.end() || it->second.empty()) return std::nullopt;
  return *std::min_element(it->second.begin(), it->second.end());
}

bool RatioBar(std::string name, std::string benchmark, std::string baseline, double limit) {
  Registry().push_back({std::move(name), limit,
                        [benchmark = std::move(benchmark), baseline = std::move(baseline)](
                            const TimingRecorder& t, std::string& missing) -> std::optional<double> {
                          const auto a = Time(t, benchmark, missing);
                          const auto b = Time(t, baseline, missing);
                          // A zero baseline is refused before dividing. `missing` is still empty
                          // then, which PrintBars words as "its baseline".
                          if (!a || !b || *b <= 0) return std::nullopt;
                          return *a / *b;
                        }});
  // Being true, the result can initialise a namespace-scope constant and be chained with &&
  // without skipping the next registration.
  return true;
}

namespace {

// The limit is in the scaled unit: 0.0004 s times 1e6 is 400, to be held against a limit of 500.
bool ScaledBar(std::string name, std::string benchmark, double limit, double perSecond) {
  Registry().push_back({std::move(name), limit,
                        [benchmark = std::move(benchmark), perSecond](const TimingRecorder& t,
                                                                      std::string& missing) -> std::optional<double> {
                          const auto s = Time(t, benchmark, missing);
                          if (!s) return std::nullopt;
                          return *s * perSecond;
                        }});
  return true;
}

}  // namespace

bool MicrosecondsBar(std::string name, std::string benchmark, double limit) {
  return ScaledBar(std::move(name), std::move(benchmark), limit, 1e6);
}

bool MillisecondsBar(std::string name, std::string benchmark, double limit) {
  return ScaledBar(std::move(name), std::move(benchmark), limit, 1e3);
}

bool PrintBars(const TimingRecorder& timings, std::ostream& out, std::ostream& notes) {
  bool all = true;
  for (const Bar& bar : Registry()) {
    std::string missing;
    const auto value = bar.measure(timings, missing);
    if (!value) {
      notes << "bar " << bar.name << " not measured: no timing of " << (missing.empty() ? "its baseline" : missing)
            << '\n';
      // The remaining bars are still printed. The result tells only whether every bar was
      // measured; a value above its limit does not make it false.
      all = false;
      continue;
    }
    // The limit as written where the bar is registered: 500, not 5e+02.
    out << "BAR " << bar.name << ' ' << std::fixed << std::setprecision(2) << *value << ' '
        << std::defaultfloat << std::setprecision(10) << bar.limit << '\n';
  }
  return all;
}

}  // namespace temset::bench
