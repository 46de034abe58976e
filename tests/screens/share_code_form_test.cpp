// Share codes on the item-setting screen: copied from the open setting's menu, imported from the list's.
#include <gtest/gtest.h>

#include "catalogue/item_dictionary.h"
#include "platform/files.h"
#include "screens/app_fixture.h"
#include "storage/setting_json.h"

namespace temset {
namespace {

struct ShareCodeScreen : testing::AppFixture {
  // A hero of level 260 wearing 아케인셰이드 세이버, saved and opened from the list as a user opens it.
  void OpenSwordHero() {
    ItemSettingData data("검 영웅", CharacterClassGroup::Warrior, CharacterClass::Hero);
    const ItemDictionary catalogue;
    for (const Item& item : catalogue.weaponList)
      if (item.name == "아케인셰이드 세이버") data.items[7] = item;
    ASSERT_EQ(data.items[7].name, "아케인셰이드 세이버");
    CompleteForSave(data);
    ASSERT_TRUE(files::EnsureFolder(folder()));
    testing::WriteFile(files::Join(folder(), "검 영웅.json"), WriteSettingJson(data));
    OpenItemSettingScreen();
    ASSERT_EQ(settingScreen().settingList.childCount(), 1u);
    settingScreen().settingList.GetChild(0).Click();
    ASSERT_TRUE(settingScreen().widgets.itemSettingCanvas->shown());
  }
  ShareCodeForm& form() { return settingScreen().shareCodeForm; }
  std::string folder() { return SettingFolderOf(temp.path()); }
  // Chooses the menu's entry with that handler, as a tap on it does.
  void ChooseInMenu(const std::string& menu, const std::string& handler) {
    const auto* rows = settingScreen().registry.FindTable(menu);
    ASSERT_NE(rows, nullptr);
    for (const TableRow& row : *rows)
      if (row.key == handler) {
        Invoke(menu + "/open");
        Invoke(menu + "/choose", row.argument);
        return;
      }
    FAIL() << menu << " has no " << handler;
  }
  std::string CopiedCode() {
    ChooseInMenu("setting/menu", "CopyShareCode");
    return app.clipboard().Text();
  }
  void Import(const std::string& code, const std::string& typedName) {
    form().codeField.SetText(code);
    form().nameField.SetText(typedName);
    Invoke("ImportCode");
  }
};

TEST_F(ShareCodeScreen, ACopiedCodeImportsAsANewSettingInTheList) {
  OpenSwordHero();
  const std::string file = testing::ReadFile(files::Join(folder(), "검 영웅.json"));
  const std::string code = CopiedCode();
  EXPECT_EQ(PopUpTexts(), std::vector<std::string>{"템셋팅 코드를 복사했습니다."});
  ASSERT_TRUE(code.starts_with("TS1:"));
  Back();  // to the list

  ChooseInMenu("list/menu", "TurnOnImportCode");
  ASSERT_TRUE(form().importCodePanel->shown());
  // The pasted code suggests its own name, as a new setting's name may hold it; a name typed over it stays
  // through a code pasted again.
  form().codeField.SetText(code);
  EXPECT_EQ(form().nameField.text(), "검영웅");
  form().codeField.SetText("");
  EXPECT_EQ(form().nameField.text(), "");
  form().nameField.SetText("사냥");
  form().codeField.SetText(code);
  EXPECT_EQ(form().nameField.text(), "사냥");
  // Typed as in the new-setting form: only letters, digits and Hangul stay.
  Import(code, "보스용 (2)!");
  EXPECT_EQ(form().nameField.text(), "보스용2");
  EXPECT_FALSE(form().importCodePanel->shown());
  EXPECT_EQ(PopUpTexts().back(), "코드로 템셋팅을 가져왔습니다.");
  EXPECT_EQ(settingScreen().settingList.childCount(), 2u);
  EXPECT_EQ(testing::FileNames(folder()), (std::vector<std::string>{"검 영웅.json", "보스용2.json"}));

  // The same setting under its new name: the file as the original with only the name changed.
  auto imported = ReadSettingJson(testing::ReadFile(files::Join(folder(), "보스용2.json")));
  ASSERT_TRUE(imported.data) << imported.error;
  EXPECT_EQ(imported.data->settingName, "보스용2");
  imported.data->settingName = "검 영웅";
  EXPECT_EQ(WriteSettingJson(*imported.data), file);

  // A form opened again starts empty.
  ChooseInMenu("list/menu", "TurnOnImportCode");
  EXPECT_EQ(form().codeField.text(), "");
  EXPECT_EQ(form().nameField.text(), "");
}

TEST_F(ShareCodeScreen, ARefusedCodeOrNameChangesNothing) {
  OpenSwordHero();
  const std::string code = CopiedCode();
  Back();
  ChooseInMenu("list/menu", "TurnOnImportCode");
  Import(code, "보스용");
  ChooseInMenu("list/menu", "TurnOnImportCode");
  const std::vector<std::string> filesBefore = testing::FileNames(folder());
  struct Case {
    std::string code, name, message;
  };
  const Case cases[] = {
      {"", "사냥용", "템셋팅 코드를 붙여 넣으시오."},
      {code.substr(0, code.size() / 2), "사냥용", "템셋팅 코드가 잘렸습니다. 코드를 끝까지 복사해 붙여 넣으시오."},
      {"TS9:" + code.substr(4), "사냥용", "이 버전에서 읽을 수 없는 템셋팅 코드입니다. TS1: 코드만 읽습니다."},
      {"안녕하세요", "사냥용", "템셋팅 코드가 아닙니다. TS1: 로 시작하는 코드를 붙여 넣으시오."},
      {code, "", "템셋팅 이름을 입력하시오."},
      {code, "!!", "템셋팅 이름을 입력하시오."},
      {code, "보스용", "중복된 이름의 템셋팅이 존재합니다!"},
  };
  for (const Case& c : cases) {
    const std::size_t shown = PopUpTexts().size();
    Import(c.code, c.name);
    ASSERT_EQ(PopUpTexts().size(), shown + 1) << c.message;
    EXPECT_EQ(PopUpTexts().back(), c.message);
    EXPECT_TRUE(form().importCodePanel->shown()) << c.message;
    EXPECT_EQ(form().codeField.text(), c.code) << "the input stays";
  }
  EXPECT_EQ(testing::FileNames(folder()), filesBefore);
  EXPECT_EQ(settingScreen().settingList.childCount(), 2u);
  Back();
  EXPECT_FALSE(form().importCodePanel->shown());
}

}  // namespace
}  // namespace temset
