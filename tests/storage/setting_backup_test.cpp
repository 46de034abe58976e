/*
 * Checks the round trip of a backup: BackUpSettings packs the setting files of a folder into a
 * zip, and SettingRestore brings them back through a RestoreTarget. Open reads the archive, Run
 * works until it meets a taken name and returns it, and each Answer settles that name and goes on
 * to the next, with nullopt at the end; lines and Report then tell what became of each member. The
 * Backup fixture gives each test its own temporary folder, and the parameterised suites build on
 * it. Damaged, oversized, misnamed and unreadable members must be refused without holding up the
 * others.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <set>
#include <map>
#include <string>
#include <vector>

#include "platform/files.h"
#include "storage/is_file_manager.h"
#include "storage/setting_archive.h"
#include "storage/setting_backup.h"
#include "storage/setting_json.h"
#include "storage/setting_restore.h"
#include "support/temp_folder.h"

namespace temset {
namespace {

using testing::FileNames;
using testing::ReadFile;
using testing::WriteFile;

// Three settings of different classes and contents: an item in a slot and two spares, extra stats.
std::vector<ItemSettingData> ThreeSettings() {
  ItemSettingData boss("보스용", CharacterClassGroup::Warrior, CharacterClass::Hero);
  boss.items[3] = Item(ItemType::Weapon, "테스트 대검");
  boss.items[3].basicATK = 150;
  boss.plusStat.Level = 275;
  boss.plusStat.stats[13] = 30;
  ItemSettingData hunt("사냥용", CharacterClassGroup::Magician, CharacterClass::Bishop);
  hunt.Inventory = {Item(ItemType::Ring, "반지 하나"), Item(ItemType::Pendant, "펜던트 둘")};
  hunt.plusStat.isReboot = true;
  hunt.plusStat.criDamage = 12.5f;
  // A Latin name sorts before the Hangul ones in the archive, so this setting is met first on
  // restore. Its level is left at the default, which the clash cases expect to be 260.
  ItemSettingData latin("Shadow2", CharacterClassGroup::Thief, CharacterClass::Shadower);
  return {boss, hunt, latin};
}

// Members are built in the order they are declared, so that order matters: temp comes before the
// paths made from it, folder, list and popUps before the manager that takes them, and the manager
// before its target.
struct Backup : ::testing::Test {
  testing::TempFolder temp;
  std::string folder = temp.File("ITemSettingFiles");
  std::string archive = temp.File("backup.zip");
  Container list;
  testing::PopUpRecorder popUps;
  testing::LogCapture log;
  // The name does not get in the way of the namespace: in files::Delete the lookup before :: skips
  // variables, so both can be used inside the fixture.
  ISFileManager files{folder, list, popUps};
  FileManagerTarget target{files};

  // The manager is constructed before this runs, so it starts while the folder does not exist yet.
  void SetUp() override { ASSERT_TRUE(files::EnsureFolder(folder)); }
  void TearDown() override { testing::ExpectNoErrorsLeft(log); }

  std::string PathOf(const std::string& name) const { return files::Join(folder, name + ".json"); }
  void Create(ItemSettingData data) { ASSERT_TRUE(files.CreateISToJson(std::move(data))); }
  // The file must read as a setting, since the result is dereferenced without a check.
  int LevelOf(const std::string& name) const { return ReadSettingJson(ReadFile(PathOf(name))).data->plusStat.Level; }
  // Packs members chosen by the test instead of going through BackUpSettings, so their names and
  // bytes can be anything PackArchive accepts.
  void WriteArchive(const std::vector<ArchiveMember>& members) { WriteFile(archive, PackArchive(members).value()); }
  // Opens the archive and answers every clash with `answer`.
  SettingRestore RestoreAll(ClashAnswer answer = ClashAnswer::Skip) {
    std::string error;
    std::optional<SettingRestore> restore = SettingRestore::Open(archive, error);
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(restore) << error;
    // Run gives the first taken name and each Answer the next one; the loop ends at nullopt, when
    // there is nothing left to ask.
    for (auto asked = restore->Run(target); asked; asked = restore->Answer(answer, target)) {}
    EXPECT_TRUE(restore->done());
    return std::move(restore).value();
  }
};

TEST_F(Backup, RestoringIntoAnEmptyFolderGivesBackEveryFileByteForByte) {
  for (const ItemSettingData& data : ThreeSettings()) Create(data);
  std::map<std::string, std::string> before;
  for (const std::string& name : FileNames(folder)) before[name] = ReadFile(files::Join(folder, name));

  const BackupResult backup = BackUpSettings(folder, archive);
  ASSERT_TRUE(backup.written) << backup.message;
  EXPECT_EQ(backup.count, 3u);
  EXPECT_EQ(backup.message, "템셋팅 3개를 백업했습니다.");

  // The archive is a plain zip of the files under their own names.
  std::string error;
  const ArchiveReadResult read = UnpackArchive(ReadFile(archive));
  ASSERT_TRUE(read.opened);
  ASSERT_EQ(read.members.size(), 3u);
  // at() throws for a name that was not in the folder, so this checks the names as well as the
  // bytes.
  for (const ReadMember& member : read.members) EXPECT_EQ(member.bytes, before.at(member.name)) << member.name;

  // With the folder emptied no name is taken, so Run below must finish without a question.
  files::RemoveTree(folder);
  ASSERT_TRUE(files::EnsureFolder(folder));
  ISFileManager fresh(folder, list, popUps);
  FileManagerTarget freshTarget(fresh);
  std::optional<SettingRestore> restore = SettingRestore::Open(archive, error);
  ASSERT_TRUE(restore) << error;
  EXPECT_EQ(restore->Run(freshTarget), std::nullopt);
  EXPECT_EQ(restore->Count(RestoreOutcome::Added), 3u);
  std::map<std::string, std::string> after;
  for (const std::string& name : FileNames(folder)) after[name] = ReadFile(files::Join(folder, name));
  // Comparing the maps catches a missing file, an extra file and a changed byte at once.
  EXPECT_EQ(after, before);
  // Each restored setting got its list entry, as a created one does (three from the start, three now).
  EXPECT_EQ(fresh.listedCount(), 3u);
}

// Each answer to "보스용 is taken": the archive's 보스용 has level 275, the folder's level 200.
struct ClashCase {
  const char* label;
  ClashAnswer answer;
  RestoreOutcome outcome;
  std::map<std::string, int> levels;  // every setting file afterwards, with its level
};

class Clash : public Backup, public ::testing::WithParamInterface<ClashCase> {};

TEST_P(Clash, TheAnswerDecidesWhatHappensToTheTakenName) {
  const ClashCase& c = GetParam();
  for (const ItemSettingData& data : ThreeSettings()) Create(data);
  ASSERT_TRUE(BackUpSettings(folder, archive).written);
  // Frees this one name, so the same run also covers a member that is added without a question.
  ASSERT_TRUE(files::Delete(PathOf("사냥용")));
  ItemSettingData changed = ReadSettingJson(ReadFile(PathOf("보스용"))).data.value();
  // The two versions now differ in level, so the level found afterwards tells which one survived:
  // 200 is the folder's, 275 the archive's.
  changed.plusStat.Level = 200;
  ASSERT_TRUE(files.SaveIs(changed, PathOf("보스용")));
  const std::string shadow = ReadFile(PathOf("Shadow2"));

  std::string error;
  std::optional<SettingRestore> restore = SettingRestore::Open(archive, error);
  ASSERT_TRUE(restore) << error;
  // Name order in the archive: Shadow2, 보스용, 사냥용. Shadow2 is asked first, then 보스용.
  ASSERT_EQ(restore->Run(target), "Shadow2");
  // Skipping Shadow2 must leave its file as it was, which the comparison with shadow checks
  // further down.
  ASSERT_EQ(restore->Answer(ClashAnswer::Skip, target), "보스용");
  EXPECT_EQ(restore->Answer(c.answer, target), std::nullopt);

  std::map<std::string, int> levels;
  for (const std::string& name : FileNames(folder)) levels[ISFileManager::SettingNameOf(name)] = LevelOf(ISFileManager::SettingNameOf(name));
  EXPECT_EQ(levels, c.levels);
  ASSERT_EQ(restore->lines().size(), 3u);
  // Lines follow the order of the archive, so index 1 is the setting that got the answer under
  // test.
  EXPECT_EQ(restore->lines()[1].name, "보스용");
  EXPECT_EQ(restore->lines()[1].outcome, c.outcome);
  EXPECT_EQ(restore->lines()[2].outcome, RestoreOutcome::Added);  // 사냥용, deleted, comes back
  EXPECT_EQ(ReadFile(PathOf("Shadow2")), shadow);
  if (c.outcome == RestoreOutcome::Renamed) {
    EXPECT_EQ(restore->lines()[1].detail, "보스용복원");
    // Written under its new name, inside the file too.
    EXPECT_EQ(ReadSettingJson(ReadFile(PathOf("보스용복원"))).data->settingName, "보스용복원");
  }
}

// Skip keeps level 200, Replace puts 275 in its place, and KeepBoth leaves 200 and adds a fourth
// file with 275. The labels become part of the test names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Answers, Clash,
    ::testing::Values(
        ClashCase{"Skip", ClashAnswer::Skip, RestoreOutcome::Skipped, {{"Shadow2", 260}, {"보스용", 200}, {"사냥용", 260}}},
        ClashCase{"KeepBoth", ClashAnswer::KeepBoth, RestoreOutcome::Renamed,
                  {{"Shadow2", 260}, {"보스용", 200}, {"보스용복원", 275}, {"사냥용", 260}}},
        ClashCase{"Replace", ClashAnswer::Replace, RestoreOutcome::Replaced, {{"Shadow2", 260}, {"보스용", 275}, {"사냥용", 260}}}),
    [](const auto& info) { return std::string(info.param.label); });

// Members that are never written, each with the reason the report gives.
struct BadMember {
  const char* label;
  std::string name;
  std::string bytes;  // empty: a valid setting file
  std::string reason;
};

class BadMembers : public Backup, public ::testing::WithParamInterface<BadMember> {};

TEST_P(BadMembers, AreReportedAndNeverWritten) {
  const BadMember& c = GetParam();
  // Used where a case gives no bytes, so that the name alone is the reason for the refusal.
  const std::string good = WriteSettingJson(ThreeSettings()[0]);
  WriteArchive({{c.name, c.bytes.empty() ? good : c.bytes}, {"보스용.json", good}});
  // Listed after the archive is written, so backup.zip is already in it and a difference later can
  // only come from the restore.
  const std::vector<std::string> outside = FileNames(temp.path());

  const SettingRestore restore = RestoreAll();
  ASSERT_EQ(restore.lines().size(), 2u);
  EXPECT_EQ(restore.lines()[0].outcome, RestoreOutcome::Refused);
  EXPECT_EQ(restore.lines()[0].detail, c.reason);
  EXPECT_EQ(restore.lines()[1].outcome, RestoreOutcome::Added);  // the good one still comes in
  EXPECT_EQ(FileNames(folder), std::vector<std::string>{"보스용.json"});
  EXPECT_EQ(FileNames(temp.path()), outside);  // nothing beside the folder either
}

// A name is judged with its .json ending taken off: "..json" leaves "." and is refused as a path,
// while ".json" leaves nothing and is refused as an unusable name. "../evil.json" would land
// beside the settings folder, which is why the test lists that place too. The last two have good
// names and fail on their contents: one is cut off JSON, the other valid JSON of the wrong shape.
INSTANTIATE_TEST_SUITE_P(
    Members, BadMembers,
    ::testing::Values(BadMember{"UpAFolder", "../evil.json", "", "경로가 들어 있는 이름"},
                      BadMember{"Absolute", "/tmp/evil.json", "", "경로가 들어 있는 이름"},
                      BadMember{"InAFolder", "sub/evil.json", "", "경로가 들어 있는 이름"},
                      BadMember{"Backslash", "..\\evil.json", "", "경로가 들어 있는 이름"},
                      BadMember{"DotName", "..json", "", "경로가 들어 있는 이름"},
                      BadMember{"NotJson", "notes.txt", "", "템셋팅 파일이 아님"},
                      BadMember{"SaveTemporary", ".save-abcdefghijkl.tmp", "", "템셋팅 파일이 아님"},
                      BadMember{"ControlInName", "a\tb.json", "", "템셋팅 이름으로 쓸 수 없는 이름"},
                      BadMember{"EmptyName", ".json", "", "템셋팅 이름으로 쓸 수 없는 이름"},
                      BadMember{"NotASetting", "garbage.json", "{\"settingName\": 5", "템셋팅으로 읽을 수 없음"},
                      BadMember{"WrongShape", "array.json", "[1, 2, 3]", "템셋팅으로 읽을 수 없음"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(Backup, AMemberFailingItsChecksumIsDamagedAndTheRestStillRestore) {
  const std::string good = WriteSettingJson(ThreeSettings()[0]);
  std::string bytes = PackArchive({{"a.json", good}, {"보스용.json", good}}).value();
  // The first member's data starts after its 30-byte local header, name and extra field.
  const auto u16 = [&](std::size_t at) { return std::size_t(std::uint8_t(bytes[at])) | std::size_t(std::uint8_t(bytes[at + 1])) << 8; };
  ASSERT_EQ(bytes.substr(30, 6), "a.json");
  // Offsets 26 and 28 hold the lengths of the name and the extra field. With the 6 bytes of
  // "a.json" and no extra field, the changed byte is at 30 + 6 + 0 + 40 = 76. XOR with a value
  // other than zero always changes the byte.
  bytes[30 + u16(26) + u16(28) + 40] ^= 0x55;
  WriteFile(archive, bytes);

  const SettingRestore restore = RestoreAll();
  ASSERT_EQ(restore.lines().size(), 2u);
  EXPECT_EQ(restore.lines()[0].outcome, RestoreOutcome::Refused);
  EXPECT_EQ(restore.lines()[0].detail, "손상됨");
  EXPECT_EQ(FileNames(folder), std::vector<std::string>{"보스용.json"});
}

TEST_F(Backup, AMemberLargerThanASettingFileMayBeIsRefusedUnread) {
  // Spaces pack to almost nothing, so the archive is small; the member unpacks one byte past the bound.
  std::string huge = WriteSettingJson(ThreeSettings()[0]);
  // JSON allows spaces at the end, so the padded text would still be a valid setting and its size
  // is the only ground for refusing it.
  huge.resize(kMaxArchiveMemberBytes + 1, ' ');
  WriteArchive({{"huge.json", huge}, {"보스용.json", WriteSettingJson(ThreeSettings()[0])}});
  const SettingRestore restore = RestoreAll();
  ASSERT_EQ(restore.lines().size(), 2u);
  EXPECT_EQ(restore.lines()[0].detail, "너무 큼");
  EXPECT_EQ(FileNames(folder), std::vector<std::string>{"보스용.json"});
}

TEST_F(Backup, AnArchiveThatCannotBeReadChangesNothing) {
  struct Case {
    const char* label;
    std::string bytes;  // written to the archive's path; "-" for no file
    std::string message;
  };
  const std::string zip = PackArchive({{"a.json", WriteSettingJson(ThreeSettings()[0])}}).value();
  // Half a zip has lost its end record, which is the last thing in the file. The empty one is well
  // formed, a 4-byte signature and 18 zero bytes, and so gets a message of its own.
  const std::vector<Case> cases{
      {"missing", "-", "그 경로에 백업 파일이 없습니다."},
      {"not a zip", "PK\x03\x04 but nothing after", "백업 파일이 아니거나 손상된 파일입니다."},
      {"cut short", zip.substr(0, zip.size() / 2), "백업 파일이 아니거나 손상된 파일입니다."},
      // An empty zip is only its 22-byte end record.
      {"empty zip", std::string("PK\x05\x06", 4) + std::string(18, '\0'), "백업 파일에 들어 있는 것이 없습니다."},
  };
  Create(ThreeSettings()[1]);
  const std::string kept = ReadFile(PathOf("사냥용"));
  for (const Case& c : cases) {
    // Removes the file of the case before, so that "-" really means no file. The result is ignored
    // because there may be nothing to delete.
    files::Delete(archive);
    if (c.bytes != "-") WriteFile(archive, c.bytes);
    std::string error;
    EXPECT_FALSE(SettingRestore::Open(archive, error)) << c.label;
    EXPECT_EQ(error, c.message) << c.label;
  }
  EXPECT_EQ(FileNames(folder), std::vector<std::string>{"사냥용.json"});
  EXPECT_EQ(ReadFile(PathOf("사냥용")), kept);
}

TEST_F(Backup, APlaceThatCannotTakeTheBackupIsRefusedWithItsReason) {
  Create(ThreeSettings()[0]);
  WriteFile(temp.File("taken.zip"), "x");
  // A plain file, used below as if it were a folder: a path through it is refused like one through
  // a folder that does not exist.
  WriteFile(temp.File("plain"), "x");
  // An empty path gets its own message and not the one for a path that lacks the leading slash.
  // ".zip" alone has the right ending but no name before it, so it is refused like a wrong ending.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"", "백업 파일의 경로를 입력하세요."},
      {"backup.zip", "/로 시작하는 전체 경로를 입력하세요."},
      {temp.File("backup.txt"), "백업 파일 이름은 .zip으로 끝나야 합니다."},
      {temp.File(".zip"), "백업 파일 이름은 .zip으로 끝나야 합니다."},
      {temp.File("none/backup.zip"), "그 경로의 폴더가 없습니다."},
      {temp.File("plain/backup.zip"), "그 경로의 폴더가 없습니다."},
      {temp.File("taken.zip"), "같은 이름의 파일이 이미 있습니다. 다른 이름을 입력하세요."},
      // A folder no one may write in, even root.
      {"/proc/temset-backup.zip", "그곳에 백업 파일을 쓸 수 없습니다."},
  };
  for (const auto& [path, message] : cases) {
    const BackupResult result = BackUpSettings(folder, path);
    EXPECT_FALSE(result.written) << path;
    EXPECT_EQ(result.message, message) << path;
  }
  EXPECT_EQ(ReadFile(temp.File("taken.zip")), "x");
}

TEST_F(Backup, FilesThatDoNotReadAsASettingStayOutAndAreCounted) {
  Create(ThreeSettings()[0]);
  // PathOf adds .json, so this one is taken for a setting file and reported as left out. notes.txt
  // has another ending and is passed over without being counted.
  WriteFile(PathOf("broken"), "{ not json");
  WriteFile(files::Join(folder, "notes.txt"), "kept by the user");
  const BackupResult result = BackUpSettings(folder, archive);
  ASSERT_TRUE(result.written);
  EXPECT_EQ(result.leftOut, std::vector<std::string>{"broken"});
  EXPECT_EQ(result.message, "템셋팅 1개를 백업했습니다.\n읽을 수 없는 파일 1개는 넣지 않았습니다.");
  const ArchiveReadResult read = UnpackArchive(ReadFile(archive));
  ASSERT_EQ(read.members.size(), 1u);
  EXPECT_EQ(read.members[0].name, "보스용.json");

  // An emptied folder has nothing to back up, and then no archive may be created at all.
  files::RemoveTree(folder);
  ASSERT_TRUE(files::EnsureFolder(folder));
  const BackupResult none = BackUpSettings(folder, temp.File("other.zip"));
  EXPECT_FALSE(none.written);
  EXPECT_EQ(none.message, "백업할 템셋팅이 없습니다.");
  EXPECT_FALSE(files::Exists(temp.File("other.zip")));
}

TEST(BackupPath, TheDefaultNamesTheDayAndNeverAnEarlierBackup) {
  testing::TempFolder temp;
  // Noon UTC on 24 December 2026 (20,811 days after 1970-01-01, plus 12 h): that date in every zone from
  // UTC-11 to UTC+11.
  const auto noon = std::chrono::system_clock::time_point(std::chrono::seconds(20'811LL * 86'400 + 12 * 3'600));
  EXPECT_EQ(DefaultBackupPath(temp.path(), noon), temp.File("temset-백업-20261224.zip"));
  // The plain name and the one with -2 are both in use, so the next number, 3, is chosen.
  WriteFile(temp.File("temset-백업-20261224.zip"), "x");
  WriteFile(temp.File("temset-백업-20261224-2.zip"), "x");
  EXPECT_EQ(DefaultBackupPath(temp.path(), noon), temp.File("temset-백업-20261224-3.zip"));
}

// A target that only knows which names are taken. Add and Replace report failure, since choosing a
// name must not write anything.
struct NoNames : RestoreTarget {
  std::set<std::string> taken;
  bool Has(const std::string& name) const override { return taken.contains(name); }
  bool Add(ItemSettingData&) override { return false; }
  bool Replace(ItemSettingData&) override { return false; }
};

TEST(RestoreNewName, IsTheFirstFreeNameThatFits) {
  NoNames target;
  target.taken = {"a", "a복원", "b", "b복원"};
  // Names set aside although the target does not have them. For "b", 복원 is taken and 복원2 is
  // reserved, so the result ends in 복원3.
  const std::set<std::string> reserved{"b복원2"};
  EXPECT_EQ(SettingRestore::NewName("a", target, {}), "a복원2");
  EXPECT_EQ(SettingRestore::NewName("b", target, reserved), "b복원3");  // a member of the archive keeps its name
  // A name holds 100 characters and 250 bytes at most. 99 letters and "복원" are 101 characters: one letter
  // goes. 83 syllables (249 bytes) and "복원" (6 bytes) are 255 bytes: the name keeps 81 syllables (243).
  const auto repeat = [](std::string_view unit, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += unit;
    return s;
  };
  EXPECT_EQ(SettingRestore::NewName(repeat("a", 99), target, {}), repeat("a", 98) + "복원");
  // With 81 syllables the result has 243 + 6 = 249 bytes; 82 would make 252, over the limit of
  // 250. The cut falls between whole syllables, never inside one.
  EXPECT_EQ(SettingRestore::NewName(repeat("가", 83), target, {}), repeat("가", 81) + "복원");
}

TEST_F(Backup, TheReportCountsEachOutcomeAndNamesEachMember) {
  Create(ThreeSettings()[0]);
  Create(ThreeSettings()[1]);
  const std::string good = WriteSettingJson(ThreeSettings()[2]);
  // The members share the contents of a third setting, so the outcomes depend on their names
  // alone: two taken, one free and one with a path in it.
  WriteArchive({{"보스용.json", good}, {"사냥용.json", good}, {"새것.json", good}, {"../x.json", good}});
  std::string error;
  std::optional<SettingRestore> restore = SettingRestore::Open(archive, error);
  ASSERT_TRUE(restore);
  ASSERT_EQ(restore->Run(target), "보스용");
  ASSERT_EQ(restore->Answer(ClashAnswer::KeepBoth, target), "사냥용");
  ASSERT_EQ(restore->Answer(ClashAnswer::Skip, target), std::nullopt);
  // Asking again after the end changes nothing.
  EXPECT_EQ(restore->Answer(ClashAnswer::Replace, target), std::nullopt);
  // The first line leaves out outcomes that did not occur, here the replaced ones. The members
  // follow in archive order, a renamed one with its new name and a refused one with its reason.
  EXPECT_EQ(restore->Report(),
            "추가 1개, 새 이름으로 추가 1개, 건너뜀 1개, 거부 1개\n"
            "· 보스용 → 보스용복원: 새 이름으로 추가\n"
            "· 사냥용: 건너뜀\n"
            "· 새것: 추가\n"
            "· ../x.json: 거부 (경로가 들어 있는 이름)");
  EXPECT_EQ(files.listedCount(), 4u);  // two created, two restored
}

TEST_F(Backup, OneAnswerForTheRestIsGivenToEveryLaterNameTaken) {
  for (const ItemSettingData& data : ThreeSettings()) Create(data);
  ASSERT_TRUE(BackUpSettings(folder, archive).written);
  ASSERT_TRUE(files::Delete(PathOf("사냥용")));
  std::string error;
  std::optional<SettingRestore> restore = SettingRestore::Open(archive, error);
  ASSERT_TRUE(restore);
  // Shadow2 and 보스용 are taken, 사냥용 is free: one question only.
  ASSERT_EQ(restore->Run(target), "Shadow2");
  // The third argument makes the answer hold for the later clashes too, so 보스용 is renamed without
  // a question. 사냥용 is free and is simply added.
  EXPECT_EQ(restore->Answer(ClashAnswer::KeepBoth, target, true), std::nullopt);
  EXPECT_EQ(restore->Report(),
            "추가 1개, 새 이름으로 추가 2개\n"
            "· Shadow2 → Shadow2복원: 새 이름으로 추가\n"
            "· 보스용 → 보스용복원: 새 이름으로 추가\n"
            "· 사냥용: 추가");
  // Two files were left after the deletion; two renamed copies and the returned 사냥용 make five.
  EXPECT_EQ(FileNames(folder).size(), 5u);
}

TEST_F(Backup, StoppingAtAQuestionSkipsTheRestAndWritesNothingMore) {
  Create(ThreeSettings()[0]);
  const std::string kept = ReadFile(PathOf("보스용"));
  const std::string good = WriteSettingJson(ThreeSettings()[2]);
  WriteArchive({{"보스용.json", good}, {"새것.json", good}, {"../x.json", good}});
  std::string error;
  std::optional<SettingRestore> restore = SettingRestore::Open(archive, error);
  ASSERT_TRUE(restore);
  ASSERT_EQ(restore->Run(target), "보스용");
  // 새것 has a free name but had not been reached, so it counts as skipped with the name in
  // question. ../x.json is still reported as refused, with its reason.
  restore->Stop();
  EXPECT_TRUE(restore->done());
  EXPECT_FALSE(restore->asking());
  EXPECT_EQ(restore->Report(),
            "건너뜀 2개, 거부 1개\n"
            "· 보스용: 건너뜀\n"
            "· 새것: 건너뜀\n"
            "· ../x.json: 거부 (경로가 들어 있는 이름)");
  EXPECT_EQ(FileNames(folder), std::vector<std::string>{"보스용.json"});
  EXPECT_EQ(ReadFile(PathOf("보스용")), kept);
}

}  // namespace
}  // namespace temset
