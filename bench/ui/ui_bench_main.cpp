// The real screens timed: temset_ui_bench [--runs N]. Each run is a fresh app process (this program
// again, with --run), offscreen with the app's QML; the figures are the medians over the runs, printed
// beside the core's own time for the same work and followed by one "BAR <name> <measured> <limit>" line
// per bar, as temset_bench prints them.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/files.h"
#include "storage/listing_index.h"
#include "ui/ui_core_figures.h"
#include "ui/ui_folders.h"
#include "ui/ui_run.h"

namespace temset::bench {
namespace {

using Figures = std::map<std::string, std::vector<double>>;

std::string Self() {
  std::vector<char> path(4096);
  const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (n <= 0) throw std::runtime_error("cannot find this program");
  return std::string(path.data(), static_cast<std::size_t>(n));
}

std::string Quoted(const std::string& s) {
  std::string q = "'";
  for (const char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// One run in a process of its own; its figures are added to `figures`.
bool Run(const char* kind, const std::string& appData, Figures& figures) {
  const std::string command = Quoted(Self()) + " --run " + kind + " " + Quoted(appData);
  FILE* out = ::popen(command.c_str(), "r");
  if (out == nullptr) return false;
  // The app's own debug lines may come between the figures.
  char line[512];
  while (std::fgets(line, sizeof line, out) != nullptr) {
    char name[64];
    double value = 0;
    char rest = 0;
    if (std::sscanf(line, "%63s %lf %c", name, &value, &rest) == 2) figures[name].push_back(value);
  }
  return ::pclose(out) == 0;
}

double Median(std::vector<double> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct TempFolder {
  std::string path;
  TempFolder() {
    const char* base = std::getenv("TMPDIR");
    path = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/temset-ui-bench-XXXXXX";
    if (::mkdtemp(path.data()) == nullptr) throw std::runtime_error("cannot make a folder from " + path);
  }
  ~TempFolder() { files::RemoveTree(path); }
};

void Line(const char* name, const Figures& f, const char* figure, int runs) {
  const auto it = f.find(figure);
  const std::size_t n = it == f.end() ? 0 : it->second.size();
  std::printf("%-24s median %9.2f  over %zu samples from %d runs", name, n ? Median(it->second) : -1.0, n, runs);
  if (n) std::printf("  (min %.2f, max %.2f)", *std::min_element(it->second.begin(), it->second.end()),
                     *std::max_element(it->second.begin(), it->second.end()));
  std::printf("\n");
}

bool MakeFolders(const std::string& root) {
  if (MakeOpenFolder(files::Join(root, "open")) && MakeOpenFolder(files::Join(root, "change")) &&
      MakeListFolder(files::Join(root, "list"), kListedSettings))
    return true;
  std::fprintf(stderr, "the settings could not be written\n");
  return false;
}

int Main(int runs) {
  TempFolder root;
  if (!MakeFolders(root.path)) return 1;
  const auto made = std::chrono::steady_clock::now();
  const std::string openData = files::Join(root.path, "open");
  const std::string changeData = files::Join(root.path, "change");
  const std::string listData = files::Join(root.path, "list");
  // The first start comes after the settings were saved, as at any start: their files have been left
  // alone for as long as the listing's index asks before it vouches for a file. Its figures do not count.
  std::this_thread::sleep_until(made + std::chrono::seconds(ListingIndex::kSettledSeconds + 1));
  Figures f;
  bool ok = Run("list", listData, f);
  f.clear();
  const double coreOpen = CoreOpenSettingMs(openData);
  const double coreChange = CoreChangeMs(changeData);
  const double coreList = CoreListMs(listData);

  for (int i = 0; i < runs && ok; ++i)
    ok = Run("open", openData, f) && Run("change", changeData, f) && Run("list", listData, f);
  if (!ok) {
    std::fprintf(stderr, "a run of the screens failed\n");
    return 1;
  }
  for (const double count : f["list_count"])
    if (count != kListedSettings) {
      std::fprintf(stderr, "the list showed %.0f settings, not %d\n", count, kListedSettings);
      return 1;
    }

  Line("open_setting_ms", f, "open_ms", runs);
  Line("open_pictures_ms", f, "pictures_ms", runs);
  Line("open_setting_mb", f, "open_mb", runs);
  Line("change_frame_ms", f, "change_ms", runs);
  Line("list_1000_ms", f, "list_ms", runs);
  Line("scroll_longest_frame_ms", f, "scroll_longest_frame_ms", runs);
  Line("scroll_late_frames", f, "scroll_late_frames", runs);
  std::printf("CORE open_setting_ms %.2f\nCORE change_frame_ms %.2f\nCORE list_1000_ms %.2f\n", coreOpen, coreChange,
              coreList);
  std::printf("BAR open_setting_ms %.2f 50\n", Median(f["open_ms"]));
  std::printf("BAR change_frame_ms %.2f 16\n", Median(f["change_ms"]));
  std::printf("BAR list_1000_ms %.2f 60\n", Median(f["list_ms"]));
  std::printf("BAR open_setting_mb %.2f 25\n", Median(f["open_mb"]));
  return 0;
}

}  // namespace
}  // namespace temset::bench

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--run") == 0) return temset::bench::RunScreens(argc, argv, argv[2], argv[3]);
  // The app data folders alone, for timing or profiling one run by hand: DIR/open, DIR/change, DIR/list.
  if (argc == 3 && std::strcmp(argv[1], "--folders") == 0) return temset::bench::MakeFolders(argv[2]) ? 0 : 1;
  int runs = 7;
  if (argc == 3 && std::strcmp(argv[1], "--runs") == 0) runs = std::max(1, std::atoi(argv[2]));
  else if (argc != 1) {
    std::fprintf(stderr, "usage: temset_ui_bench [--runs N | --folders DIR | --run open|change|list APPDATA]\n");
    return 2;
  }
  try {
    return temset::bench::Main(runs);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "temset_ui_bench: %s\n", e.what());
    return 1;
  }
}
