// Renaming and duplicating a setting: names checked as a new setting's, clashes refused, and the files on
// disk after each attempt are exactly the expected ones.
#include <gtest/gtest.h>

#include <optional>

#include "platform/files.h"
#include "storage/is_file_manager.h"
#include "storage/setting_json.h"
#include "support/temp_folder.h"

namespace temset {
namespace {

using testing::FileNames;

struct RenameAndDuplicate : ::testing::Test {
  testing::TempFolder temp;
  std::string folder = temp.path() + "/ITemSettingFiles";
  Container list;
  testing::PopUpRecorder popUps;
  testing::LogCapture log;
  ISFileManager m{folder, list, popUps};
  std::string boss = folder + "/보스용.json";
  std::string hunt = folder + "/사냥용.json";
  std::string bossBytes, huntBytes;

  void SetUp() override {
    ItemSettingData data("보스용", CharacterClassGroup::Warrior, CharacterClass::Hero);
    data.plusStat.Level = 275;
    ASSERT_TRUE(m.CreateISToJson(data));
    ASSERT_TRUE(m.CreateISToJson(ItemSettingData("사냥용", CharacterClassGroup::Thief, CharacterClass::Khali)));
    bossBytes = testing::ReadFile(boss);
    huntBytes = testing::ReadFile(hunt);
    popUps.messages.clear();
  }
  void TearDown() override { testing::ExpectNoErrorsLeft(log); }

