#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// "모두 백업": every setting of the folder as one zip archive at a place the user names.
namespace temset {

// "<folder>/temset-백업-YYYYMMDD.zip" for the local date of `now`, or with "-2", "-3" … before ".zip"
// when that file exists: a default that never points at an earlier backup.
std::string DefaultBackupPath(const std::string& folder, std::chrono::system_clock::time_point now);

// The backup named as DefaultBackupPath names them that was changed last in the folder; empty for none.
std::string NewestBackupIn(const std::string& folder);

// The user's home folder ($HOME, else the account's), where backups are offered first.
std::string UserHomeFolder();

// Why the path cannot take a new backup (in Korean), or empty: a full path, ending in ".zip", in a
// folder that exists, where no file is yet. Whether the folder lets us write shows only by writing.
std::string_view CheckBackupPath(const std::string& archivePath);

struct BackupResult {
  bool written = false;
  std::string message;  // what the user is told, success or not
  std::size_t count = 0;  // settings in the archive
  std::vector<std::string> leftOut;  // files of the folder that do not read as a setting, not archived
};

// Each "*.json" file of `settingFolder` that reads as a setting goes into the archive under its file name,
// byte for byte, in name order; the archive is written through the atomic save, so a cut-off backup
// leaves no half archive. Nothing is written when no setting reads.
BackupResult BackUpSettings(const std::string& settingFolder, const std::string& archivePath);

}  // namespace temset
