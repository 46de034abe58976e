#include "storage/is_file_manager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <optional>

#include "platform/files.h"
#include "storage/setting_json.h"
#include "support/temp_folder.h"

namespace temset {
namespace {

using testing::FileNames;

struct ScreenSpy : ItemSettingUIBase {
  int combatPowerShown = 0;
  std::string heading;
  std::optional<ItemSettingData> opened;
  void SetSettingName(const std::string& name, const std::string& cls) override { heading = name + "/" + cls; }
  void TurnOnItemSetting(ItemSettingData data, const std::string&) override { opened = std::move(data); }
  void SetPlusStatTexts() override {}
  void ShowCombatPower() override { ++combatPowerShown; }
  void TurnOffItemSelectInfo() override {}
  void TurnOffSelectWindow() override {}
  void TurnOffTypeSelect() override {}
  void TurnOnInventoryItemInfo(int) override {}
};

std::string Syllables(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "가";
  return s;
}

struct Files : ::testing::Test {
  testing::TempFolder temp;
  std::string folder = temp.path() + "/ITemSettingFiles";
  Container list;
  testing::PopUpRecorder popUps;
  ScreenSpy screen;
  testing::LogCapture log;

  std::optional<ISFileManager> manager;

  void TearDown() override { testing::ExpectNoErrorsLeft(log); }
  // A manager of the folder, in place of the last one.
  ISFileManager& Manager() {
    manager.reset();
    ISFileManager& m = manager.emplace(folder, list, popUps);
    m.itemSettingUI = &screen;
    return m;
  }
  std::string ListedName(std::size_t i) { return list.GetChild(i).labels[0]->text(); }
  // The tests run as root, so permissions stop nothing: a regular file in the folder's place makes
  // every write and delete inside it fail.
  void PutAFileInPlaceOfTheFolder() {
    files::RemoveTree(folder);
    testing::WriteFile(folder, "not a folder");
  }
  std::string ListedClass(std::size_t i) { return list.GetChild(i).labels[1]->text(); }
};

TEST_F(Files, CreatesListsAndRefusesADuplicate) {
  ISFileManager& m = Manager();
  EXPECT_TRUE(m.CreateISToJson(ItemSettingData("abc", CharacterClassGroup::Pirate, CharacterClass::Eunwol)));
  EXPECT_FALSE(m.CreateISToJson(ItemSettingData("abc", CharacterClassGroup::Warrior, CharacterClass::Hero)));
  EXPECT_EQ(popUps.messages, std::vector<std::string>{"중복된 이름의 템셋팅이 존재합니다!"});
  ASSERT_EQ(list.childCount(), 1u);
  EXPECT_EQ(ListedName(0), "abc");
  EXPECT_EQ(ListedClass(0), "은월");
  EXPECT_EQ(FileNames(folder), std::vector<std::string>{"abc.json"});
  EXPECT_EQ(log.debug, std::vector<std::string>{"CreateISToJson 성공"});

  Container again;
  ISFileManager fresh(folder, again, popUps);
  fresh.LoadItemSettingsFromFile();
  ASSERT_EQ(again.childCount(), 1u);
  EXPECT_EQ(again.GetChild(0).labels[1]->text(), "은월");
}

TEST_F(Files, RefusesNamesThatAreNotPlainFileNames) {
  ISFileManager& m = Manager();
  struct Case {
    std::string name, message;
  };
  const std::vector<Case> cases{
      {"\u200B", "템셋팅 이름을 입력하시오."},
      {"", "템셋팅 이름을 입력하시오."},
      {"../evil", "템셋팅 이름에 쓸 수 없는 문자가 있습니다."},
      {"a/b", "템셋팅 이름에 쓸 수 없는 문자가 있습니다."},
      {"a\\b", "템셋팅 이름에 쓸 수 없는 문자가 있습니다."},
      {".", "템셋팅 이름에 쓸 수 없는 문자가 있습니다."},
      {"..", "템셋팅 이름에 쓸 수 없는 문자가 있습니다."},
      {"tab\there", "템셋팅 이름에 쓸 수 없는 문자가 있습니다."},
      {std::string("nul\0x", 5), "템셋팅 이름에 쓸 수 없는 문자가 있습니다."},
      {"bad\xff", "템셋팅 이름에 쓸 수 없는 문자가 있습니다."},
      {std::string(101, 'a'), "템셋팅 이름이 너무 깁니다."},
      {Syllables(84), "템셋팅 이름이 너무 깁니다."},  // 252 bytes: no room for ".json"
  };
  for (const Case& c : cases) {
    popUps.messages.clear();
    EXPECT_FALSE(m.CreateISToJson(ItemSettingData(c.name, CharacterClassGroup::Warrior, CharacterClass::Hero)));
    EXPECT_EQ(popUps.messages, std::vector<std::string>{c.message});
  }
  EXPECT_TRUE(FileNames(folder).empty());
  EXPECT_TRUE(FileNames(temp.path()) == std::vector<std::string>{});

  EXPECT_TRUE(m.CreateISToJson(ItemSettingData(std::string(100, 'a'), CharacterClassGroup::Warrior, CharacterClass::Hero)));
  EXPECT_TRUE(m.CreateISToJson(ItemSettingData(Syllables(83), CharacterClassGroup::Warrior, CharacterClass::Hero)));
}

TEST_F(Files, UnreadableFilesAreKeptLoggedAndCountedOnce) {
  ISFileManager& m = Manager();
  ASSERT_TRUE(m.CreateISToJson(ItemSettingData("good", CharacterClassGroup::Thief, CharacterClass::Khali)));
  const std::string good = testing::ReadFile(folder + "/good.json");
  testing::WriteFile(folder + "/empty.json", "");
  testing::WriteFile(folder + "/cut.json", good.substr(0, 500));
  testing::WriteFile(folder + "/zeros.json", std::string(1000, '\0'));
  testing::WriteFile(folder + "/shape.json", "{\"settingName\": \"shape\", \"items\": 3}");
  // Every member of a setting may be missing, but not its name: any other JSON object is no setting.
  testing::WriteFile(folder + "/object.json", "{}");
  testing::WriteFile(folder + "/config.json", "{\"theme\": \"dark\", \"fontSize\": 14}");
  const auto before = FileNames(folder);

  popUps.messages.clear();
  Container fresh;
  ISFileManager again(folder, fresh, popUps);
  const auto paths = again.LoadItemSettingsFromFile();

  EXPECT_EQ(fresh.childCount(), 1u);
  EXPECT_EQ(fresh.GetChild(0).labels[0]->text(), "good");
  EXPECT_EQ(paths.size(), 7u);
  EXPECT_EQ(FileNames(folder), before);  // nothing deleted, nothing rewritten
  EXPECT_EQ(testing::ReadFile(folder + "/cut.json"), good.substr(0, 500));
  EXPECT_EQ(testing::ReadFile(folder + "/config.json"), "{\"theme\": \"dark\", \"fontSize\": 14}");
  EXPECT_EQ(popUps.messages, std::vector<std::string>{"읽을 수 없는 템셋팅 파일이 6개 있습니다."});
  // One line for each unreadable file, the file and the parser's reason, in the order the folder lists them.
  const std::string prefix = "템셋팅 파일을 읽을 수 없습니다: " + folder + "/";
  std::vector<std::string> unreadable;
  for (const std::string& line : log.TakeErrors()) {
    EXPECT_EQ(line.rfind(prefix, 0), 0u) << line;
    unreadable.push_back(line.substr(prefix.size(), line.find(" (", prefix.size()) - prefix.size()));
    if (line.find("object.json") != std::string::npos) {
      EXPECT_NE(line.find("settingName: missing"), std::string::npos) << line;
    }
  }
  std::sort(unreadable.begin(), unreadable.end());
  EXPECT_EQ(unreadable, (std::vector<std::string>{"config.json", "cut.json", "empty.json", "object.json", "shape.json",
                                                  "zeros.json"}));
}

// What users do with the files of the folder. Nothing the listing finds is deleted but the saves' own
// temporaries; a readable setting lists under its file's name, whatever name it stores.
TEST_F(Files, TheListingLosesNoFileOfTheUser) {
  ItemSettingData stored("abc", CharacterClassGroup::Magician, CharacterClass::Bishop);
  CompleteForSave(stored);
  const std::string abc = WriteSettingJson(stored);
  // 한글 written as precomposed syllables (NFC, what this app writes) and as jamo (NFD, as some
  // systems store file names): U+1112 U+1161 U+11AB, U+1100 U+1173 U+11AF.
  const std::string nfc = "한글";
  const std::string nfd = "\u1112\u1161\u11AB\u1100\u1173\u11AF";
  ItemSettingData korean(nfc, CharacterClassGroup::Pirate, CharacterClass::Ark);
  CompleteForSave(korean);
  const std::string saved = "." + std::string(files::kTemporaryStem) + "abcdefgh2345" + std::string(files::kTemporarySuffix);

  struct Case {
    std::string file, content;
    std::optional<std::string> listedAs;  // nothing: not listed
  };
  const std::vector<Case> cases{
      {"abc.json", abc, "abc"},
      {"abd.json", abc, "abd"},              // renamed by hand
      {"abc (1).json", abc, "abc (1)"},      // a copy, maybe the only one left
      {"abc.json.bak", abc, std::nullopt},   // a backup is no setting
      {nfd + ".json", WriteSettingJson(korean), nfd},  // copied from a system that decomposes names
      // EUC-KR 한: two bytes that are no UTF-8; the name is shown with U+FFFD in their place
      {"\xC7\xD1.json", abc, "\uFFFD\uFFFD"},
      {"notes.txt", "메모", std::nullopt},
      {".notes.tmp", "사용자의 파일", std::nullopt},  // like a temporary, but not the saves' own name
      {".save-abcdefgh234.tmp", "{\"half", std::nullopt},
  };
  ASSERT_TRUE(files::EnsureFolder(folder));
  for (const Case& c : cases) testing::WriteFile(files::Join(folder, c.file), c.content);
  ASSERT_EQ(::symlink("abc.json", (folder + "/link.json").c_str()), 0);
  // Left by saves that were cut off, of this version and of an older one with one fixed name.
  testing::WriteFile(files::Join(folder, saved), "{\"half");
  testing::WriteFile(folder + "/.save.tmp", "{\"half");

  ISFileManager& m = Manager();
  const auto paths = m.LoadItemSettingsFromFile();

  std::vector<std::string> listed;
  for (std::size_t i = 0; i < list.childCount(); ++i) listed.push_back(ListedName(i));
  std::vector<std::string> expected{"link"};
  for (const Case& c : cases)
    if (c.listedAs) expected.push_back(*c.listedAs);
  std::sort(listed.begin(), listed.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(listed, expected);
  EXPECT_EQ(paths.size(), expected.size());
  EXPECT_TRUE(popUps.messages.empty());
  for (const Case& c : cases) EXPECT_EQ(testing::ReadFile(files::Join(folder, c.file)), c.content) << c.file;
  EXPECT_EQ(testing::ReadFile(folder + "/link.json"), abc);
  EXPECT_FALSE(files::Exists(files::Join(folder, saved)));
  EXPECT_FALSE(files::Exists(folder + "/.save.tmp"));
}

// Opened, a setting takes its file's name, says so once, and keeps it from its next save on.
TEST_F(Files, ASettingStoredUnderAnotherNameTakesItsFilesName) {
  ItemSettingData stored("abc", CharacterClassGroup::Magician, CharacterClass::Bishop);
  CompleteForSave(stored);
  ASSERT_TRUE(files::EnsureFolder(folder));
  testing::WriteFile(folder + "/abd.json", WriteSettingJson(stored));
  testing::WriteFile(folder + "/\xC7\xD1.json", WriteSettingJson(stored));

  for (const std::string file : {"abd.json", "\xC7\xD1.json"}) {
    SCOPED_TRACE(file);
    const std::string path = files::Join(folder, file);
    const std::string name = ISFileManager::SettingNameOf(path);
    ISFileManager& m = Manager();
    log.debug.clear();
    auto data = m.GetItemSettingData(path);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->settingName, name);
    EXPECT_EQ(log.debug, std::vector<std::string>{"템셋팅 이름을 파일 이름으로 바꿉니다: abc -> " + name});
    ASSERT_TRUE(m.SaveIs(*data, path));

    log.debug.clear();
    const auto reread = ReadSettingJson(testing::ReadFile(path));
    ASSERT_TRUE(reread.data) << reread.error;
    EXPECT_EQ(reread.data->settingName, name);
    ASSERT_TRUE(m.GetItemSettingData(path));
    EXPECT_TRUE(log.debug.empty());
  }
  EXPECT_EQ(FileNames(folder), (std::vector<std::string>{"abd.json", "\xC7\xD1.json"}));
}

TEST_F(Files, SaveRewritesAndLeavesNoAbsentLines) {
  ISFileManager& m = Manager();
  ASSERT_TRUE(m.CreateISToJson(ItemSettingData("abc", CharacterClassGroup::Warrior, CharacterClass::Hero)));
  const std::string path = folder + "/abc.json";
  auto data = m.GetItemSettingData(path);
  ASSERT_TRUE(data);

  data->items[7] = Item(ItemType::Weapon, "제네시스 투핸드소드");
  data->items[7].SetCompletedUpgrade(8);
  data->Inventory.emplace_back(ItemType::Ring, "이터널 플레임 링");
  ASSERT_TRUE(m.SaveIs(*data, path));
  EXPECT_EQ(screen.combatPowerShown, 0) << "the change's own road shows it, once memory holds the change";
  EXPECT_EQ(log.debug.back(), "SaveIs 성공");
  EXPECT_TRUE(data->Inventory[0].upPotential[1].has_value());
  EXPECT_TRUE(data->items[7].soulOption.has_value());
  EXPECT_EQ(data->items[7].GetCompletedUpgrade(), 8);  // while the setting stays open

  // Unequipping: the slot is emptied, saved, and holds a default item in memory and in the file.
  data->items[7] = Item();
  ASSERT_TRUE(m.SaveIs(*data, path));
  EXPECT_TRUE(data->items[7].upPotential[0].has_value());
  auto reread = m.GetItemSettingData(path);
  ASSERT_TRUE(reread);
  EXPECT_EQ(reread->items[7].type, ItemType::NULL_);
  EXPECT_EQ(reread->Inventory.size(), 1u);
  EXPECT_EQ(WriteSettingJson(*reread), WriteSettingJson(*data));
  EXPECT_EQ(FileNames(folder), std::vector<std::string>{"abc.json"});
}

TEST_F(Files, CompletedUpgradesAreGoneAfterReopening) {
  ISFileManager& m = Manager();
  ItemSettingData data("abc", CharacterClassGroup::Warrior, CharacterClass::Hero);
  data.items[7] = Item(ItemType::Weapon, "제네시스 투핸드소드");
  data.items[7].SetCompletedUpgrade(8);
  ASSERT_TRUE(m.CreateISToJson(data));
  EXPECT_EQ(m.GetItemSettingData(folder + "/abc.json")->items[7].GetCompletedUpgrade(), 0);
}

TEST_F(Files, DeleteRemovesFileAndEntry) {
  ISFileManager& m = Manager();
  ASSERT_TRUE(m.CreateISToJson(ItemSettingData("one", CharacterClassGroup::Warrior, CharacterClass::Hero)));
  ASSERT_TRUE(m.CreateISToJson(ItemSettingData("two", CharacterClassGroup::Warrior, CharacterClass::Hero)));
  EXPECT_TRUE(m.DeleteCurFile(folder + "/one.json"));
  ASSERT_EQ(list.childCount(), 1u);
  EXPECT_EQ(ListedName(0), "two");
  EXPECT_EQ(FileNames(folder), std::vector<std::string>{"two.json"});

  // Already gone (another copy of the app deleted it): the setting is deleted, its entry goes too.
  ASSERT_EQ(::unlink((folder + "/two.json").c_str()), 0);
  EXPECT_TRUE(m.DeleteCurFile(folder + "/two.json"));
  EXPECT_EQ(list.childCount(), 0u);
  EXPECT_EQ(m.listedCount(), 0u);
  EXPECT_TRUE(popUps.messages.empty());
}

TEST_F(Files, AFailedDeleteKeepsTheEntryAndSaysSo) {
  ISFileManager& m = Manager();
  ASSERT_TRUE(m.CreateISToJson(ItemSettingData("one", CharacterClassGroup::Warrior, CharacterClass::Hero)));
  PutAFileInPlaceOfTheFolder();
  EXPECT_FALSE(m.DeleteCurFile(folder + "/one.json"));
  ASSERT_EQ(list.childCount(), 1u);
  EXPECT_EQ(ListedName(0), "one");
  EXPECT_EQ(m.listedCount(), 1u);
  EXPECT_EQ(popUps.messages, std::vector<std::string>{"템셋팅을 삭제하지 못했습니다."});
  EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{"템셋팅 파일을 지울 수 없습니다: " + folder + "/one.json"});
}

TEST_F(Files, AFolderThatCannotBeMadeListsNothingAndCreatesNothing) {
  PutAFileInPlaceOfTheFolder();
  ISFileManager& m = Manager();
  EXPECT_TRUE(m.LoadItemSettingsFromFile().empty());
  EXPECT_EQ(list.childCount(), 0u);
  EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{"템셋팅 폴더를 읽을 수 없습니다: " + folder});
  EXPECT_EQ(popUps.messages, std::vector<std::string>{"템셋팅 폴더를 읽을 수 없습니다."});

