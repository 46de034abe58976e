/*
 * Restores settings from a backup archive in two stages. FromBytes turns each member into a parsed
 * setting or a reason for refusal; Run then walks them in order, writes to the target and halts at
 * a name clash that has no standing answer. The halt is kept as state: asking_ is set and next_
 * stays on the clashing member until Answer writes it and resumes, or Stop closes the rest without
 * writing. A member dealt with leaves one line in lines_, so a report made midway covers what is
 * done so far.
 */
#include "storage/setting_restore.h"

#include "platform/files.h"
#include "platform/log.h"
#include "platform/utf8.h"
#include "storage/is_file_manager.h"
#include "storage/setting_archive.h"
#include "storage/setting_json.h"

namespace temset {
namespace {

constexpr std::string_view kNewNameWord = "복원";

constexpr std::string_view kNoArchiveMessage = "그 경로에 백업 파일이 없습니다.";
constexpr std::string_view kArchiveUnreadableMessage = "백업 파일을 읽을 수 없습니다.";
constexpr std::string_view kArchiveTooLargeMessage = "백업 파일이 너무 큽니다.";
constexpr std::string_view kEmptyArchiveMessage = "백업 파일에 들어 있는 것이 없습니다.";

constexpr std::string_view kPathReason = "경로가 들어 있는 이름";
constexpr std::string_view kNotSettingReason = "템셋팅 파일이 아님";
constexpr std::string_view kBadNameReason = "템셋팅 이름으로 쓸 수 없는 이름";
constexpr std::string_view kTooLargeReason = "너무 큼";
constexpr std::string_view kDamagedReason = "손상됨";
constexpr std::string_view kOverLimitReason = "백업 파일의 한도를 넘음";
constexpr std::string_view kUnreadableReason = "템셋팅으로 읽을 수 없음";
constexpr std::string_view kWriteFailedReason = "저장하지 못함";
constexpr std::string_view kNoNewNameReason = "새 이름을 찾지 못함";

bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// A stored name as it can be shown: bytes that are not UTF-8 and control characters stand as U+FFFD.
std::string Printable(std::string_view bytes) {
  std::string text;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::size_t start = i;
    char32_t cp = 0;
    // Control characters here are those below 0x20 and 0x7F to 0x9F: a line break (0x0A) is
    // replaced, a space (0x20) stays.
    if (utf8::NextCodePoint(bytes, i, cp) && cp >= 0x20 && !(cp >= 0x7F && cp <= 0x9F)) {
      text.append(bytes.substr(start, i - start));
    } else {
      text += "\uFFFD";
      // If the decoder did not move, one byte is stepped over so that the loop ends.
      if (i == start) ++i;
    }
  }
  return text;
}

// Takes off the continuation bytes (10xxxxxx) and then the lead byte, so the text stays whole
// UTF-8: for EB B3 B5, B5 and B3 go in the loop and EB after it.
void DropLastCodePoint(std::string& text) {
  while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
  if (!text.empty()) text.pop_back();
}

// Empty for None, which FromBytes does not ask about.
std::string_view ProblemReason(MemberProblem problem) {
  switch (problem) {
    case MemberProblem::TooLarge: return kTooLargeReason;
    case MemberProblem::Damaged: return kDamagedReason;
    case MemberProblem::OverArchiveLimit: return kOverLimitReason;
    case MemberProblem::None: break;
  }
  return {};
}

std::string_view OutcomeText(RestoreOutcome outcome) {
  switch (outcome) {
    case RestoreOutcome::Added: return "추가";
    case RestoreOutcome::Renamed: return "새 이름으로 추가";
    case RestoreOutcome::Replaced: return "바꿈";
    case RestoreOutcome::Skipped: return "건너뜀";
    case RestoreOutcome::Refused: return "거부";
    case RestoreOutcome::Failed: return "실패";
  }
  return {};
}

// Has and Replace both build their path here, so the file that made the clash is the file that is
// overwritten.
std::string PathOf(const ISFileManager& files, const std::string& settingName) {
  return files::Join(files.folder(), settingName + std::string(kSettingSuffix));
}

}  // namespace

bool FileManagerTarget::Has(const std::string& settingName) const { return files::Exists(PathOf(files_, settingName)); }

bool FileManagerTarget::Add(ItemSettingData& data) { return files_.CreateISToJson(data); }

bool FileManagerTarget::Replace(ItemSettingData& data) { return files_.SaveIs(data, PathOf(files_, data.settingName)); }

