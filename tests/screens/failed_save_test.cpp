// Every change of an open setting against a data folder that can no longer be written: the user is told,
// and what the screen holds stays what the file holds.
#include <functional>

#include "app_fixture.h"
#include "support/catalogue_item.h"
#include "catalogue/item_dictionary.h"
#include "platform/files.h"
#include "storage/setting_json.h"

namespace temset {
namespace {

constexpr std::string_view kSaveFailed = "템셋팅을 저장하지 못했습니다!";
// These index the setting's items and are also the numbers ClickEquipmentWindowBtn takes.
constexpr std::size_t kHelmetSlot = 9;
constexpr std::size_t kWeaponSlot = 7;

// One user action as data. The name becomes part of the test name, so it must be unique and use
// only letters, digits and underscores.
struct Move {
  const char* name;
  std::function<void(ItemSettingScreen&)> run;
  friend void PrintTo(const Move& move, std::ostream* os) { *os << move.name; }
};

// Holds one opened setting whose file can no longer be rewritten. SetUp does not read the
// parameter, so the unparameterised delete test can share it; that test must not call GetParam.
class FailedSave : public testing::AppFixture, public ::testing::WithParamInterface<Move> {
 protected:
  void SetUp() override {
    ItemDictionary catalogue;
    const auto find = &testing::CatalogueItem;
    ItemSettingData data("실패", CharacterClassGroup::Warrior, CharacterClass::Hero);
    data.items[kWeaponSlot] = find(catalogue.weaponList, "아케인셰이드 투핸드소드");
    data.items[kHelmetSlot] = find(catalogue.helmetList, "하이네스 워리어헬름");
    data.Inventory.push_back(find(catalogue.helmetList, "하이네스 워리어헬름"));
    data.Inventory.push_back(find(catalogue.ringList, "버서커의 임모탈 링"));
    // Done before serialising, because the text taken below becomes both the file and the baseline
    // that memory is compared with.
    CompleteForSave(data);
    folder = SettingFolderOf(temp.path());
    ASSERT_TRUE(files::EnsureFolder(folder));
    fileText = WriteSettingJson(data);
    testing::WriteFile(files::Join(folder, "실패.json"), fileText);

    // The file has to be on disk before the screen opens, since the list's single entry comes from
    // it.
    OpenItemSettingScreen();
    ASSERT_EQ(settingScreen().settingList.childCount(), 1u);
    settingScreen().settingList.GetChild(0).Click();
    // Loading must reproduce the text exactly; otherwise the comparison after a failed save could
    // fail for a reason unrelated to saving.
    ASSERT_EQ(WriteSettingJson(settingScreen().itemSettingLogic.GetItemSettingData()), fileText);
    powerBefore = settingScreen().widgets.combatPowerText.text();
    ASSERT_FALSE(powerBefore.empty());

    // The folder becomes a plain file: every write into it fails from now on.
    files::RemoveTree(folder);
    testing::WriteFile(folder, "");
    // Taking the errors also empties the log, so each test counts just those of its own action.
    ASSERT_EQ(log.TakeErrors(), std::vector<std::string>{}) << "opening the setting went wrong";
  }

