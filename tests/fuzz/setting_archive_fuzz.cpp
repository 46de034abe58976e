// Backup archives: any bytes restored as an archive, and any text restored as the one member of a real
// archive. Nothing crashes or runs away, only members that read as settings reach the folder, under
// names a setting may have, and a member's text is judged exactly as the file reader judges a file.
#include <map>
#include <string>

#include "fuzz_support.h"
#include "storage/is_file_manager.h"
#include "storage/setting_archive.h"
#include "storage/setting_json.h"
#include "storage/setting_restore.h"

using namespace temset;

namespace {

// A folder in memory that already holds two names, so that clashes are asked.
struct MemoryTarget : RestoreTarget {
  std::map<std::string, std::string> files{{"a", "{}"}, {"보스용", "{}"}};
  bool Has(const std::string& name) const override { return files.contains(name); }
  bool Add(ItemSettingData& data) override {
    Checked(data);
    return files.emplace(data.settingName, WriteSettingJson(data)).second;
  }
  bool Replace(ItemSettingData& data) override {
    Checked(data);
    fuzz::Check(files.contains(data.settingName), "a replace of a name not there");
    files[data.settingName] = WriteSettingJson(data);
    return true;
  }
  static void Checked(const ItemSettingData& data) {
    fuzz::Check(ISFileManager::CheckSettingName(data.settingName).empty(), "a setting written under a bad name");
    const SettingReadResult again = ReadSettingJson(WriteSettingJson(data));
    fuzz::Check(again.data && WriteSettingJson(*again.data) == WriteSettingJson(data), "a restored setting does not read back");
  }
};

// Runs the restore to its end, answering the clashes in turn; the report holds a line per member.
void RestoreWhole(SettingRestore& restore) {
  MemoryTarget target;
  const ClashAnswer answers[] = {ClashAnswer::KeepBoth, ClashAnswer::Replace, ClashAnswer::Skip};
  std::size_t asked = 0;
  for (auto name = restore.Run(target); name; name = restore.Answer(answers[asked++ % 3], target))
    fuzz::Check(target.Has(*name), "asked about a name that is free");
  fuzz::Check(restore.done(), "a restore that stopped without a question");
  static_cast<void>(restore.Report());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  fuzz::QuietLogs();
  const std::string_view bytes = fuzz::Text(data, size);
  std::string error;
  if (std::optional<SettingRestore> restore = SettingRestore::FromBytes(bytes, error)) {
    RestoreWhole(*restore);
  } else {
    fuzz::Check(!error.empty(), "an archive refused without a message");
  }

  // The text as the member of an archive restores as the file reader reads it.
  if (bytes.size() > kMaxArchiveMemberBytes) return 0;
  const std::optional<std::string> archive = PackArchive({{"x.json", std::string(bytes)}});
  fuzz::Check(archive.has_value(), "the library cannot pack the input");
  std::optional<SettingRestore> restore = SettingRestore::FromBytes(*archive, error);
  fuzz::Check(restore.has_value(), "an archive we packed does not open");
  MemoryTarget target;
  fuzz::Check(!restore->Run(target).has_value(), "x is free, yet asked");
  SettingReadResult file = ReadSettingJson(bytes);
  fuzz::Check(restore->lines().size() == 1, "one member, not one line");
  fuzz::Check((restore->lines()[0].outcome == RestoreOutcome::Added) == file.data.has_value(),
              "the archive and the file reader judge the text differently");
  if (file.data) {
    file.data->settingName.assign(1, 'x');  // (not = "x": GCC 12 warns falsely there)
    fuzz::Check(target.files.at("x") == WriteSettingJson(*file.data), "the member and the file hold different settings");
  }
  return 0;
}
