// Listing and saving item settings, each beside the plain file operations on the same bytes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <exception>
#include <string>
#include <vector>

#include "bars.h"
#include "data_folder.h"
#include "full_setting.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/widgets.h"
#include "screens/setting_list_actions.h"
#include "storage/is_file_manager.h"
#include "storage/listing_index.h"
#include "storage/setting_json.h"

namespace temset::bench {
namespace {

constexpr int kSettingCount = 200;
// Many short repetitions: the bars take the fastest, and more of them give a quiet one a better chance.
constexpr int kRepetitions = 9;
constexpr double kSecondsPerRepetition = 0.2;

struct CountingPopUps : PopUpSink {
  int count = 0;
  void GeneratePopUp(std::string_view) override { ++count; }
};

// The app's debug lines would flood the table; an error line means the run measured a failure.
struct QuietLog {
  int errors = 0;
  log::ScopedSinks sinks{{}, [this](std::string_view) { ++errors; }};
};

std::string Subfolder(const char* name) {
  try {
    std::string folder = files::Join(DataFolder(), name);
    return files::EnsureFolder(folder) ? folder : std::string();
  } catch (const std::exception&) {
    return {};
  }
}

// 200 full settings written by the app itself; empty when that failed.
const std::string& ListingFolder() {
  static const std::string folder = [] {
    std::string f = Subfolder("listing");
    if (f.empty()) return f;
    Container list;
    CountingPopUps popUps;
    QuietLog quiet;
    ISFileManager manager(f, list, popUps);
    for (int i = 0; i < kSettingCount; ++i)
      if (!manager.CreateISToJson(FullSetting(i))) return std::string();
    return f;
  }();
  return folder;
}

const std::string& SaveFolder() {
  static const std::string folder = Subfolder("save");
  return folder;
}

bool ReadPlain(const std::string& path, std::string& content) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    return false;
  }
  content.resize(static_cast<std::size_t>(st.st_size));
  std::size_t got = 0;
  while (got < content.size()) {
    const ssize_t n = ::read(fd, content.data() + got, content.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return got == content.size();
}

}  // namespace

// The syscalls of an atomic replace, with nothing else around them.
bool WritePlain(const std::string& folder, const std::string& path, const std::string& content) {
  const std::string temporary = files::Join(folder, ".plain" + std::string(files::kTemporarySuffix));
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    done += static_cast<std::size_t>(n);
  }
  const bool synced = done == content.size() && ::fsync(fd) == 0;
  if (::close(fd) != 0 || !synced || ::rename(temporary.c_str(), path.c_str()) != 0) return false;
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return false;
  const bool ok = ::fsync(dir) == 0;
  ::close(dir);
  return ok;
}

namespace {

// One listing of the folder at the time `now` says.
bool ListOnce(const std::string& folder, std::chrono::system_clock::time_point now, const QuietLog& quiet) {
  Container list;
  CountingPopUps popUps;
  ISFileManager manager(folder, list, popUps);
  manager.clock = [now] { return now; };
  // Each entry's combat power, as the app's list shows it.
  static const FolderResources resources(TEMSET_SOURCE_DIR "/resources");
  static const SetOptionPrefabs setCards = LoadSetCardTemplates(resources);
  manager.figureOf = [](const ItemSettingData& data) { return EntryPowerLine(data, setCards); };
  manager.figureKind = kEntryPowerKind;
  const std::vector<std::string> paths = manager.LoadItemSettingsFromFile();
  benchmark::DoNotOptimize(paths.data());
  return manager.listedCount() == kSettingCount && popUps.count == 0 && quiet.errors == 0;
}

// Every file read: at a time before any of them was written, the index vouches for none.
void ListSettings(benchmark::State& state) {
  QuietLog quiet;
  const std::string& folder = ListingFolder();
  if (folder.empty()) return state.SkipWithError("the settings could not be written");
  files::Delete(ListingIndex::PathFor(folder));
  for (auto _ : state)
    if (!ListOnce(folder, {}, quiet)) return state.SkipWithError("not every setting was listed");
}

// The listing of a later start, every file as the last listing found it: none is read.
void ListSettingsAgain(benchmark::State& state) {
  QuietLog quiet;
  const std::string& folder = ListingFolder();
  if (folder.empty()) return state.SkipWithError("the settings could not be written");
  const auto later = std::chrono::system_clock::now() + std::chrono::hours(1);
  if (!ListOnce(folder, later, quiet)) return state.SkipWithError("not every setting was listed");
  for (auto _ : state)
    if (!ListOnce(folder, later, quiet)) return state.SkipWithError("not every setting was listed");
}

void ReadSettingBytes(benchmark::State& state) {
  const std::string& folder = ListingFolder();
  if (folder.empty()) return state.SkipWithError("the settings could not be written");
  const std::vector<std::string> paths = files::ListFiles(folder);
  std::size_t bytes = 0;
  // One buffer for every file, reused as the listing reuses its own.
  std::string content;
  for (auto _ : state) {
    bytes = 0;
    for (const std::string& path : paths) {
      if (!ReadPlain(path, content)) return state.SkipWithError("a setting file could not be read");
      benchmark::DoNotOptimize(content.data());
      benchmark::ClobberMemory();
      bytes += content.size();
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void SaveSetting(benchmark::State& state) {
  QuietLog quiet;
  const std::string& folder = SaveFolder();
  if (folder.empty()) return state.SkipWithError("no folder to save in");
  ItemSettingData data = FullSetting(kSettingCount);
  const std::string path = files::Join(folder, data.settingName + ".json");
  Container list;
  CountingPopUps popUps;
  ISFileManager manager(folder, list, popUps);
  for (auto _ : state)
    if (!manager.SaveIs(data, path)) return state.SkipWithError("the setting could not be saved");
}

void WriteSettingBytes(benchmark::State& state) {
  const std::string& folder = SaveFolder();
  if (folder.empty()) return state.SkipWithError("no folder to save in");
  const ItemSettingData data = FullSetting(kSettingCount);
  const std::string bytes = WriteSettingJson(data);
  const std::string path = files::Join(folder, data.settingName + ".json");
  for (auto _ : state)
    if (!WritePlain(folder, path, bytes)) return state.SkipWithError("the bytes could not be written");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// Wall time: a save is mostly waiting for the disk.
void Timing(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(kRepetitions)->MinTime(kSecondsPerRepetition);
}

BENCHMARK(ListSettings)->Apply(Timing);
BENCHMARK(ListSettingsAgain)->Apply(Timing);
BENCHMARK(ReadSettingBytes)->Apply(Timing);
BENCHMARK(SaveSetting)->Apply(Timing);
BENCHMARK(WriteSettingBytes)->Apply(Timing);

// Listing files that did not change costs less than reading their bytes.
[[maybe_unused]] const bool kBars = RatioBar("listing_vs_read", "ListSettings", "ReadSettingBytes", 6) &&
                                    RatioBar("relisting_vs_read", "ListSettingsAgain", "ReadSettingBytes", 1) &&
                                    RatioBar("save_vs_write", "SaveSetting", "WriteSettingBytes", 1.5);

}  // namespace
}  // namespace temset::bench