// An empty result means the name can be used. The suffix test comes before the suffix is cut off,
// so the subtraction of sizes cannot wrap below zero.
std::string_view MemberNameRefusal(std::string_view memberName) {
  if (memberName.find('/') != std::string_view::npos || memberName.find('\\') != std::string_view::npos)
    return kPathReason;
  if (!EndsWith(memberName, kSettingSuffix) || files::IsTemporaryName(memberName)) return kNotSettingReason;
  const std::string_view name = memberName.substr(0, memberName.size() - kSettingSuffix.size());
  // Tested without the suffix, because ".." followed by the suffix gets past the checks above.
  if (name == "." || name == "..") return kPathReason;
  if (!ISFileManager::CheckSettingName(name).empty()) return kBadNameReason;
  return {};
}

std::optional<SettingRestore> SettingRestore::Open(const std::string& archivePath, std::string& error) {
  const std::optional<files::Stamp> stamp = files::StampOf(archivePath);
  if (!stamp) {
    error = kNoArchiveMessage;
    return std::nullopt;
  }
  if (stamp->size > static_cast<std::int64_t>(kMaxArchiveBytes)) {
    error = kArchiveTooLargeMessage;
    return std::nullopt;
  }
  // The limit is given again because the file can grow between the stamp and the read.
  const std::optional<std::string> bytes = files::ReadWhole(archivePath, kMaxArchiveBytes);
  if (!bytes) {
    error = kArchiveUnreadableMessage;
    return std::nullopt;
  }
  return FromBytes(*bytes, error);
}

// Only an archive that does not open or has no members fails as a whole; one bad member becomes a
// refusal and the others are still read.
std::optional<SettingRestore> SettingRestore::FromBytes(std::string_view archive, std::string& error) {
  ArchiveReadResult read = UnpackArchive(archive);
  if (!read.opened) {
    error = read.error;
    return std::nullopt;
  }
  if (read.members.empty()) {
    error = kEmptyArchiveMessage;
    return std::nullopt;
  }
  SettingRestore restore;
  for (ReadMember& stored : read.members) {
    Member& member = restore.members_.emplace_back();
    if (std::string_view refusal = MemberNameRefusal(stored.name); !refusal.empty()) {
      // A refused name is shown whole, suffix included, and may hold arbitrary bytes, hence
      // Printable.
      member.name = Printable(stored.name);
      member.refusal = refusal;
      continue;
    }
    member.name = stored.name.substr(0, stored.name.size() - kSettingSuffix.size());
    if (stored.problem != MemberProblem::None) {
      member.refusal = ProblemReason(stored.problem);
      continue;
    }
    SettingReadResult setting = ReadSettingJson(stored.bytes);
    // Swapping with an empty string gives the memory back at once, so the texts do not pile up
    // beside the parsed settings.
    std::string().swap(stored.bytes);
    if (!setting.data) {
      log::Debug("백업의 " + member.name + "을(를) 읽을 수 없습니다: " + setting.error);
      member.refusal = kUnreadableReason;
      continue;
    }
    // The member's name is the setting's, as a file's name is.
    setting.data->settingName = member.name;
    member.data = std::move(setting.data);
    // Names of readable members are gathered before anything is written, so that NewName can keep
    // clear of members still to come.
    restore.names_.insert(member.name);
  }
  return restore;
}

// Tries the name with the word alone, then with 2, 3 and so on up to 999: "abc복원", "abc복원2". Null
// when none of them is free.
std::optional<std::string> SettingRestore::NewName(const std::string& name, const RestoreTarget& target,
                                                   const std::set<std::string>& reserved) {
  for (int n = 1; n < 1000; ++n) {
    const std::string suffix = std::string(kNewNameWord) + (n == 1 ? std::string() : std::to_string(n));
    // Starts again from the full name for each number, then loses characters from its end until
    // the checker accepts it with the suffix. It may shrink to nothing, so the candidate is
    // checked once more below.
    std::string base = name;
    while (!base.empty() && !ISFileManager::CheckSettingName(base + suffix).empty()) DropLastCodePoint(base);
    const std::string candidate = base + suffix;
    // A reserved name is passed over even if the target lacks it, or the later member of that name
    // would meet a clash this restore had made.
    if (ISFileManager::CheckSettingName(candidate).empty() && !target.Has(candidate) && !reserved.contains(candidate))
      return candidate;
  }
  return std::nullopt;
}

