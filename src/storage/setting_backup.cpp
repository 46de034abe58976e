/*
 * Collects the readable settings of a folder into one zip file, and proposes, finds and checks
 * paths for such files. BackUpSettings checks the target path first, then reads and parses each
 * setting, tests the totals against the limits UnpackArchive applies, packs in memory and writes
 * the file last. A refusal at any of these steps returns with `written` false and a message for
 * the user. DefaultBackupPath and NewestBackupIn share the prefix and suffix constants, which is
 * how one recognises names made by the other.
 */
#include "storage/setting_backup.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/files.h"
#include "platform/log.h"
#include "storage/is_file_manager.h"
#include "storage/setting_archive.h"
#include "storage/setting_json.h"
#include "storage/setting_limits.h"

namespace temset {
namespace {

constexpr std::string_view kArchiveSuffix = ".zip";
// Changing this makes NewestBackupIn pass over backups saved under the old prefix.
constexpr std::string_view kBackupPrefix = "temset-백업-";

constexpr std::string_view kEnterPathMessage = "백업 파일의 경로를 입력하세요.";
constexpr std::string_view kFullPathMessage = "/로 시작하는 전체 경로를 입력하세요.";
constexpr std::string_view kZipNameMessage = "백업 파일 이름은 .zip으로 끝나야 합니다.";
constexpr std::string_view kNoFolderMessage = "그 경로의 폴더가 없습니다.";
constexpr std::string_view kTakenMessage = "같은 이름의 파일이 이미 있습니다. 다른 이름을 입력하세요.";
constexpr std::string_view kNotWritableMessage = "그곳에 백업 파일을 쓸 수 없습니다.";
constexpr std::string_view kNothingMessage = "백업할 템셋팅이 없습니다.";
constexpr std::string_view kPackFailedMessage = "백업 파일을 만들지 못했습니다.";
constexpr std::string_view kTooMuchMessage = "템셋팅이 너무 많아 한 백업 파일에 담을 수 없습니다.";

// The size test comes first because the subtraction would wrap for a text shorter than the suffix.
bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Needs a path with a slash in it, which CheckBackupPath has made sure of. "/a.zip" gives "/"
// rather than an empty string, and "/home/a.zip" gives "/home".
std::string Parent(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

}  // namespace

std::string DefaultBackupPath(const std::string& folder, std::chrono::system_clock::time_point now) {
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  char date[16];
  std::strftime(date, sizeof date, "%Y%m%d", &local);
  const std::string stem = files::Join(folder, std::string(kBackupPrefix) + date);
  std::string path = stem + std::string(kArchiveSuffix);
  // Numbering starts at 2 because the plain name counts as the first. If that and "-2" exist, the
  // result ends in "-3.zip". The search stops at "-999", and CheckBackupPath still refuses a path
  // that is taken.
  for (int n = 2; files::Exists(path) && n < 1000; ++n) path = stem + "-" + std::to_string(n) + std::string(kArchiveSuffix);
  return path;
}

std::string NewestBackupIn(const std::string& folder) {
  std::string newest;
  std::optional<files::Stamp> newestStamp;
  for (const std::string& path : files::ListFiles(folder)) {
    const std::string_view name = files::FileName(path);
    if (!name.starts_with(kBackupPrefix) || !EndsWith(name, kArchiveSuffix)) continue;
    const std::optional<files::Stamp> stamp = files::StampOf(path);
    // A file whose stamp cannot be had is passed over and does not end the search.
    if (!stamp) continue;
    // Nanoseconds decide only within the same second: 10 s and 5 ns is later than 9 s and 900 ns.
    const auto later = [](const files::Stamp& a, const files::Stamp& b) {
      return a.modifiedSeconds != b.modifiedSeconds ? a.modifiedSeconds > b.modifiedSeconds
                                                    : a.modifiedNanoseconds > b.modifiedNanoseconds;
    };
    // The comparison is strict, so of two files with equal stamps the one listed first stays.
    if (!newestStamp || later(*stamp, *newestStamp)) {
      newest = path;
      newestStamp = stamp;
    }
  }
  return newest;
}

std::string UserHomeFolder() {
  // An empty or relative HOME is ignored, since CheckBackupPath accepts only paths that start with
  // a slash.
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') return home;
  if (const passwd* account = getpwuid(getuid()); account != nullptr && account->pw_dir != nullptr) return account->pw_dir;
  return "/";
}

// The order of the tests matters: front() needs a non-empty path, and Parent needs the slash. The
// returned views point at constants, so they stay valid after the call.
std::string_view CheckBackupPath(const std::string& archivePath) {
  if (archivePath.empty()) return kEnterPathMessage;
  if (archivePath.front() != '/') return kFullPathMessage;
  // The second test refuses a file called just ".zip", as in "/home/.zip", which passes the first.
  if (!EndsWith(archivePath, kArchiveSuffix) || EndsWith(archivePath, "/" + std::string(kArchiveSuffix)))
    return kZipNameMessage;
  std::error_code error;
  // The error_code form does not throw; a folder that cannot be examined is reported as not there.
  if (!std::filesystem::is_directory(Parent(archivePath), error)) return kNoFolderMessage;
  // symlink_status looks at the link itself, so a link to a missing target counts as taken.
  // Following it would make the name look free.
  if (std::filesystem::exists(std::filesystem::symlink_status(archivePath, error))) return kTakenMessage;
  return {};
}

BackupResult BackUpSettings(const std::string& settingFolder, const std::string& archivePath) {
  BackupResult result;
  if (const auto problem = CheckBackupPath(archivePath); !problem.empty()) {
    result.message = problem;
    return result;
  }
  std::vector<std::string> paths = files::ListFiles(settingFolder);
  // Fixes the order of the archive's members, whatever order the folder was listed in. The paths
  // share one folder, so sorting them sorts by file name.
  std::sort(paths.begin(), paths.end());
  std::vector<ArchiveMember> members;
  std::string text;
  for (const std::string& path : paths) {
    const std::string_view fileName = files::FileName(path);
    // Files passed over here are not settings to the backup at all and do not appear in `leftOut`.
    if (!EndsWith(fileName, kSettingSuffix) || files::IsTemporaryName(fileName)) continue;
    // Named as the list shows it; a file name that is not UTF-8 would not restore under its own.
    std::string name = ISFileManager::SettingNameOf(path);
    // The read must succeed before the parse, as `text` is reused from file to file. The size
    // bound equals the one UnpackArchive puts on a member. The parsed record serves only as a
    // test; the file's own text is what gets archived.
    if (!files::ReadWholeInto(path, kMaxSettingFileBytes, text) || !ReadSettingJson(text).data) {
      result.leftOut.push_back(std::move(name));
      continue;
    }
    members.push_back({name + std::string(kSettingSuffix), text});
  }
  // `leftOut` is already filled here, so a caller can still see which files did not read.
  if (members.empty()) {
    result.message = kNothingMessage;
    return result;
  }
  // Every backup we write must restore whole.
  std::size_t content = 0;
  for (const ArchiveMember& member : members) content += member.bytes.size();
  // Both limits are inclusive, as in UnpackArchive: exactly 10,000 members pass, and 10,001 are
  // refused.
  if (members.size() > kMaxArchiveMembers || content > kMaxArchiveContentBytes) {
    result.message = kTooMuchMessage;
    return result;
  }
  const std::optional<std::string> archive = PackArchive(members);
  if (!archive) {
    result.message = kPackFailedMessage;
    return result;
  }
  // The packed size is known only after packing, so this limit cannot be tested with the other
  // two.
  if (archive->size() > kMaxArchiveBytes) {
    result.message = kTooMuchMessage;
    return result;
  }
  if (!files::WriteAtomically(archivePath, *archive)) {
    log::Debug("백업 파일을 쓸 수 없습니다: " + archivePath);
    result.message = kNotWritableMessage;
    return result;
  }
  // Reached only once the file is in place; unreadable settings do not make the backup fail, they
  // only add a line to the message.
  result.written = true;
  result.count = members.size();
  result.message = "템셋팅 " + std::to_string(result.count) + "개를 백업했습니다.";
  if (!result.leftOut.empty())
    result.message += "\n읽을 수 없는 파일 " + std::to_string(result.leftOut.size()) + "개는 넣지 않았습니다.";
  log::Debug("백업: " + archivePath + " (" + std::to_string(result.count) + ")");
  return result;
}

}  // namespace temset