  popUps.messages.clear();
  EXPECT_FALSE(m.CreateISToJson(ItemSettingData("abc", CharacterClassGroup::Warrior, CharacterClass::Hero)));
  EXPECT_EQ(popUps.messages, std::vector<std::string>{"템셋팅을 저장하지 못했습니다!"});
  EXPECT_EQ(list.childCount(), 0u);
  EXPECT_TRUE(log.debug.empty());  // no "CreateISToJson 성공"
  EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{"템셋팅 폴더를 만들 수 없습니다: " + folder});
  EXPECT_EQ(testing::ReadFile(folder), "not a folder");
}

// A folder that is there but cannot be opened (here a link to itself, which stops even root) says so:
// an empty list would tell the user their settings are gone.
TEST_F(Files, AFolderThatCannotBeReadSaysSo) {
  ASSERT_EQ(::symlink("ITemSettingFiles", folder.c_str()), 0);
  ISFileManager& m = Manager();
  EXPECT_TRUE(m.LoadItemSettingsFromFile().empty());
  EXPECT_EQ(list.childCount(), 0u);
  EXPECT_EQ(popUps.messages, std::vector<std::string>{"템셋팅 폴더를 읽을 수 없습니다."});
  EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{"템셋팅 폴더를 읽을 수 없습니다: " + folder});
}