// The member must hold data. The reference to the new line stays good because nothing else is
// added to lines_ before the return.
void SettingRestore::Write(Member& member, RestoreTarget& target, ClashAnswer answer) {
  RestoreLine& line = lines_.emplace_back();
  line.name = member.name;
  ItemSettingData& data = *member.data;
  bool written = false;
  // Asked again even after an answer: if the clashing setting has gone meanwhile, the member is
  // simply added, whatever the answer was.
  if (!target.Has(member.name)) {
    line.outcome = RestoreOutcome::Added;
    written = target.Add(data);
  } else if (answer == ClashAnswer::Skip) {
    line.outcome = RestoreOutcome::Skipped;
    return;
  } else if (answer == ClashAnswer::Replace) {
    line.outcome = RestoreOutcome::Replaced;
    written = target.Replace(data);
  } else {
    const std::optional<std::string> name = NewName(member.name, target, names_);
    if (!name) {
      line.outcome = RestoreOutcome::Failed;
      line.detail = kNoNewNameReason;
      return;
    }
    line.outcome = RestoreOutcome::Renamed;
    line.detail = *name;
    // The setting has to carry the new name before Add, which is handed nothing but the data.
    data.settingName = *name;
    written = target.Add(data);
  }
  if (!written) {
    // Overwrites the outcome chosen above, and for a rename the new name in detail too.
    line.outcome = RestoreOutcome::Failed;
    line.detail = kWriteFailedReason;
  }
  member.data.reset();
}

// Returns the name that needs an answer, or null at the end. Called while a question is open, it
// gives the same name again and writes nothing.
std::optional<std::string> SettingRestore::Run(RestoreTarget& target) {
  if (asking_) return members_[next_].name;
  for (; next_ < members_.size(); ++next_) {
    Member& member = members_[next_];
    if (!member.data) {
      lines_.push_back({member.name, RestoreOutcome::Refused, member.refusal});
      log::Debug("백업의 " + member.name + " 거부: " + member.refusal);
      continue;
    }
    if (target.Has(member.name) && !forTheRest_) {
      asking_ = true;
      return member.name;
    }
    // Without a standing answer this is reached when there was no clash, so Skip goes unused;
    // should the name turn up in between, Skip leaves that setting untouched.
    Write(member, target, forTheRest_.value_or(ClashAnswer::Skip));
  }
  return std::nullopt;
}

std::optional<std::string> SettingRestore::Answer(ClashAnswer answer, RestoreTarget& target, bool forTheRest) {
  // With no question open the answer is ignored and the walk just goes on.
  if (!asking_) return Run(target);
  asking_ = false;
  if (forTheRest) forTheRest_ = answer;
  Write(members_[next_], target, answer);
  // Must come before Run, which would otherwise take the same member again. With A and C clashing
  // and B new, Replace for the rest writes A here, then Run adds B and replaces C unasked.
  ++next_;
  return Run(target);
}

// The member being asked about counts as skipped too, as next_ still stands on it. Afterwards
// next_ is at the end, so a later Run has nothing to do.
void SettingRestore::Stop() {
  asking_ = false;
  for (; next_ < members_.size(); ++next_) {
    const Member& member = members_[next_];
    if (member.data) lines_.push_back({member.name, RestoreOutcome::Skipped, {}});
    else lines_.push_back({member.name, RestoreOutcome::Refused, member.refusal});
  }
}

std::size_t SettingRestore::Count(RestoreOutcome outcome) const {
  std::size_t n = 0;
  for (const RestoreLine& line : lines_) n += line.outcome == outcome ? 1 : 0;
  return n;
}

// The first line holds the counts that are not zero, in this fixed order: two added and one
// refused give "추가 2개, 거부 1개". Empty when nothing has been dealt with.
std::string SettingRestore::Report() const {
  std::string text;
  for (RestoreOutcome outcome : {RestoreOutcome::Added, RestoreOutcome::Renamed, RestoreOutcome::Replaced,
                                 RestoreOutcome::Skipped, RestoreOutcome::Refused, RestoreOutcome::Failed}) {
    const std::size_t n = Count(outcome);
    if (n == 0) continue;
    if (!text.empty()) text += ", ";
    text += std::string(OutcomeText(outcome)) + " " + std::to_string(n) + "개";
  }
  for (std::size_t i = 0; i < lines_.size() && i < kReportLines; ++i) {
    const RestoreLine& line = lines_[i];
    text += "\n· " + line.name;
    // What detail holds depends on the outcome: the new name for Renamed, the reason for Refused
    // and Failed.
    if (line.outcome == RestoreOutcome::Renamed) text += " → " + line.detail;
    text += ": " + std::string(OutcomeText(line.outcome));
    if (line.outcome == RestoreOutcome::Refused || line.outcome == RestoreOutcome::Failed)
      text += " (" + line.detail + ")";
  }
  // The counts above cover the lines left out here as well; three lines past kReportLines end the
  // text with "… 외 3개".
  if (lines_.size() > kReportLines) text += "\n… 외 " + std::to_string(lines_.size() - kReportLines) + "개";
  return text;
}

}  // namespace temset
