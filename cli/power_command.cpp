/*
 * Prints the combat power of each setting file given, one line per file, and finds the resource
 * folder that the other commands use too. The set cards are loaded once and shared by all files. A
 * file that can't be read is reported on err, and the remaining ones are still evaluated.
 */
#include <unistd.h>

#include <climits>

#include "cli_commands.h"
#include "evaluation/combat_power.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "storage/setting_json.h"

namespace temset::cli {
namespace {

constexpr std::size_t kMaxFileBytes = 64u << 20;

}  // namespace

std::string ResourceFolder() {
  char self[PATH_MAX] = {};
  const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  // readlink writes no terminating null, so the string is built from the returned length; a
  // failure gives -1 and leads to the built-in folder.
  if (n > 0) {
    std::string exe(self, static_cast<std::size_t>(n));
    // For /usr/bin/temset-cli this is /usr/bin/../share/temset/resources. It is used only if the
    // set card file is there, so a program run from elsewhere falls back to TEMSET_RESOURCE_DIR.
    const std::string installed = exe.substr(0, exe.rfind('/')) + "/../share/temset/resources";
    if (files::Exists(installed + "/" + std::string(kSetCardsPath))) return installed;
  }
  return TEMSET_RESOURCE_DIR;
}

int PowerCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    err << "usage: temset-cli power FILE...\n";
    return 2;
  }
  const FolderResources resources(ResourceFolder());
  const SetOptionPrefabs cards = LoadSetCardTemplates(resources);
  int status = 0;
  for (const std::string& path : args) {
    const auto text = files::ReadWhole(path, kMaxFileBytes);
    const SettingReadResult read = text ? ReadSettingJson(*text) : SettingReadResult{std::nullopt, "cannot be read"};
    if (!read.data) {
      err << "temset-cli: " << path << ": not an item setting (" << read.error << ")\n";
      // Remembered until the end: one bad file makes the exit status 1 even if later ones succeed.
      status = 1;
      continue;
    }
    out << CombatPowerText(*read.data, cards) << '\n';
  }
  return status;
}

}  // namespace temset::cli
