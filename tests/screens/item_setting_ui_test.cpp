/*
 * Drives the item-setting screen through its widgets and through handlers invoked by name, then
 * reads the outcome back from the widgets, the setting in memory and the saved file. One fixture
 * stops at the list of settings, for tests of the create form, deletion and reloading. The other
 * goes on to create a warrior setting and open it, for tests of the item browser and the typed
 * stats. Applied stats flow from the typed text through a handler into the setting in memory and
 * on to its file in the temporary folder, so some tests check more than one of these stops.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/files.h"
#include "screens/app_fixture.h"

namespace temset {
namespace {

struct SettingScreen : testing::AppFixture {
  void SetUp() override { OpenItemSettingScreen(); }
  ItemSettingWidgets& w() { return settingScreen().widgets; }
  Container& list() { return settingScreen().settingList; }
  // A setting is stored here under its own name, so the setting 테스트1 is read back from folder() +
  // "/테스트1.json".
  std::string folder() { return temp.path() + "/ITemSettingFiles"; }

  // The group has to be set before the class: a new group replaces the class options, and
  // classOption is an index into the new ones, with 0 as the prompt. The form is filled but not
  // submitted, so a test can go on to check either a created setting or a refusal.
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
  // Going from nine options to two and then to one shows that the old group's classes are
  // replaced, not added to.
  w().classGroupDropdown.SetValue(6);
  EXPECT_EQ(w().classDropdown.options(), (std::vector<std::string>{"직업을 선택하세요", "제논"}));
  w().classGroupDropdown.SetValue(0);
  EXPECT_EQ(w().classDropdown.options(), (std::vector<std::string>{"직업을 선택하세요"}));
  // The counts include the prompt: the 13 options of group 1 are the prompt and 12 classes, so 12
  // is the last valid index. The group box has seven options, 0 to 6, so group 7 is past its end
  // and gets the prompt alone.
  EXPECT_EQ(ClassOptionsOfGroup(1).size(), 13u);
  EXPECT_EQ(ClassOptionsOfGroup(2).size(), 11u);
  EXPECT_EQ(ClassOptionsOfGroup(7).size(), 1u);
  EXPECT_EQ(w().classGroupDropdown.options().size(), 7u);
}

TEST_F(SettingScreen, NameFieldKeepsLettersDigitsAndHangulOnly) {
  // Spaces, #, brackets, !, - and _ are dropped, while single Hangul letters such as ㄱ and ㅏ stay.
  // The label beside the field follows the filtered text, not the typed one.
  w().settingNameField.SetText("내 템셋 #1 (보스)!ㄱㅏ-Ab_9");
  EXPECT_EQ(w().settingNameField.text(), "내템셋1보스ㄱㅏAb9");
  EXPECT_EQ(w().settingName.text(), "내템셋1보스ㄱㅏAb9");
  w().settingNameField.SetText("ㆍ·、　…\xff");  // look-alikes, a full-width space, a broken byte
  EXPECT_EQ(w().settingNameField.text(), "");
  // For an empty name the label holds a zero-width space, so comparing it with "" would fail.
  EXPECT_EQ(w().settingName.text(), "\u200B");
  // These are edges of the accepted ranges: 가 and 힣 are the first and last Hangul syllables, ㅎ the
  // last single consonant and ㅣ the last single vowel.
  EXPECT_EQ(FilterSettingName("힣가ㅣㅎ"), "힣가ㅣㅎ");
}

TEST_F(SettingScreen, CreatesASettingOfTheChosenClass) {
  // Option 6 of group 5 is 은월, counting the prompt as 0, which is the class expected in both the
  // list entry and the file.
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

  // The group has one class, and it sits at option 1 because the prompt takes 0.
  FillForm(6, 1, "제논셋");
  Invoke("CreateNewItemSetting");
  EXPECT_EQ(settingScreen().fileManager.GetItemSettingData(folder() + "/제논셋.json")->charaacterClass,
            CharacterClass::Xenon);
}

TEST_F(SettingScreen, CreateFormMessages) {
  // Five submissions give four messages. The first "중복" is accepted and leaves the one list entry
  // counted at the end; the second is refused although its class differs, so the name alone makes
  // a duplicate.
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
  EXPECT_EQ(PopUpTexts(), (std::vector<std::string>{"직업을 제대로 고르시오", "직업을 제대로 고르시오",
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
  // A new setting wears nothing, so the power line asks for a weapon instead of showing a figure.
  EXPECT_EQ(w().combatPowerText.text(), "무기를 장착하시오.");
  EXPECT_EQ(settingScreen().itemSettingLogic.GetCurPath(), folder() + "/제로셋.json");
  EXPECT_NE(std::find(log.debug.begin(), log.debug.end(), "전투력 체크!"), log.debug.end());

  Invoke("DeleteCurSetting");  // without the confirmation nothing happens
  EXPECT_EQ(list().childCount(), 1u);
  // Opens the confirmation that DeleteCurSetting depends on; the same call just above, made
  // without it, left the entry in place.
  Invoke("TurnOnTrashCan");
  Invoke("DeleteCurSetting");
  EXPECT_EQ(list().childCount(), 0u);
  EXPECT_FALSE(files::Exists(folder() + "/제로셋.json"));
  EXPECT_FALSE(w().trashCanPanel->shown());
  EXPECT_FALSE(w().itemSettingCanvas->shown());
  // Deleting closes the confirmation and the setting's own canvas and must take both off the back
  // stack, or the back key would still act on panels that are gone.
  EXPECT_TRUE(app.backStack().OpenPanels().empty());
}

TEST_F(SettingScreen, ListsTheSavedSettingsWhenItLoads) {
  FillForm(3, 7, "카인셋");
  Invoke("CreateNewItemSetting");
  Invoke("GoToMainMenu");
  Frame();
  OpenItemSettingScreen();
  ASSERT_EQ(list().childCount(), 1u);
  // The class name on the reopened screen shows that the class was kept with the saved setting,
  // not just its name.
  EXPECT_EQ(list().GetChild(0).labels[1]->text(), "카인");
}

}  // namespace
}  // namespace temset

namespace temset {
namespace {

// Each test starts with a fresh setting of group 1, class option 1, already open through a click
// on its list entry. It has no equipment and an empty inventory.
struct OpenSetting : testing::AppFixture {
  void SetUp() override {
    OpenItemSettingScreen();
    auto& w = settingScreen().widgets;
    Invoke("TurnOnCreateWindow");
    w.classGroupDropdown.SetValue(1);
    w.classDropdown.SetValue(1);
    w.settingNameField.SetText("히어로");
    Invoke("CreateNewItemSetting");
    settingScreen().settingList.GetChild(0).Click();
  }
  ItemSettingWidgets& w() { return settingScreen().widgets; }
  // This is the live setting, not a copy, so a test can write into it directly. What reached the
  // file has to be read back separately through the file manager.
  ItemSettingData& data() { return settingScreen().itemSettingLogic.GetItemSettingData(); }
  // Filtered-out entries stay in the container and are just hidden, so childCount() would count
  // too many; each shown() adds 0 or 1.
  std::size_t ShownBrowserEntries() {
    std::size_t shown = 0;
    for (std::size_t i = 0; i < w().itemListTr.childCount(); ++i) shown += w().itemListTr.GetChild(i).shown();
    return shown;
  }
};

TEST_F(OpenSetting, TappingAnEmptyRingSlotBrowsesRingsForThatSlot) {
  // The filter is moved off its first option beforehand, so that finding 0 after the tap proves
  // that opening the browser resets it.
  w().itemClassGroupDropdown.SetValue(3);
  Invoke("ClickEquipmentWindowBtn", 2);
  EXPECT_TRUE(w().itemSelectCanvas->shown());
  EXPECT_EQ(w().itemClassGroupDropdown.value(), 0);
  const auto* first = ItemButtonOf(w().itemListTr.GetChild(0));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->itemType, ItemType::Ring);
  EXPECT_EQ(first->cell, 2);
  EXPECT_GT(ShownBrowserEntries(), 0u);
  // Entries past the ring list stand for nothing and never show.
  const auto* past = ItemButtonOf(w().itemListTr.GetChild(100));
  EXPECT_EQ(past->reqClassGroup, CharacterClassGroup::Fail);
  w().itemListTr.GetChild(100).Click();
  EXPECT_FALSE(w().itemSelectInfoPanel->shown());
  Invoke("ClickEquipmentWindowBtn", 25);  // no such slot
  // A single Back closes the browser, so the tap on slot 25 put no second panel over it.
  Back();
  EXPECT_FALSE(w().itemSelectCanvas->shown());
}

TEST_F(OpenSetting, TheBrowserFilterShowsOneClassGroup) {
  Invoke("TurnOnSelectWindowWithType", static_cast<int>(ItemType::Weapon));
  EXPECT_EQ(ShownBrowserEntries(), 0u);  // every weapon belongs to a class group
  w().itemClassGroupDropdown.SetValue(1);
  const std::size_t warrior = ShownBrowserEntries();
  EXPECT_GT(warrior, 20u);
  for (std::size_t i = 0; i < w().itemListTr.childCount(); ++i) {
    if (!w().itemListTr.GetChild(i).shown()) continue;
    EXPECT_EQ(ItemButtonOf(w().itemListTr.GetChild(i))->reqClassGroup, CharacterClassGroup::Warrior);
  }
  Invoke("TurnOnSelectWindowWithType", 99);  // not a kind: nothing opens twice
  // The two panels are the open setting and the browser; the call with 99 added no third.
  EXPECT_EQ(app.backStack().OpenPanels().size(), 2u);
}

TEST_F(OpenSetting, LevelFieldIsClampedAndNumbersOnly) {
  // The level is held to 100-300 when editing ends. Numbers too long for an int still go to the
  // bound on their own side: 99999999999 becomes 300 and -99999999999 becomes 100.
  for (const auto& [typed, shown] : std::vector<std::pair<std::string, std::string>>{
           {"99", "100"}, {"301", "300"}, {"250", "250"}, {"-5", "100"}, {"+200", "200"},
           {"99999999999", "300"}, {"-99999999999", "100"}}) {
    w().level_text.SetText(typed);
    w().level_text.EndEdit();
    EXPECT_EQ(w().level_text.text(), shown) << typed;
  }
  w().level_text.SetText("이백");
  w().level_text.EndEdit();
  // The field goes back to 260, not to the 100 left by the last pair of the loop.
  EXPECT_EQ(w().level_text.text(), "260");
  EXPECT_EQ(PopUpTexts().back(), "숫자만 입력할 수 있습니다.");
}

TEST_F(OpenSetting, ExtraStatsAreAppliedTogetherOrNotAtAll) {
  // Empty fields are valid input: the level is applied as 260 and a stat as 0.
  w().level_text.SetText("");
  w().plusStat_texts[0].SetText("1000");
  w().plusStat_texts[13].SetText("");
  w().criDamage_text.SetText("12.5");
  w().rebootToggle.SetIsOn(true);
  Invoke("SetPlusStats");
  EXPECT_EQ(data().plusStat.Level, 260);
  EXPECT_EQ(data().plusStat.stats[0], 1000);
  EXPECT_EQ(data().plusStat.stats[13], 0);
  EXPECT_FLOAT_EQ(data().plusStat.criDamage, 12.5f);
  EXPECT_TRUE(data().plusStat.isReboot);
  EXPECT_EQ(PopUpTexts().back(), "레벨 및 추가 스탯이 적용되었습니다.");
  // Reads the file again, since data() alone would not show that applying also saves.
  const auto reread = settingScreen().fileManager.GetItemSettingData(settingScreen().itemSettingLogic.GetCurPath());
  EXPECT_EQ(reread->plusStat.stats[0], 1000);

  // Field 0 gets a valid 7 while field 5 is bad. If each field were stored as it was read, stat 0
  // would become 7 before field 5 failed; it stays 1000 because nothing is stored until every
  // field has been read.
  for (const char* bad : {"12a", "1.5", "--3"}) {
    w().plusStat_texts[5].SetText(bad);
    w().plusStat_texts[0].SetText("7");
    Invoke("SetPlusStats");
    EXPECT_EQ(data().plusStat.stats[0], 1000) << bad;
    EXPECT_EQ(PopUpTexts().back(), "숫자만 입력할 수 있습니다.") << bad;
  }
  // Clearing field 5 leaves the critical damage as the one bad field. Field 0 still says 7, so a
  // stored 1000 again means that the whole form was refused.
  w().plusStat_texts[5].SetText("");
  w().criDamage_text.SetText("1e40");
  Invoke("SetPlusStats");
  EXPECT_EQ(data().plusStat.stats[0], 1000);
}

// The field shows what the setting holds in the one form it reads: applying the shown text unchanged
// keeps the value, however small or large.
TEST_F(OpenSetting, CriticalDamageIsShownAsThePlainDecimalItReads) {
  struct Case {
    float value;
    const char* shown;
  };
  // The values lie where other formats would switch to an exponent or lose digits. The smallest
  // float, about 1.4e-45, is shown as a 1 in the 45th decimal; reading that back rounds to the
  // nearest float, which is the same value.
  for (const Case& c : {Case{0.0001f, "0.0001"}, Case{100000.0f, "100000"}, Case{12.5f, "12.5"}, Case{-0.0f, "-0"},
                        Case{std::numeric_limits<float>::max(), "340282346638528859811704183484516925440"},
                        Case{std::numeric_limits<float>::denorm_min(),
                             "0.000000000000000000000000000000000000000000001"}}) {
    // The value goes straight into the setting, past the form, and SetPlusStatTexts then redraws
    // the fields from it.
    data().plusStat.criDamage = c.value;
    settingScreen().ui.SetPlusStatTexts();
    EXPECT_EQ(w().criDamage_text.text(), c.shown);
    Invoke("SetPlusStats");
    EXPECT_EQ(PopUpTexts().back(), "레벨 및 추가 스탯이 적용되었습니다.") << c.shown;
    EXPECT_EQ(data().plusStat.criDamage, c.value) << c.shown;
    // -0.0f compares equal to 0.0f, so the sign needs a check of its own.
    EXPECT_EQ(std::signbit(data().plusStat.criDamage), std::signbit(c.value)) << c.shown;
  }
}

TEST_F(OpenSetting, InventoryTapsBeyondTheInventoryDoNothing) {
  // The inventory is empty, so index 0 is already past its end.
  Invoke("TurnOnInventoryItemInfo", 0);
  Invoke("TurnOnInventoryItemInfo", -1);
  EXPECT_FALSE(w().itemSelectInfoPanel->shown());
}

TEST_F(OpenSetting, SetEffectScreenOpensOnce) {
  Invoke("TurnOnSetOption");
  Invoke("TurnOnSetOption");
  EXPECT_TRUE(w().setOptionCanvas->shown());
  EXPECT_EQ(app.backStack().OpenPanels().size(), 2u);  // the setting and the set effects
  Invoke("ShowNext");  // no card: nothing happens
  // One Back is enough to close the set effects, which would not hold if the second call had
  // stacked the panel again.
  Back();
  EXPECT_FALSE(w().setOptionCanvas->shown());
  EXPECT_TRUE(w().itemSettingCanvas->shown());
}

}  // namespace
}  // namespace temset

namespace temset {
namespace {

using Browsing = OpenSetting;

TEST_F(Browsing, AddingFromTheBrowserFillsTheSlotItWasOpenedFor) {
  Invoke("ClickEquipmentWindowBtn", 7);
  // The filter's first option shows no weapon, so the warrior group must be chosen before any
  // entry can be tapped.
  w().itemClassGroupDropdown.SetValue(1);
  // The index counts hidden entries too, hence the check that this one is shown before it is
  // clicked.
  Entry& entry = w().itemListTr.GetChild(2);
  ASSERT_TRUE(entry.shown());
  const std::string name = entry.labels[0]->text();
  entry.Click();
  EXPECT_TRUE(w().itemSelectInfoPanel->shown());
  EXPECT_EQ(settingScreen().infoWidgets.itemNameText.text(), name);
  Invoke("GetItem");
  EXPECT_EQ(data().items[7].name, name);
  EXPECT_FALSE(w().itemSelectInfoPanel->shown());
  EXPECT_FALSE(w().itemSelectCanvas->shown());
  EXPECT_NE(w().combatPowerText.text(), "무기를 장착하시오.");
}

}  // namespace
}  // namespace temset
