// temset-cli's arguments, one per line of the input, run against a folder with one setting and one
// broken file. Arguments with a '/' are skipped: a run may write the files it names, and only the
// folder's own may be written.
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli_commands.h"
#include "fuzz_support.h"
#include "platform/files.h"
#include "storage/setting_json.h"

using namespace temset;

namespace {

struct Folder {
  std::string path;
  std::string setting;
  Folder() {
    char pattern[] = "/tmp/temset-cli-fuzz-XXXXXX";
    if (::mkdtemp(pattern) == nullptr || ::chdir(pattern) != 0) fuzz::Fail("no folder to run in");
    path = pattern;
    ItemSettingData data("a", CharacterClassGroup::Warrior, CharacterClass::Hero);
    data.items[3] = Item(ItemType::Weapon, "아케인셰이드 투핸드소드", 200, 100, 100, 0, 0, 0, 276, 0, 30, 20, 0, 0, 8, 18);
    data.Inventory.emplace_back(ItemType::Ring, "이터널 플레임 링");
    CompleteForSave(data);
    setting = WriteSettingJson(data);
  }
  ~Folder() { files::RemoveTree(path); }
  // The same files before every run.
  void Reset() const {
    // Plain writes: a synced save per run would cost more than the run.
    std::ofstream(files::Join(path, "a.json"), std::ios::binary | std::ios::trunc) << setting;
    std::ofstream(files::Join(path, "b.json"), std::ios::binary | std::ios::trunc) << "{\"settingName\": 7";
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  fuzz::QuietLogs();
  static const Folder folder;
  const std::string_view text = fuzz::Text(data, size);
  std::vector<std::string> args;
  std::size_t start = 0;
  while (start <= text.size() && args.size() < 64) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    args.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  for (const std::string& arg : args)
    if (arg.find('/') != std::string::npos) return 0;
  folder.Reset();
  std::ostringstream out, err;
  const int status = cli::Run(args, out, err);
  fuzz::Check(status >= 0 && status <= 2, "an exit status outside 0..2");
  return 0;
}