  std::vector<std::string> Listed() {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < list.childCount(); ++i) names.push_back(list.GetChild(i).labels[0]->text());
    return names;
  }
  // The setting file's text as the app would write the setting of `path` under `name`.
  std::string Renamed(const std::string& bytes, const std::string& name) {
    auto read = ReadSettingJson(bytes);
    EXPECT_TRUE(read.data) << read.error;
    read.data->settingName = name;
    return WriteSettingJson(*read.data);
  }
};

TEST_F(RenameAndDuplicate, BadNamesAndClashesAreRefusedAsForANewSettingAndChangeNoFile) {
  struct Case {
    std::string name, message;
  };
  const std::vector<Case> cases{
      {"", "템셋팅 이름을 입력하시오."},
      {"\u200B", "템셋팅 이름을 입력하시오."},
      {"a/b", "템셋팅 이름에 쓸 수 없는 문자가 있습니다."},
      {"..", "템셋팅 이름에 쓸 수 없는 문자가 있습니다."},
      {std::string(101, 'a'), "템셋팅 이름이 너무 깁니다."},
      {"사냥용", "중복된 이름의 템셋팅이 존재합니다!"},
  };
  for (const Case& c : cases) {
    for (const bool rename : {true, false}) {
      SCOPED_TRACE(c.name + (rename ? " (rename)" : " (duplicate)"));
      popUps.messages.clear();
      const auto done = rename ? m.RenameSetting(boss, c.name) : m.DuplicateSetting(boss, c.name);
      EXPECT_FALSE(done);
      EXPECT_EQ(popUps.messages, std::vector<std::string>{c.message});
      EXPECT_EQ(FileNames(folder), (std::vector<std::string>{"보스용.json", "사냥용.json"}));
      EXPECT_EQ(testing::ReadFile(boss), bossBytes);
      EXPECT_EQ(testing::ReadFile(hunt), huntBytes);
      EXPECT_EQ(Listed(), (std::vector<std::string>{"보스용", "사냥용"}));
    }
  }
}

TEST_F(RenameAndDuplicate, ARenameIsOneFileUnderTheNewNameStoringIt) {
  const auto renamed = m.RenameSetting(boss, "가보스");
  ASSERT_TRUE(renamed);
  EXPECT_EQ(*renamed, folder + "/가보스.json");
  EXPECT_TRUE(popUps.messages.empty());
  EXPECT_EQ(FileNames(folder), (std::vector<std::string>{"가보스.json", "사냥용.json"}));
  // The same setting, its stored name the new one.
  EXPECT_EQ(testing::ReadFile(*renamed), Renamed(bossBytes, "가보스"));
  EXPECT_EQ(ReadSettingJson(testing::ReadFile(*renamed)).data->plusStat.Level, 275);
  EXPECT_EQ(testing::ReadFile(hunt), huntBytes);
  // Listed in its new place (가 before 사), its class kept, marked and in view.
  EXPECT_EQ(Listed(), (std::vector<std::string>{"가보스", "사냥용"}));
  EXPECT_EQ(list.GetChild(0).labels[1]->text(), "히어로");
  EXPECT_EQ(list.GetChild(0).images[0]->color(), SettingList::kHighlight);
  EXPECT_EQ(m.list().focusRow.text(), "0");
  EXPECT_EQ(m.listedCount(), 2u);

  // The same name again: nothing to do, nothing said.
  EXPECT_EQ(m.RenameSetting(*renamed, "가보스"), *renamed);
  EXPECT_TRUE(popUps.messages.empty());
  EXPECT_EQ(FileNames(folder), (std::vector<std::string>{"가보스.json", "사냥용.json"}));
}

TEST_F(RenameAndDuplicate, ADuplicateIsANewFileAndTheOriginalIsUntouched) {
  const auto copy = m.DuplicateSetting(boss, "보스용2");
  ASSERT_TRUE(copy);
  EXPECT_EQ(FileNames(folder), (std::vector<std::string>{"보스용.json", "보스용2.json", "사냥용.json"}));
  EXPECT_EQ(testing::ReadFile(boss), bossBytes);
  EXPECT_EQ(testing::ReadFile(*copy), Renamed(bossBytes, "보스용2"));
  EXPECT_EQ(Listed(), (std::vector<std::string>{"보스용", "보스용2", "사냥용"}));
  EXPECT_EQ(list.GetChild(1).images[0]->color(), SettingList::kHighlight);
  EXPECT_EQ(list.GetChild(0).images[0]->color().a, 0.0f);
  // The next free name counts on from a number at the end.
  EXPECT_EQ(m.FreeNameLike("보스용"), "보스용3");
  EXPECT_EQ(m.FreeNameLike("보스용2"), "보스용3");
  EXPECT_EQ(m.FreeNameLike("사냥용"), "사냥용2");
}

// A file broken since the listing is neither moved nor copied.
TEST_F(RenameAndDuplicate, AnUnreadableSettingStaysWhereItIs) {
  testing::WriteFile(boss, "{");
  for (const bool rename : {true, false}) {
    popUps.messages.clear();
    EXPECT_FALSE(rename ? m.RenameSetting(boss, "새이름") : m.DuplicateSetting(boss, "새이름"));
    EXPECT_EQ(popUps.messages, std::vector<std::string>{"템셋팅 파일을 읽을 수 없습니다."});
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    EXPECT_EQ(FileNames(folder), (std::vector<std::string>{"보스용.json", "사냥용.json"}));
    EXPECT_EQ(testing::ReadFile(boss), "{");
  }
}

// What the rename and the duplicate stand on: a file that appears at the new name after the checks (another
// copy of the app) is never replaced, and the file being moved stays whole under its old name.
TEST_F(RenameAndDuplicate, TheMoveAndTheNewWriteNeverReplaceAFile) {
  const std::string other = folder + "/새이름.json";
  testing::WriteFile(other, "다른 앱이 쓴 파일");
  EXPECT_EQ(files::MoveNoReplace(boss, other), files::NoReplace::Exists);
  EXPECT_EQ(files::WriteAtomicallyNew(other, "새 내용"), files::NoReplace::Exists);
  EXPECT_EQ(testing::ReadFile(boss), bossBytes);
  EXPECT_EQ(testing::ReadFile(other), "다른 앱이 쓴 파일");
  EXPECT_EQ(FileNames(folder), (std::vector<std::string>{"보스용.json", "사냥용.json", "새이름.json"}));  // no temporary left

  EXPECT_EQ(files::MoveNoReplace(folder + "/없는.json", folder + "/또.json"), files::NoReplace::Failed);
  EXPECT_EQ(files::MoveNoReplace(boss, folder + "/옮김.json"), files::NoReplace::Done);
  EXPECT_EQ(testing::ReadFile(folder + "/옮김.json"), bossBytes);
  EXPECT_FALSE(files::Exists(boss));
}

}  // namespace
}  // namespace temset
