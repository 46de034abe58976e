#include <gtest/gtest.h>

#include "platform/files.h"
#include "screens/app_fixture.h"

namespace temset {
namespace {

struct SettingScreen : testing::AppFixture {
  void SetUp() override { OpenItemSettingScreen(); }
  ItemSettingWidgets& w() { return settingScreen().widgets; }
  Container& list() { return settingScreen().settingList; }
  std::string folder() { return temp.path() + "/ITemSettingFiles"; }

  void FillForm(int group, int classOption, const std::string& name) {
    Invoke("TurnOnCreateWindow");
    w().classGroupDropdown.SetValue(group);
    w().classDropdown.SetValue(classOption);
    w().settingNameField.SetText(name);
  }
};

TEST_F(SettingScreen, ClassOptionsFollowTheGroup) {
  w().classGroupDropdown.SetValue(5);
  EXPECT_EQ(w().classDropdown.options(),
            (std::vector<std::string>{"직업을 선택하세요", "바이퍼", "캡틴", "캐논슈터", "스트라이커", "메카닉", "은월",
                                      "엔젤릭버스터", "아크"}));
  w().classGroupDropdown.SetValue(6);
  EXPECT_EQ(w().classDropdown.options(), (std::vector<std::string>{"직업을 선택하세요", "제논"}));
  w().classGroupDropdown.SetValue(0);
  EXPECT_EQ(w().classDropdown.options(), (std::vector<std::string>{"직업을 선택하세요"}));
  EXPECT_EQ(ClassOptionsOfGroup(1).size(), 13u);
  EXPECT_EQ(ClassOptionsOfGroup(2).size(), 11u);
  EXPECT_EQ(ClassOptionsOfGroup(7).size(), 1u);
  EXPECT_EQ(w().classGroupDropdown.options().size(), 7u);
}

TEST_F(SettingScreen, NameFieldKeepsLettersDigitsAndHangulOnly) {
  w().settingNameField.SetText("내 템셋 #1 (보스)!ㄱㅏ-Ab_9");
  EXPECT_EQ(w().settingNameField.text(), "내템셋1보스ㄱㅏAb9");
  EXPECT_EQ(w().settingName.text(), "내템셋1보스ㄱㅏAb9");
  w().settingNameField.SetText("ㆍ·、　…\xff");  // look-alikes, a full-width space, a broken byte
  EXPECT_EQ(w().settingNameField.text(), "");
  EXPECT_EQ(w().settingName.text(), "\u200B");
  EXPECT_EQ(FilterSettingName("힣가ㅣㅎ"), "힣가ㅣㅎ");
}

TEST_F(SettingScreen, CreatesASettingOfTheChosenClass) {
  FillForm(5, 6, "테스트1");
  Invoke("CreateNewItemSetting");
  EXPECT_FALSE(w().createCanvas->shown());
  ASSERT_EQ(list().childCount(), 1u);
  EXPECT_EQ(list().GetChild(0).labels[0]->text(), "테스트1");
  EXPECT_EQ(list().GetChild(0).labels[1]->text(), "은월");
  const auto data = settingScreen().fileManager.GetItemSettingData(folder() + "/테스트1.json");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->charaacterClass, CharacterClass::Eunwol);
  EXPECT_EQ(data->charaacterClassGroup, CharacterClassGroup::Pirate);

  FillForm(6, 1, "제논셋");
  Invoke("CreateNewItemSetting");
  EXPECT_EQ(settingScreen().fileManager.GetItemSettingData(folder() + "/제논셋.json")->charaacterClass,
            CharacterClass::Xenon);
}

TEST_F(SettingScreen, CreateFormMessages) {
  FillForm(5, 0, "이름");
  Invoke("CreateNewItemSetting");
  FillForm(0, 0, "이름");
  Invoke("CreateNewItemSetting");
  FillForm(1, 1, "");
  Invoke("CreateNewItemSetting");
  FillForm(1, 1, "중복");
  Invoke("CreateNewItemSetting");
  FillForm(1, 2, "중복");
  Invoke("CreateNewItemSetting");
  EXPECT_EQ(PopUpTexts(), (std::vector<std::string>{"직업을 제대로 고리시오", "직업을 제대로 고리시오",
                                                    "템셋팅 이름을 입력하시오.", "중복된 이름의 템셋팅이 존재합니다!"}));
  EXPECT_TRUE(w().createCanvas->shown());  // the refused form stays open with its input
  EXPECT_EQ(w().settingNameField.text(), "중복");
  EXPECT_EQ(list().childCount(), 1u);
}

TEST_F(SettingScreen, OpenAndDeleteASetting) {
  FillForm(1, 12, "제로셋");
  Invoke("CreateNewItemSetting");
  list().GetChild(0).Click();
  EXPECT_TRUE(w().itemSettingCanvas->shown());
  EXPECT_EQ(w().settingNameInSettingCanvas.text(), "제로셋");
  EXPECT_EQ(w().classNameInSettingCanvas.text(), "직업 : 제로");
  EXPECT_EQ(w().level_text.text(), "260");
  EXPECT_EQ(w().criDamage_text.text(), "0");
  EXPECT_EQ(w().combatPowerText.text(), "무기를 장착하시오.");
  EXPECT_EQ(settingScreen().itemSettingLogic.GetCurPath(), folder() + "/제로셋.json");
  EXPECT_NE(std::find(log.debug.begin(), log.debug.end(), "전투력 체크!"), log.debug.end());

  Invoke("DeleteCurSetting");  // without the confirmation nothing happens
  EXPECT_EQ(list().childCount(), 1u);
  Invoke("TurnOnTrashCan");
  Invoke("DeleteCurSetting");
  EXPECT_EQ(list().childCount(), 0u);
  EXPECT_FALSE(files::Exists(folder() + "/제로셋.json"));
  EXPECT_FALSE(w().trashCanPanel->shown());
  EXPECT_FALSE(w().itemSettingCanvas->shown());
  EXPECT_TRUE(app.backStack().OpenPanels().empty());
}

TEST_F(SettingScreen, ListsTheSavedSettingsWhenItLoads) {
  FillForm(3, 7, "카인셋");
  Invoke("CreateNewItemSetting");
  Invoke("GoToMainMenu");
  Frame();
  OpenItemSettingScreen();
  ASSERT_EQ(list().childCount(), 1u);
  EXPECT_EQ(list().GetChild(0).labels[1]->text(), "카인");
}

}  // namespace
}  // namespace temset
