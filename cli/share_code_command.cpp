// Share codes on the command line: a setting file as one line of text, and a code back into a setting file.
#include "cli_commands.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/widgets.h"
#include "storage/is_file_manager.h"
#include "storage/setting_json.h"
#include "storage/setting_limits.h"
#include "storage/share_code.h"

namespace temset::cli {
namespace {

constexpr const char* kCodeUsage = "usage: temset-cli code FILE\n";
constexpr const char* kImportUsage = "usage: temset-cli import CODE DIR [--name NAME]\n";

// The file manager's messages are refusals of the import: they go to `err`.
struct ErrorPopUps : PopUpSink {
  explicit ErrorPopUps(std::ostream& err) : err(err) {}
  void GeneratePopUp(std::string_view text) override {
    err << "temset-cli: " << text << '\n';
    said = true;
  }
  std::ostream& err;
  bool said = false;
};

}  // namespace

int CodeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 1) {
    err << kCodeUsage;
    return 2;
  }
  const std::string& path = args[0];
  const auto text = files::ReadWhole(path, kMaxSettingFileBytes);
  SettingReadResult read = text ? ReadSettingJson(*text) : SettingReadResult{std::nullopt, "cannot be read"};
  if (!read.data) {
    err << "temset-cli: " << path << ": not an item setting (" << read.error << ")\n";
    return 2;
  }
  // As the app opens it: under the name of its file.
  read.data->settingName = ISFileManager::SettingNameOf(path);
  const ShareCodeWritten written = WriteShareCode(*read.data);
  if (written.code.empty()) {
    err << "temset-cli: " << path << ": " << written.refusal << '\n';
    return 1;
  }
  out << written.code << '\n';
  return 0;
}

int ImportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::vector<std::string> words;
  std::optional<std::string> name;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--name") {
      words.push_back(args[i]);
      continue;
    }
    if (name || i + 1 == args.size()) {
      err << kImportUsage;
      return 2;
    }
    name = args[++i];
  }
  if (words.size() != 2) {
    err << kImportUsage;
    return 2;
  }
  const std::string& folder = words[1];
  if (!files::ListFolder(folder)) {
    err << "temset-cli: " << folder << ": not a folder\n";
    return 2;
  }
  ShareCodeRead read = ReadShareCode(words[0]);
  if (!read.data) {
    err << "temset-cli: " << read.message;
    if (!read.detail.empty()) err << " (" << read.detail << ')';
    err << '\n';
    return 1;
  }
  if (name) read.data->settingName = *name;
  const std::string settingName = read.data->settingName;
  // The app's own create: the name checked as a new setting's, a clash refused, the file written atomically.
  const log::ScopedSinks sinks([](std::string_view) {}, [&err](std::string_view line) { err << "temset-cli: " << line << '\n'; });
  Container entries;
  ErrorPopUps popUps(err);
  ISFileManager fileManager(folder, entries, popUps);
  if (!fileManager.CreateISToJson(std::move(*read.data))) {
    if (!popUps.said) err << "temset-cli: refused\n";
    return 1;
  }
  out << files::Join(folder, settingName + ".json") << '\n';
  return 0;
}

}  // namespace temset::cli
