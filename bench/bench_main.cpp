// Runs the benchmarks, then prints the speed bars measured by those runs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "bars.h"
#include "data_folder.h"

int main(int argc, char** argv) {
  // Repetitions of different benchmarks in random order, so that a slow spell of the machine falls on
  // both sides of a ratio; given on the command line, the flag still wins.
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  std::vector<char*> args{argv[0], interleave.data()};
  args.insert(args.end(), argv + 1, argv + argc);
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  constexpr std::string_view config = TEMSET_BENCH_CONFIG;
  if (config != "Release" && config != "RelWithDebInfo" && config != "MinSizeRel")
    std::cerr << "note: the core is built as \"" << config << "\"; its timings say little about a Release build\n";

  temset::bench::TimingRecorder recorder(::isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                                                 : benchmark::ConsoleReporter::OO_Tabular);
  benchmark::RunSpecifiedBenchmarks(&recorder);
  benchmark::Shutdown();
  temset::bench::RemoveDataFolder();

  std::cout.flush();
  temset::bench::PrintBars(recorder, std::cout, std::cerr);
  return recorder.anyFailed() ? 1 : 0;
}