TEST_F(Files, TappingAnEntryOpensTheSettingReadAfresh) {
  ISFileManager& m = Manager();
  ASSERT_TRUE(m.CreateISToJson(ItemSettingData("abc", CharacterClassGroup::Pirate, CharacterClass::Ark)));
  auto data = m.GetItemSettingData(folder + "/abc.json");
  data->plusStat.Level = 281;
  ASSERT_TRUE(m.SaveIs(*data, folder + "/abc.json"));

  list.GetChild(0).Click();
  EXPECT_EQ(screen.heading, "abc/아크");
  ASSERT_TRUE(screen.opened);
  EXPECT_EQ(screen.opened->plusStat.Level, 281);

  // A file broken after the listing is reported and opens nothing.
  testing::WriteFile(folder + "/abc.json", "{");
  screen.opened.reset();
  popUps.messages.clear();
  list.GetChild(0).Click();
  EXPECT_FALSE(screen.opened);
  EXPECT_EQ(popUps.messages, std::vector<std::string>{"템셋팅 파일을 읽을 수 없습니다."});
  const std::vector<std::string> errors = log.TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("템셋팅 파일을 읽을 수 없습니다: " + folder + "/abc.json (", 0), 0u) << errors[0];
}

TEST_F(Files, AFailedSaveIsReportedNotConfirmed) {
  ISFileManager& m = Manager();
  ItemSettingData data("abc", CharacterClassGroup::Warrior, CharacterClass::Hero);
  EXPECT_FALSE(m.SaveIs(data, temp.path() + "/no/such/folder/abc.json"));
  EXPECT_EQ(popUps.messages, std::vector<std::string>{"템셋팅을 저장하지 못했습니다!"});
  EXPECT_TRUE(std::find(log.debug.begin(), log.debug.end(), "SaveIs 성공") == log.debug.end());
  EXPECT_EQ(log.TakeErrors(),
            std::vector<std::string>{"템셋팅 파일을 쓸 수 없습니다: " + temp.path() + "/no/such/folder/abc.json"});
}

}  // namespace
}  // namespace temset
