#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "storage/item_setting_data.h"

// "백업에서 복원": the settings of a backup archive added to the folder, asking on each name that is taken.
namespace temset {

class ISFileManager;

enum class ClashAnswer { Skip, KeepBoth, Replace };
enum class RestoreOutcome { Added, Renamed, Replaced, Skipped, Refused, Failed };

struct RestoreLine {
  std::string name;  // the member's setting name (a refused member's stored name, made printable)
  RestoreOutcome outcome = RestoreOutcome::Added;
  std::string detail;  // the new name when renamed, the reason when refused or failed
};

// Where restored settings go: the app's setting files.
class RestoreTarget {
 public:
  virtual ~RestoreTarget() = default;
  virtual bool Has(const std::string& settingName) const = 0;
  // A new setting of data.settingName; false when nothing was written.
  virtual bool Add(ItemSettingData& data) = 0;
  // The setting of that name, replaced whole by one atomic save; false when it stays as it was.
  virtual bool Replace(ItemSettingData& data) = 0;
};

// The file manager's folder and list: added settings get their list entry as a created one does.
class FileManagerTarget : public RestoreTarget {
 public:
  explicit FileManagerTarget(ISFileManager& files) : files_(files) {}
  bool Has(const std::string& settingName) const override;
  bool Add(ItemSettingData& data) override;
  bool Replace(ItemSettingData& data) override;

 private:
  ISFileManager& files_;
};

// Why a member's stored name is not taken as a setting file, or empty: it must be "<name>.json" with a
// valid setting name and no folder in it ("../x.json", "/x.json", "a/x.json" and "a\x.json" are refused).
std::string_view MemberNameRefusal(std::string_view memberName);

class SettingRestore {
 public:
  // Reads the archive at the path and checks every member (name, size, content through the setting
  // file reader). An archive that cannot be read at all gives nothing and its message in `error`.
  static std::optional<SettingRestore> Open(const std::string& archivePath, std::string& error);
  // The same over an archive's bytes.
  static std::optional<SettingRestore> FromBytes(std::string_view archive, std::string& error);

  // Restores member after member up to one whose name the target already has: that name is returned
  // and the restore waits for Answer. Nothing when every member is done.
  std::optional<std::string> Run(RestoreTarget& target);
  // The user's answer for the name asked about, then runs on as Run does; with `forTheRest` every later
  // name that is taken gets the same answer without a question.
  std::optional<std::string> Answer(ClashAnswer answer, RestoreTarget& target, bool forTheRest = false);

  // Ends the restore where it is: the member asked about and every one after it are skipped (or refused).
  void Stop();

  bool done() const { return next_ >= members_.size(); }
  bool asking() const { return asking_; }
  const std::vector<RestoreLine>& lines() const { return lines_; }
  std::size_t Count(RestoreOutcome outcome) const;
  // The counts, then a line per member (the first kReportLines of them).
  std::string Report() const;
  static constexpr std::size_t kReportLines = 20;

  // "<name>복원", "<name>복원2", … the first free one that is also no member's name (cut to fit a name).
  static std::optional<std::string> NewName(const std::string& name, const RestoreTarget& target,
                                            const std::set<std::string>& reserved);

 private:
  struct Member {
    std::string name;
    std::optional<ItemSettingData> data;  // empty when refused
    std::string refusal;
  };
  SettingRestore() = default;
  void Write(Member& member, RestoreTarget& target, ClashAnswer answer);

  std::vector<Member> members_;
  std::set<std::string> names_;  // of every member that reads, kept free for them by a new name
  std::size_t next_ = 0;
  bool asking_ = false;
  std::optional<ClashAnswer> forTheRest_;
  std::vector<RestoreLine> lines_;
};

}  // namespace temset