  std::string folder, fileText, powerBefore;
};

// Whether a move changes memory before or after writing, the serialised setting and the shown
// power must end as SetUp recorded them. One pop-up and one logged error are expected, so a move
// that reports nothing or reports twice fails too.
TEST_P(FailedSave, TellsTheUserAndKeepsMemoryEqualToTheFile) {
  ItemSettingScreen& screen = settingScreen();
  GetParam().run(screen);

  EXPECT_EQ(PopUpTexts(), std::vector<std::string>{std::string(kSaveFailed)});
  EXPECT_EQ(WriteSettingJson(screen.itemSettingLogic.GetItemSettingData()), fileText);
  EXPECT_EQ(screen.widgets.combatPowerText.text(), powerBefore);
  const std::vector<std::string> errors = log.TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "템셋팅 파일을 쓸 수 없습니다: " + files::Join(folder, "실패.json"));
}

// The folder is now a plain file, so the path inside it cannot be removed. The list entry must
// stay, and taking the expected error leaves none for TearDown to report.
TEST_F(FailedSave, AFailedDeleteKeepsTheEntryAndSaysSo) {
  ItemSettingScreen& screen = settingScreen();
  Invoke("TurnOnTrashCan");
  Invoke("DeleteCurSetting");
  EXPECT_EQ(PopUpTexts(), std::vector<std::string>{"템셋팅을 삭제하지 못했습니다."});
  EXPECT_EQ(screen.settingList.childCount(), 1u);
  EXPECT_EQ(log.TakeErrors(),
            std::vector<std::string>{"템셋팅 파일을 지울 수 없습니다: " + files::Join(folder, "실패.json")});
}

// The index follows the order in which SetUp filled Inventory: 0 is the helmet, 1 the ring.
void OpenInventoryItem(ItemSettingScreen& s, int index) { s.ui.TurnOnInventoryItemInfo(index); }

INSTANTIATE_TEST_SUITE_P(
    EveryMove, FailedSave,
    ::testing::Values(
        Move{"EquipSwapsTheHelmet",
             [](ItemSettingScreen& s) {
               OpenInventoryItem(s, 0);
               s.itemInfo.EquipItem();
             }},
        Move{"EquipARingIntoAChosenSlot",
             [](ItemSettingScreen& s) {
               OpenInventoryItem(s, 1);
               s.itemInfo.EquipItem();
               // A ring can go into more than one slot, so equipping finishes only with this
               // choice.
               s.itemInfo.SelectRingSlot(1);
             }},
        Move{"Unequip",
             [](ItemSettingScreen& s) {
               s.ui.ClickEquipmentWindowBtn(kHelmetSlot);
               s.itemInfo.EndressItem();
             }},
        Move{"AddFromTheBrowser",
             [](ItemSettingScreen& s) {
               s.ui.ClickEquipmentWindowBtn(0);  // an empty ring slot: rings are for every class
               s.widgets.itemClassGroupDropdown.SetValue(0);
               Entry* shown = nullptr;
               // Hidden entries remain children of the list, so the loop looks for the first shown
               // one and stops there.
               for (std::size_t k = 0; k < s.widgets.itemListTr.childCount() && shown == nullptr; ++k)
                 if (s.widgets.itemListTr.GetChild(k).shown()) shown = &s.widgets.itemListTr.GetChild(k);
               ASSERT_NE(shown, nullptr);
               shown->Click();
               s.itemInfo.GetItem();
             }},
        Move{"DiscardEquipped",
             [](ItemSettingScreen& s) {
               s.ui.ClickEquipmentWindowBtn(kHelmetSlot);
               s.itemInfo.Discard();
               s.itemInfo.ConfirmDiscard();  // an enhanced item asks first
             }},
        Move{"DiscardFromTheInventory",
             [](ItemSettingScreen& s) {
               OpenInventoryItem(s, 0);
               s.itemInfo.Discard();
               s.itemInfo.ConfirmDiscard();
             }},
        Move{"BonusStats",
             [](ItemSettingScreen& s) {
               s.ui.ClickEquipmentWindowBtn(kWeaponSlot);
               s.infoWidgets.enforcesDropdown.SetValue(1);
               // Kind and value share index 0, so they describe one bonus line; AdditionalApply
               // comes last, once both are set.
               s.additionalKinds[0].SetValue(13);  // attack
               s.additionalValues[0].SetValue(4);
               s.additionalManager.AdditionalApply();
             }},
        Move{"LevelAndExtraStats",
             [](ItemSettingScreen& s) {
               // The texts are only filled in here; SetPlusStats is the call that takes them over
               // and tries to save.
               s.widgets.level_text.SetText("275");
               s.widgets.plusStat_texts[11].SetText("100");
               s.ui.SetPlusStats();
             }}),
    [](const ::testing::TestParamInfo<Move>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace temset
